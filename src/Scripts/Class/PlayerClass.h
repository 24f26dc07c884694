#pragma once

#include "Scripts/Class/CharacterClass.h"

class IAScript;
class NavAgent;
class ParticleSystem;
class Renderer;
class StationClass;

// One player's record, and the component that walks his pawn.
class PlayerClass : public Component {
 public:
  static constexpr int kLayer = 11;  // of the pawns' colliders, which are tagged "Player"
  static constexpr Vec3 kFacingTheCamera{0, 200, 0};

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(SceneObject& trigger) override;
  void OnTriggerExit(SceneObject& trigger) override;

  // Coins and points.
  int piece() const { return _piece; }
  void SetPiece(int coins) { _piece = std::max(coins, 0); }
  int pointDeVictoire() const { return pointDeVictoireCollection + pointDeVictoireNonCollection; }

  // Who he is.
  bool Is(CharacterClass::CharacterName traveller) const {
    return personnage && personnage->nom == traveller;
  }
  // Offline every human (and the neutral traveller, whom a human moves); online this peer's own player.
  bool IsLocalHuman() const;
  // This peer decides for him: he is a local human, or a computer player where those are run.
  bool IsPlayedHere() const;
  std::string MedallionName() const { return Object().Name() + "_Infos"; }

  // His cards.
  Cards CardsOf(CardClass::Categories category) const;
  bool Holds(const std::string& cardName) const;

  // His pawn.
  void SetNavMeshGoal(const SceneObject& goal);
  // Puts the pawn on a slot's stand point at once.
  void StandOn(const SceneObject& standPoint);
  std::vector<Ref<StationClass>> StationsBeforeThisStation(const Ref<StationClass>& station);
  void ShowPointCoinEffects(bool popCoin, bool popPoint);
  void PopFeedback(const Prefab& effect) const;
  void ShowTurnMarker(bool shown) const;    // "IconJoueur", in his colour
  void ShowThinkingIcon(bool shown) const;  // "Reflexion_Icon", in his colour
  void DestroyPlayer();
  // Starts IAPlayerArrivedAtStation where this computer player is run, once a turn.
  void BeginComputerVisit();
  Routine IAPlayerArrivedAtStation();

  int id = 0;
  int online_id = 0;  // on the neutral traveller: the human who moves him
  Ref<CharacterClass> personnage;
  Ref<SceneObject> mesh;
  Color couleur = kWhite;
  bool isNeutre = false;
  bool isIA = false;

  // Score.
  int pointDeVictoireCollection = 0;
  int pointDeVictoireNonCollection = 0;
  int pointsDeVictoireCalligraphies = 0;
  int offrandeTemple = 0;
  int currentOffrandeTemple = 0;  // on this visit
  int classementPlayerTemple = 0;
  int pointsTempleAtEOG = 0;
  int classementfinal = 0;  // 0 until ranked

  // Collection.
  Cards collection;  // in order of gain
  int niveauPanoramaRiziere = 0;
  int niveauPanoramaMontagne = 0;
  int niveauPanoramaMer = 0;
  int niveauCerisier = 0;
  int nbAmulets = 0;
  int howmanySourcesChaudes = 0;
  int howmanySouvenirs = 0;
  int howmanyRencontres = 0;
  int howmanyCoinRepas = 0;
  int ind_nourriture = 0;
  int ind_culture = 0;
  int ind_accessoire = 0;
  int ind_vetement = 0;
  int ind_legendary = 0;
  int ind_divers = 0;

  // Place on the road and in the turn order.
  int ordre = 0;
  int ordreRelais = 0;  // the first to reach an inn has the highest
  int idPreviousStationOccupied = 0;
  int idStationOccupied = 0;
  Ref<StationClass> stationActuelle;  // stood on, or walked to
  bool isFirst = false;
  bool isLastArrived = false;  // his arrival filled the station
  bool isNotMoveYet = false;
  bool abilityUsedThisTurn = false;

  // Amulets in use.
  bool isDevotionAmuletActivated = false;
  bool isHospitalityAmuletActivated = false;
  bool isFriendshipAmuletActivated = false;
  bool isHealthAmuletActivated = false;
  bool isFortuneAmuletActivated = false;
  bool isVitalityAmuletActivated = false;

  // The walk.
  Ref<SceneObject> targetToMove;
  Ref<SceneObject> targetFromMove;
  bool isMoving = false;
  std::vector<Vec3> pathToWalk;
  Ref<NavAgent> agent;
  Ref<ParticleSystem> pGrass;
  Ref<IAScript> iaScript;
  Picture coinSprite, templeSprite;
  Prefab feedbackParticles;

 private:
  void Walk();
  void Arrive();
  void HandOverOnArrival();
  void MatchSpeedToVisibility();

  int _piece = 0;
  RoutineHandle visit_;
  Ref<SceneObject> measuredMesh_;  // the model that `body_` was looked up in
  Ref<Renderer> body_;
};

using Players = std::vector<Ref<PlayerClass>>;
