#pragma once

#include <array>
#include <string>
#include <string_view>

class StationClass;

// A kind of station as the help and the guide speak of it, for whom each landscape is a kind of its own.
struct StationTopic {
  std::string_view name;  // in the names of its text keys, help panels and guide box
  std::string_view slug;  // in picture ids

  // `text` is "Name", "Summary", "Help" or "Guide".
  std::string TextKey(std::string_view text) const;
  std::string Icon() const { return "stations/" + std::string(slug); }
  std::string GuideBox() const { return "DialogueBox_" + std::string(name); }
};

inline constexpr std::array<StationTopic, 9> kStationTopics{{
    {"Shop", "shop"},
    {"Temple", "temple"},
    {"Rencontre", "encounter"},
    {"SourceChaude", "spring"},
    {"Ferme", "farm"},
    {"Relais", "inn"},
    {"Riziere", "riziere"},
    {"Montagne", "montagne"},
    {"Mer", "mer"},
}};

// Null for a station of no known kind.
const StationTopic* TopicOf(const StationClass& station);
