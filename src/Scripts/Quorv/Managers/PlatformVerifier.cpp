/*
 * Builds the studio's store and web links from addresses in the settings, each followed by the
 * same campaign query, and lists the store platforms.
 */
#include "Scripts/Quorv/Managers/PlatformVerifier.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include "Platform/Storage/Settings.h"
#include "Scripts/Quorv/Managers/MetaDataLoader_core.h"

namespace Quorv::Managers {
namespace {

// Unicode's white space, a no-break or an ideographic space among it, not only the ASCII blanks.
const LazyRE2 whitespaceRegex{R"([\s\v\x{85}\p{Z}]+)"};

// White space is cut out of the title before it enters the query: "Snow Bell" becomes "SnowBell".
std::string GetUTMLinkContent() {
  std::string title = MetaDataLoader_core::GameTitle();
  RE2::GlobalReplace(&title, *whitespaceRegex, "");
  return fmt::format("utm_source=Crosspromo&utm_medium=app&utm_campaign={}&utm_content={}",
                     PlatformVerifier::PlatformName, title);
}

// The query is appended directly, so beforeQuery has to end with the "?" or "&" that introduces
// it.
std::string CampaignLink(const std::string& setting, const std::string& beforeQuery) {
  const std::string& address = Service<Settings>().Text(setting);
  return address.empty() ? "" : address + beforeQuery + GetUTMLinkContent();
}

}  // namespace

std::string PlatformVerifier::StoreLink(const std::string& packageId) {
  return CampaignLink("studio.store", "/store/apps/details?id=" + packageId + "&");
}

std::string PlatformVerifier::GetLandingPageURL() {
  return CampaignLink("studio.landingPage", "?");
}

std::string PlatformVerifier::GetQuorvHomeURL() {
  return CampaignLink("studio.homePage", "?");
}

// Walks the enumeration by number, so a new platform is listed only if it is declared between iOS
// and GOG. With Steam as the exception, ten of the eleven remain.
std::vector<PlatformVerifier::PlatformType> PlatformVerifier::AllExceptOne(PlatformType exception) {
  std::vector<PlatformType> types;
  for (int value = int(PlatformType::iOS); value <= int(PlatformType::GOG); ++value) {
    if (PlatformType(value) != exception) types.push_back(PlatformType(value));
  }
  return types;
}

}  // namespace Quorv::Managers
