/*
 * Drives how a station looks and sounds: painted buildings, fading decor, animations, particles
 * and ambience. Update does the work that lasts over several frames, guided by the flags
 * needToPaint, needToSetGrassColor and isPopped, while the other methods act at once.
 * LaunchAnimPopStation flips isPopped and starts or stops the highlight, and the highlight opens a
 * timed window in which Update fades the decor. The station's object needs the child groups
 * Batiment and Decors, which the loops walk through.
 */
#include <fmt/format.h>

#include "Audio/Scripts/AmbianceRandomFXScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Time.h"
#include "Platform/Storage/Prefs.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlateauManager.h"

namespace {

constexpr auto kKeepsItsColour = "IgnoreAlphaModification";

std::vector<Ref<SceneObject>> PartsOf(const StationClass& station, std::string_view group) {
  return station.Object().Find(group)->Descendants();
}

// Parts without an Animator are passed over, so the loops below can call this on a whole group.
void SetBool(const SceneObject& object, std::string_view parameter, bool value) {
  if (const Ref<Animator> animator = object.TryGet<Animator>()) animator->SetBool(parameter, value);
}

void SetPlaying(const SceneObject& object, bool playing) {
  const Ref<ParticleSystem> particles = object.TryGet<ParticleSystem>();
  // A system already in the wanted state is left alone, so a repeated call does not start it
  // again.
  if (!particles || particles->IsPlaying() == playing) return;
  playing ? particles->Play() : particles->Stop();
}

void SetAmbiencePlaying(const Ref<SceneObject>& ambience, bool playing) {
  if (!ambience) return;
  playing ? ambience->Get<AudioSource>()->Play() : ambience->Get<AudioSource>()->Stop();
  if (const auto effects = ambience->TryGet<AmbianceRandomFXScript>()) effects->isPlaying = !playing;
}

}  // namespace

void StationClass::Start() {
  if (!PlateauManager::pm->batimentStayColored) return;
  for (const Ref<SceneObject>& part : PartsOf(*this, "Batiment")) ColorIt(*part, 0);
}

void StationClass::Update() {
  // The exchange clears the request as it reads it, so one request paints once.
  if (std::exchange(needToPaint, false)) ColorStation();
  if (needToSetGrassColor && !PlateauManager::pm->batimentStayColored) {
    for (const Ref<SceneObject>& part : PartsOf(*this, "Decors")) {
      SetAlphaVertices(*part, isPopped ? 0 : 1, isPopped ? speedToColorForDecors : speedToWhiteForDecors);
    }
  }
  // The last departure only empties the list, and the highlight ends here. The call turns isPopped
  // off, which keeps this from running again on the next frame.
  if (isPopped && occupants.empty()) LaunchAnimPopStation();
}

void StationClass::LaunchAnimPopStation() {
  isPopped = !isPopped;
  isPopped ? LaunchFXOnStation() : StopFXOnStation();
}

void StationClass::LaunchFXOnStation() {
  SetHighlightEffects(true);
}

void StationClass::StopFXOnStation() {
  SetHighlightEffects(false);
  if (type == Stations::SourceChaude) HideMonkeysOnInn(this);
}

void StationClass::SetHighlightEffects(bool on) {
  for (const Ref<SceneObject>& part : PartsOf(*this, "Decors")) {
    SetPlaying(*part, on);
    if (part->Name() == "bambooset") SetBool(*part, "isPopping", on);
    if (part->Name() == "fx_grass" && part->TryGet<MeshRenderer>()) {
      // An earlier timer would cut the new fade short: with on at 0 s and off at 3 s, the old one
      // would clear the flag at 7 s instead of 8 s.
      StopRoutine("grass");
      needToSetGrassColor = true;
      StartRoutine("grass", ToSetGrassColor(on ? 7 : 5));
    }
  }
  for (const Ref<SceneObject>& part : PartsOf(*this, "Batiment")) {
    // Where a part holds Cochons, that child is animated in place of the part itself.
    const Ref<SceneObject> pigs = part->TryFind("Cochons");
    pigs ? SetBool(*pigs, "popCochons", on) : SetBool(*part, "popBuilding", on);
  }
}

void StationClass::SelectStation() {
  LaunchFXOnStation();
  RaiseAnnexes(true);
}

void StationClass::DeselectStation() {
  if (isSelected) StopFXOnStation();
  RaiseAnnexes(false);
}

void StationClass::RaiseAnnexes(bool raised) {
  if (Prefs::GetInt("PlayWithWendlecott") != 1) return;
  const Ref<SceneObject> annexes = Object().TryFind("Annexe_Wendlecott");
  if (!annexes) return;
  for (const Ref<SceneObject>& annex : annexes->Children())
    SetBool(*annex->Find("Batiment_Annexe"), "isShow", raised);
}

void StationClass::ShowMonkeysOnInn(const Ref<StationClass>& station) {
  SetBool(*station->Object().Find("Batiment/bat_sourceChaude"), "isSinge", true);
}

void StationClass::HideMonkeysOnInn(const Ref<StationClass>& station) {
  SetBool(*station->Object().Find("Batiment/bat_sourceChaude"), "isSinge", false);
}

void StationClass::ColorStation() {
  for (const Ref<SceneObject>& part : PartsOf(*this, "Batiment")) {
    if (part->tag == "Station") SetBool(*part, "isPainted", true);
    if (part->tag == "Particles") SetPlaying(*part, true);
  }
}

void StationClass::UnColorStation() {
  for (const Ref<SceneObject>& part : PartsOf(*this, "Batiment")) {
    // There is no tag test here, unlike in ColorStation: the helpers skip parts that lack an
    // animator or particles.
    SetBool(*part, "isPainted", false);
    SetPlaying(*part, false);
  }
}

// Slots count from 1. RetirerUnOccupant passes the number of occupants before the removal, so when
// one of three leaves, Place3 loses its paint, whoever goes.
void StationClass::PaintSlot(int slot, bool painted) const {
  SetBool(*Object().Find(fmt::format("Emplacement/Place{}", slot)), "isPainted", painted);
}

void StationClass::ColorIt(SceneObject& g, int /*value*/) {
  if (g.tag != kKeepsItsColour) SetBool(g, "isPainted", true);
}

void StationClass::SetAlphaVertices(SceneObject& g, float value, float speed) {
  const Ref<MeshRenderer> renderer = g.TryGet<MeshRenderer>();
  // The clamp bounds the step on a long frame: at speed 2, a frame of 0.1 s passes 0.2, and one of
  // 0.8 s passes 1 instead of 1.6.
  if (renderer && g.tag != kKeepsItsColour) renderer->FadeAlpha(value, Clamp01(Time::Delta() * speed));
}

Routine StationClass::ToSetColor(float time) {
  co_await Seconds(time);
  needToSetColor = false;
}

Routine StationClass::ToSetGrassColor(float time) {
  co_await Seconds(time);
  needToSetGrassColor = false;
}

void StationClass::LaunchStartAudio() {
  GameManager& game = *GameManager::gm;
  // These two station types keep the general ambience playing under their own.
  if (type != Stations::SourceChaude && type != Stations::Ferme) game.StopAmbianceGeneraleSound();
  if (audioStartEnterStation)
    game.audioManager->Find<AudioSource>("Sfx/Start_Station")->PlayOneShot(audioStartEnterStation);
  SetAmbiencePlaying(audioAmbianceStation, true);
}

void StationClass::StopAudioStation() {
  SetAmbiencePlaying(audioAmbianceStation, false);
}
