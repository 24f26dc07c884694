#pragma once

#include "Scripts/Class/StationClass.h"

// The computer player of a pawn. It runs offline, or on the master client.
class IAScript : public Component {
 public:
  enum class IAProfil {
    Default,
    CollectionPanorama,
    CollectionSouvenir,
    CollectionRencontre,
    OffrandeTemple,
    CollectionSourceChaude,
    CollectionRepas
  };
  enum class IAEconomie { Default, Econome, Depensier };
  enum class Voyageur {
    Default,
    Pellardin,
    Ostrane,
    Vadrel,
    Tamberlo,
    Quillon,
    Brevanco,
    Lunedrix,
    Corvesti,
    Falbrin,
    Orlevant,
    Neutre
  };

  void Awake() override;

  // Profiles.
  void DeterminerProfils(const std::string& travellerName);
  IAProfil RandomProfil() const;
  void DeterminerEconomieIA();

  // The move. SeDeplacer acts once a turn, for the turn's mover only, so repeating it is harmless.
  void SeDeplacer();
  Routine MoveOn(float seconds, Ref<StationClass> station);
  Ref<StationClass> ChoisirStation() const;
  bool ProchaineStationEstLibre() const;
  bool PanoramaComplet(const std::string& panoramaName) const;
  std::vector<Ref<StationClass>> AvoirListeStationLibre() const;
  std::vector<Ref<StationClass>> SelectionnerLesStationsProches(int range) const;
  int CalculerValeurStation(const Ref<StationClass>& station) const;
  Ref<StationClass> SelectionnerLaMeileureStationLaPlusProche(int range) const;
  Ref<StationClass> SelectionnerFermeQuandPlusDePieces() const;
  Ref<StationClass> SelectionnerUneStationAuHasard(int range) const;
  // The nearest station of the day that a human could enter.
  Ref<StationClass> NearestLegalStation() const;

  // The visit.
  void LancerEffetStationUneFoisArriver();
  // What the arrival that fills an inn brings: the end of the match, or the next day (then true).
  bool CloseDayAtInn();
  void FinDuTourIA();
  Ref<CardClass> ChoixDuRepas(Cards meals);
  Cards ChoisirLesObjetsEchoppe(const Cards& drawn);  // empty for no purchase
  bool EstAchetable(const Cards& pack) const;
  int CoefficientIndispensable(const Cards& pack) const;
  bool EstNecessaire(const Ref<CardClass>& card) const;
  int ChoisirOffrandeTemple();

  // Powers.
  void UseInnPower();
  void PouvoirPellardin();
  void PouvoirOstrane();
  void PouvoirTamberlo();

  // Amulets.
  bool DoYouHaveThisAmulet(CardClass::Amulet kind) const;
  bool DoYouUseDevotionAmulet(StationClass::Stations kind, int price) const;
  void UsingDevotionAmulet();
  void UsingHospitalityAmulet();
  void UsingFriendshipAmulet();

  Voyageur voyageur = Voyageur::Default;
  IAProfil primaryProfil = IAProfil::Default;
  IAProfil secondaryProfil = IAProfil::Default;
  IAEconomie economyProfil = IAEconomie::Default;
  // Souvenirs known to be held, by family; a family at 0 is still wanted.
  int indiceCollectionAccessoire = 0;
  int indiceCollectionNourriture = 0;
  int indiceCollectionVetement = 0;
  int indiceCollectionCulture = 0;
  int indiceCollectionComplete = 0;
  Prefab feedbackPoint, feedbackCoin;
  Ref<PlayerClass> myPlayerClass;

 private:
  Ref<StationClass> ChooseTarget();
  Ref<StationClass> NextStation() const;
  int BaseValueOf(const StationClass& station) const;
  int ValueByProfile(IAProfil profile, int asPrimary, int asSecondary, int otherwise) const;
  bool MoveTo(const Ref<StationClass>& station);
  void VisitInn();
  void VisitShop();
  void VisitTemple();
  Ref<CardClass> DrawAffordableMeal(const Cards& meals, int discount);
  Ref<CardClass> EatAsQuillon(const Cards& meals);
  void UseAmulet(CardClass::Amulet kind, bool PlayerClass::* flag);

  RoutineHandle pendingMove_;
};

template <>
inline constexpr std::array kEnumNames<IAScript::IAProfil>{
    "Default",        "CollectionPanorama",     "CollectionSouvenir", "CollectionRencontre",
    "OffrandeTemple", "CollectionSourceChaude", "CollectionRepas"};
template <>
inline constexpr std::array kEnumNames<IAScript::IAEconomie>{"Default", "Econome", "Depensier"};
template <>
inline constexpr std::array kEnumNames<IAScript::Voyageur>{"Default",  "Pellardin", "Ostrane",  "Vadrel",
                                                           "Tamberlo", "Quillon",   "Brevanco", "Lunedrix",
                                                           "Corvesti", "Falbrin",   "Orlevant", "Neutre"};
