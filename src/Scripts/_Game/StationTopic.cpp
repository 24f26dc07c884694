/*
 * Matches a station to its entry in kStationTopics by name, and builds that entry's text keys,
 * such as TextKeys.Stations.Shop.Help.
 */
#include "Scripts/_Game/StationTopic.h"

#include <fmt/format.h>

#include "Scripts/Class/Landscape.h"
#include "Scripts/Class/StationClass.h"

std::string StationTopic::TextKey(std::string_view text) const {
  return fmt::format("TextKeys.Stations.{}.{}", name, text);
}

const StationTopic* TopicOf(const StationClass& station) {
  std::string name = NameOf(station.type);
  if (station.type == StationClass::Stations::Echoppe) name = "Shop";
  // Comes last, since a landscape's name must replace that of the type.
  if (const Landscape* landscape = FindLandscape(station.nom)) name = landscape->name;
  const auto* kind = std::ranges::find(kStationTopics, name, &StationTopic::name);
  return kind == kStationTopics.end() ? nullptr : kind;
}
