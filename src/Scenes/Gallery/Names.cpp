/*
 * Turns a content id such as "meals/soba" into the words that the gallery shows for it. ShownName
 * splits the id at its slash and hands folder and slug to KnownName, which picks a naming rule by
 * folder; the rules draw on the station topics, the match's cards or the translations. An empty
 * string means that no name was found, and it travels up through the rules until ShownName falls
 * back to the folder's name with a number. The functions keep no state of their own.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "Platform/Text/Localization.h"
#include "Scenes/Gallery/Gallery.h"
#include "Scenes/Match/Content/MatchContent.h"
#include "Scripts/_Game/StationTopic.h"

namespace {

// Slugs in these folders are names of travellers, so they need no lookup but for the neutral one.
constexpr std::string_view kTravellerFolders[] = {"travellers", "portraits", "powers"};
// These slugs are matched against the art of the match's cards.
constexpr std::string_view kCardFolders[] = {"meals", "souvenirs", "springs"};
// Shown as they stand in a match too.
constexpr std::string_view kNamedFolders[] = {"amulets", "calligraphies", "encounters", "gains"};

// The achievement cards of a landscape or of the temple go by their station's name.
constexpr std::pair<std::string_view, std::string_view> kAchievementKeys[] = {
    {"encounters", "TextKeys.Collection.Encounters"},
    {"meals", "TextKeys.Collection.Meals"},
    {"souvenirs", "TextKeys.Collection.Souvenirs"},
    {"springs", "TextKeys.Collection.Springs"},
};

bool IsAmong(std::string_view folder, std::span<const std::string_view> folders) {
  return std::ranges::find(folders, folder) != folders.end();
}

// An empty word stays empty, so ShownName can still fall back to a number.
std::string Capitalised(std::string word) {
  if (!word.empty()) word[0] = char(std::toupper(word[0]));
  return word;
}

// Puts the words in place of the first "{0}", whose three characters are the 3 below. A
// translation without that mark comes back unchanged and the words are dropped.
std::string Say(std::string_view key, const std::string& words) {
  std::string text = Translate(key);
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, words);
  return text;
}

// Empty for a slug that no kind of station has.
std::string StationName(std::string_view slug) {
  const auto* topic = std::ranges::find(kStationTopics, slug, &StationTopic::slug);
  return topic == kStationTopics.end() ? "" : Translate(topic->TextKey("Name"));
}

// The first card with this art and a name wins. Nameless cards are passed over, so a later card
// with the same art can still supply the name.
std::string CardName(std::string_view art) {
  for (const CardRecord& card : Service<MatchContent>().cards) {
    if (card.art == art && !card.name.empty()) return card.name;
  }
  return "";
}

// The four kinds with a key of their own are tried first, and other slugs are looked up as
// stations.
std::string AchievementName(std::string_view slug) {
  const auto* key =
      std::ranges::find(kAchievementKeys, slug, &std::pair<std::string_view, std::string_view>::first);
  return key == std::end(kAchievementKeys) ? StationName(slug) : Translate(key->second);
}

// "mer-sketch" is cut at index 3, and the name of the station "mer" goes into the words for a
// sketch.
std::string PanoramaName(std::string_view slug) {
  const size_t sketch = slug.find("-sketch");
  if (sketch == std::string_view::npos) return StationName(slug);
  return Say("TextKeys.Gallery.Sketch", StationName(slug.substr(0, sketch)));
}

// "road-3" loses its first five characters and is shown as the road piece "3".
std::string MusicName(const std::string& slug) {
  if (slug.starts_with("road-")) return Say("TextKeys.Gallery.Music.Road", slug.substr(5));
  return Translate("TextKeys.Gallery.Music." + slug);
}

std::string AmbienceName(std::string_view slug) {
  return slug == "road" ? Translate("TextKeys.Gallery.Road") : StationName(slug);
}

// An effect is named after what it goes with: "enter-inn" opens the inn. Takes of one sound, as
// "coin-1" to "coin-3", are numbered.
std::string EffectName(const std::string& slug) {
  // "coin-1" has its last dash at 4 and a length of 6, so it is named as "coin" followed by 1.
  // "coin-10" fails the length test, as one digit is expected. This comes before the prefixes, so
  // a numbered "enter-" sound is named by its prefix on the recursive call.
  const size_t dash = slug.rfind('-');
  if (dash != std::string::npos && dash + 2 == slug.size() && std::isdigit(slug.back()))
    return fmt::format("{} {}", EffectName(slug.substr(0, dash)), slug.back());
  if (slug.starts_with("enter-")) {
    const std::string kind = slug.substr(6);
    return Say("TextKeys.Gallery.Sound.enter",
               kind == "panorama" ? Translate("TextKeys.Gallery.Sound.panorama") : StationName(kind));
  }
  if (slug.starts_with("reward-")) return Say("TextKeys.Gallery.Sound.reward", StationName(slug.substr(7)));
  return Translate("TextKeys.Gallery.Sound." + slug);
}

// An empty result means an unknown folder, or a slug that its folder's rule could not name.
std::string KnownName(const std::string& folder, const std::string& slug) {
  if (IsAmong(folder, kTravellerFolders))
    return slug == "neutre" ? Translate("TextKeys.Traveller.Neutre") : Capitalised(slug);
  if (IsAmong(folder, kCardFolders)) return CardName(slug);
  if (IsAmong(folder, kNamedFolders)) return Capitalised(slug);
  if (folder == "stations") return StationName(slug);
  if (folder == "achievements") return AchievementName(slug);
  if (folder == "panoramas") return PanoramaName(slug);
  if (folder == "ambience") return AmbienceName(slug);
  if (folder == "music") return MusicName(slug);
  if (folder == "fx") return EffectName(slug);
  return "";
}

}  // namespace

std::string FolderName(const std::string& folder) {
  return Translate("TextKeys.Gallery.Folder." + folder);
}

// For an id without a slash, find gives npos and the whole id counts as the folder. The number
// matters just for nameless things: a nameless third meal shows the folder's name and 3.
std::string ShownName(const std::string& id, int number) {
  const std::string folder = id.substr(0, id.find('/'));
  const std::string known = KnownName(folder, ShortName(id));
  return known.empty() ? fmt::format("{} {}", FolderName(folder), number) : known;
}
