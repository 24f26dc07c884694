#pragma once

#include "Scripts/Class/StationClass.h"

// The board: the road's stations, their four days, their slots and which of them can be tapped.
class PlateauManager : public Component {
 public:
  static inline thread_local Ref<PlateauManager> pm;

  static constexpr int kLastStation = 54;
  // On the standard road. Day d runs from inn d - 1 to inn d of this list.
  static constexpr std::array kInns{0, 14, 27, 41, kLastStation};

  void Awake() override;

  // Lay-out. The road is reversed at most once, however often it is laid out.
  void SetPlateau();
  void InitializeRelais();
  void ChoiceSensParcours();
  void SetEmplacementsStations();
  void SetPlacesStations();
  void SetEmplacementsRelais();
  void ResetStations();

  // Look-ups.
  Ref<StationClass> FindStationByID(int id) const;
  static std::string DayGroupName(int day);
  // The stations of a day's group in the order they are walked; none once the journey is over.
  std::vector<Ref<StationClass>> StationsOfDay(int day) const;
  // The id of the inn that ends day `day`, or of the start inn for day 0, on the road as it is walked.
  static int InnAfterDay(int day);

  // Opening a day.
  void SetStationsJourney();
  void ActivateStationsTrigers();
  void DeactivateStationsTriggers();
  void SetRouteColliderJourney();
  void SetOutlineColorBatiment();
  // Roads and bridges are the same on every day.
  void SetRoutesJourney() {}
  void SetPontsJourney() {}

  // Painting.
  void SetColorsJourney();
  void SetWhiteJourney(int journey);
  Routine SetColorsJourneyWithTime(float time);
  void ColorAllJourneyWithoutTime();
  // Only the inn the travellers stand before: the guide shows the rest of the day when his lessons begin.
  void PaintMorningInn();
  void SetIsPopped();
  void SetWhiteJourneyWithTime();
  static void ColorIt(SceneObject& g, int value);

  // Scene values. `stations` and `days` stay in the order of the standard road.
  std::vector<Ref<StationClass>> stations;
  std::vector<Ref<SceneObject>> days;
  std::vector<Ref<SceneObject>> panneaux;  // the signs that close second slots
  Ref<StationClass> startRelais, endRelais;
  Ref<StationClass> startRelais_UlvoTokyo, endRelais_UlvoTokyo;
  bool batimentStayColored = false;

 private:
  // The inn where the day begins. From the second day on it belongs to the day before, yet its guests stand
  // before it and set out from it, so it is painted with the new day.
  Ref<StationClass> MorningInn() const;

  bool innsRegrouped_ = false;
  bool renumbered_ = false;
};
