#pragma once

#include "Platform/Audio/AudioClip.h"
#include "Scripts/Class/PlayerClass.h"

// One station of the road: who stands on it, what it gives, and how it looks and sounds.
class StationClass : public Component {
 public:
  enum class Stations { Default, Panorama, SourceChaude, Rencontre, Relais, Echoppe, Temple, Ferme };

  static constexpr int kFarmCoins = 3;

  void Start() override;
  void Update() override;

  // Occupancy.
  bool IsInn() const { return type == Stations::Relais; }
  bool IsFull() const { return int(occupants.size()) >= emplacements; }
  bool TakesCoins() const { return type == Stations::Temple || type == Stations::Echoppe; }
  // A free slot, or exactly full for a player whose Friendship amulet is active.
  bool HasRoomFor(const PlayerClass& player) const;
  // A panorama that this player has nothing left to paint of.
  bool IsCompletedBy(const PlayerClass& player) const;
  // Whether AjouterUnOccupant would take him; logs the reason when not.
  bool Admits(const PlayerClass& player) const;
  Ref<SceneObject> StandPoint(int slot) const;  // slots count from 1
  bool AjouterUnOccupant(const Ref<PlayerClass>& player);
  void RetirerUnOccupant(const Ref<PlayerClass>& player);
  void DeplacerJoueur(const Ref<PlayerClass>& player);
  void PlacerNouvelOccupant(const Ref<PlayerClass>& player);

  // Effects. The lists hold the cards there were, so they may be short or empty.
  Cards ExecuterActionStation(const Ref<PlayerClass>& player);
  Cards EffetRelais(const Ref<PlayerClass>& player);
  void EffetFerme(const Ref<PlayerClass>& player);
  Cards EffetEchoppe(const Ref<PlayerClass>& player);
  void EffetTemple(const Ref<PlayerClass>& player);
  Cards EffetRencontre(const Ref<PlayerClass>& player);
  Cards EffetSourceChaude(const Ref<PlayerClass>& player);
  void EffetPanorama(const Ref<PlayerClass>& player, const std::string& panoramaName);

  // Highlight and selection.
  void LaunchAnimPopStation();
  void LaunchFXOnStation();
  void StopFXOnStation();
  void SelectStation();
  void DeselectStation();
  static void ShowMonkeysOnInn(const Ref<StationClass>& station);
  static void HideMonkeysOnInn(const Ref<StationClass>& station);

  // Painting.
  void ColorStation();
  void UnColorStation();
  void PaintSlot(int slot, bool painted) const;
  static void ColorIt(SceneObject& g, int value);
  static void SetAlphaVertices(SceneObject& g, float value, float speed);
  Routine ToSetColor(float time);
  Routine ToSetGrassColor(float time);

  // Sound of the close-up scene.
  void LaunchStartAudio();
  void StopAudioStation();

  int id = 0;       // along the road as it is walked
  std::string nom;  // of its kind: "Relais", "Source Chaude", "Panorama Mer"...
  Stations type = Stations::Default;
  int emplacements = 1;
  bool doubleemplacement = false;
  bool annexeWendlecottChosen = false;
  Players occupants;  // in arrival order
  Cards cardsAjouterOccupant;

  Picture iconMap;
  Prefab touchParticlesEffect;
  AudioClip audioStartEnterStation;
  Ref<SceneObject> audioAmbianceStation;
  Ref<SceneObject> helpbox;

  bool isSelected = false;
  bool isPopped = false;
  bool needToPaint = false;
  bool needToSetColor = false;
  bool needToSetGrassColor = false;
  float speedToColorForDecors = 3;
  float speedToWhiteForDecors = 1;

 private:
  void Welcome(const Ref<PlayerClass>& player);
  void WelcomeAtPanorama(const Ref<PlayerClass>& player);
  void WelcomeNeutralTraveller(const Ref<PlayerClass>& player);
  void WelcomeLocalHuman(const Ref<PlayerClass>& player);
  void SetHighlightEffects(bool on);
  void RaiseAnnexes(bool raised);
};

template <>
inline constexpr std::array kEnumNames<StationClass::Stations>{
    "Default", "Panorama", "SourceChaude", "Rencontre", "Relais", "Echoppe", "Temple", "Ferme"};
