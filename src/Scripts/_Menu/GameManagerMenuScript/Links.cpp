/*
 * Builds the web addresses the menu opens, finds a shop for the board game and stores mail
 * addresses. Addresses are put together from settings, and an empty one means that nothing is
 * opened. For the shop, FindDistributorLink downloads a JSON list, the Read functions turn it into
 * nested records, and ShopPage picks an entry by currentLanguage. When no shop comes out of this,
 * the general game page is opened instead.
 */
#include <re2/re2.h>

#include <nlohmann/json.hpp>

#include "Platform/Net/Http.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Settings.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

using Json = nlohmann::json;
using Menu = GameManagerMenuScript;

constexpr const char* kMailPattern =
    "[a-z0-9!#$%&amp;'*+/=?^_`{|}~-]+(?:.[a-z0-9!#$%&amp;'*+/=?^_`{|}~-]+)*"
    "@(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?";

// Empty when the site's address is not set.
std::string PageOf(const std::string& siteSetting, const std::string& path) {
  std::string site = Service<Settings>().Text(siteSetting);
  // The paths begin with a slash, so one at the end of the setting is dropped to avoid a double
  // slash.
  if (site.ends_with('/')) site.pop_back();
  return site.empty() ? "" : site + path;
}

void Open(const std::string& address) {
  if (!address.empty()) Service<Device>().openUrl(address);
}

Json Parse(std::string_view text) {
  // With exceptions turned off, broken text gives a discarded value instead of a throw. It
  // contains no fields, so the readers below turn it into empty strings and lists.
  return Json::parse(text, nullptr, false);
}

std::string TextIn(const Json& record, const char* field) {
  // The contains test must come first, because the const operator[] of the JSON library is
  // undefined for a missing key. A field of another type, such as a number, reads as empty.
  return record.contains(field) && record[field].is_string() ? record[field].get<std::string>() : "";
}

template <class Record>
std::vector<Record> ListIn(const Json& record, const char* field, Record (*read)(const Json&)) {
  std::vector<Record> list;
  if (!record.contains(field) || !record[field].is_array()) return list;
  // An entry that is not an object still adds a record, with its fields empty.
  for (const Json& entry : record[field]) list.push_back(read(entry));
  return list;
}

Menu::MyDistributor ReadDistributor(const Json& record) {
  // The values are matched to the record's fields by position, so this order must follow the
  // declaration.
  return {TextIn(record, "language"), TextIn(record, "country"), TextIn(record, "name"),
          TextIn(record, "url")};
}

Menu::Game ReadGame(const Json& record) {
  return {TextIn(record, "title"), ListIn(record, "distributors", ReadDistributor)};
}

// The last shop for that language. The list comes from outside, so only web pages count.
std::string ShopPage(const Menu::DistributorsFile& list, const std::string& language) {
  std::string page;
  for (const Menu::Game& game : list.games) {
    if (game.title != "Varnelo") continue;
    for (const Menu::MyDistributor& shop : game.distributors) {
      // The test is case-sensitive. If a language has two web pages and then an entry with another
      // scheme, the second page is returned.
      const bool isWebPage = shop.url.starts_with("https://") || shop.url.starts_with("http://");
      if (shop.language == language && isWebPage) page = shop.url;
    }
  }
  return page;
}

}  // namespace

Menu::MyDistributor Menu::MyDistributor::CreateFromJSON(std::string_view text) {
  return ReadDistributor(Parse(text));
}

Menu::Game Menu::Game::CreateFromJSON(std::string_view text) {
  return ReadGame(Parse(text));
}

Menu::DistributorsFile Menu::DistributorsFile::CreateFromJSON(std::string_view text) {
  return {ListIn(Parse(text), "games", ReadGame)};
}

std::string GameManagerMenuScript::PrivacyPolicyAddress() {
  return PageOf("links.publisher", "/privacypolicy/index.html");
}

std::string GameManagerMenuScript::ChatAddress() {
  std::string invitation = Service<Settings>().Text("links.chatInvitation");
  if (const size_t scheme = invitation.find("://"); scheme != std::string::npos)
    invitation.erase(0, scheme + 3);
  if (const size_t slash = invitation.find('/'); slash != std::string::npos)
    invitation.replace(slash, 1, "%2F");
  // Checked before the address is built, since the result would otherwise be a redirect without a
  // target.
  if (invitation.empty()) return "";
  return PageOf("links.redirect",
                "/assets/Common/red_dev.php?qvruri=" + invitation +
                    "&utm_source=in_game&utm_medium=link&utm_campaign=link_w_grze&utm_content=Varnelo");
}

std::string GameManagerMenuScript::GamePageAddress() {
  return PageOf("links.assets", "/game/en/varnelo");
}

void GameManagerMenuScript::ShowPrivacyPolicy() {
  Open(PrivacyPolicyAddress());
}

void GameManagerMenuScript::OnDiscordButtonClicked() {
  Open(ChatAddress());
}

void GameManagerMenuScript::MoreAboutBoardGameButton() {
  // The shop list and the game page share the setting "links.assets", so this one check covers
  // both the download and the fallback.
  if (!GamePageAddress().empty()) StartRoutine(FindDistributorLink());
}

Routine GameManagerMenuScript::FindDistributorLink() {
  const HttpCall call = Http::Send(
      HttpRequest::Get(PageOf("links.assets", "/varnelodigital/distributor/DistributorsList.json")));
  co_await call.Done();
  // A failed request, an unreadable list and a language without a shop all end in an empty string.
  // The language is read after the reply, so a change made during the download counts.
  const std::string shop =
      call.Reply().Succeeded()
          ? ShopPage(DistributorsFile::CreateFromJSON(call.Reply().body), currentLanguage)
          : "";
  Open(shop.empty() ? GamePageAddress() : shop);
}

bool GameManagerMenuScript::SaveTextInFile(const InputField& textelement) {
  // Static, so the expression is compiled on the first call only.
  static const RE2 pattern(kMailPattern);
  if (!RE2::PartialMatch(textelement.text, pattern)) return false;
  // Each entry goes on a line of its own, and the result tells whether the append worked.
  return Files::Append(World::Current().GetFolders().data / "usermails.txt", textelement.text + '\n');
}
