/*
 * Finds the table entry that describes a station, and builds text keys from its name. A landscape
 * found by the station's nom outranks its type.
 */
#include "Scripts/_Game/StationKind.h"

#include "Scripts/Class/Landscape.h"
#include "Scripts/Class/StationClass.h"

std::string StationKind::TextKey(std::string_view text) const {
  return fmt::format("TextKeys.Stations.{}.{}", name, text);
}

const StationKind* KindOf(const StationClass& station) {
  std::string name = NameOf(station.type);
  if (station.type == StationClass::Stations::Echoppe) name = "Shop";
  if (const Landscape* landscape = FindLandscape(station.nom)) name = landscape->name;
  const auto* kind = std::ranges::find(kStationKinds, name, &StationKind::name);
  // Null when the table has no such name.
  return kind == kStationKinds.end() ? nullptr : kind;
}
