/*
 * Opens panoramas at a station, from the collection, or as a gift from the guide in an encounter.
 * From the collection, CoverWithPanorama lays one over the current screen and keeps what it hid in
 * coveredView_; UncoverView puts that back, and closeUp and visit_ stay as they were, so a visit
 * beneath can go on. The guide's panorama is part of the visit instead: it changes closeUp, and
 * the player leaves it through HidePanorama.
 */
#include <charconv>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/World.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/PanoramaViewScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr int kMostParts = 5;

Ref<PanoramaViewScript> View() {
  return CameraNewControlsScript::ccs->scenePanoramas->Find<PanoramaViewScript>("Panoramas");
}

// Finds the level whose points equal the number shown: a text equal to PointsAt(3) gives 3,
// provided no lower level is worth the same. Text after the number, as in "6x", gives 0, and so
// does a number that no level is worth.
int LevelWorth(const std::string& pointsText) {
  int points = 0;
  const char* end = pointsText.data() + pointsText.size();
  if (std::from_chars(pointsText.data(), end, points).ptr != end) return 0;
  for (int level = 1; level <= kMostParts; ++level) {
    if (Landscape::PointsAt(level) == points) return level;
  }
  return 0;
}

// Matches a row named after a landscape plus "_Panel"; an unmatched row gives an empty name.
std::string PanoramaOfRow(const SceneObject& row) {
  for (const Landscape& landscape : kLandscapes) {
    if (row.Name() == std::string(landscape.name) + "_Panel") return landscape.name;
  }
  return "";
}

// The level comes from the player's own progress, and an unknown landscape counts as level 0.
void ShowAsFarAsPainted(const std::string& name, const PlayerClass& player) {
  const Landscape* landscape = FindLandscape(name);
  View()->LaunchAnimationWithoutRewards(name, landscape ? landscape->LevelOf(player) : 0);
  View()->ShowLeaveButton();
}

// Every canvas on screen but the one that carries the fades.
std::vector<Ref<Canvas>> CanvasesInView() {
  const Ref<SceneObject> fade = FindObject("Transition_Layer");
  std::vector<Ref<Canvas>> canvases = World::Current().Root().GetAllInTree<Canvas>();
  // Climbs to the nearest parent that has a canvas; the loop relies on there being one.
  Ref<SceneObject> overlay = fade;
  while (!overlay->TryGet<Canvas>()) overlay = overlay->Parent();
  // Canvases at or above the fade's order are dropped, or hiding them could remove the fade
  // itself: with the fade at 10, one at 9 stays in the list and one at 10 does not. Disabled ones
  // are dropped so that UncoverView does not switch them on later.
  std::erase_if(canvases, [order = overlay->Get<Canvas>()->sortOrder](const Ref<Canvas>& canvas) {
    return canvas->inWorld || !canvas->IsEnabled() || canvas->sortOrder >= order;
  });
  return canvases;
}

bool IsActiveIn(const SceneObject& cast, std::string_view name) {
  const Ref<SceneObject> character = cast.TryFind(name);
  return character && character->IsActive();
}

void PlayGuideFanfare(const SceneObject& cast, const Landscape& landscape) {
  using enum CardClass::Panorama;
  // The clip order in the sounds list is fixed by this: 0 for Mer, 1 for Montagne, 2 for the
  // remaining kind.
  const size_t clip = landscape.kind == Mer ? 0 : landscape.kind == Montagne ? 1 : 2;
  const Ref<SceneObject> effect = cast.Find("Annaibito/EffetRencontre");
  effect->Get<AudioSource>()->PlayOneShot(effect->Get<RandomSoundScript>()->sounds.at(clip));
}

// A completed panorama still counts if its achievement is the last card in the collection, that
// is, if it has just been completed.
bool HasSomethingToAdmire(const PlayerClass& player, const Landscape& landscape) {
  if (!landscape.IsCompletedBy(player)) return true;
  return !player.collection.empty() && player.collection.back()->accomplissement == landscape.achievement;
}

}  // namespace

void CameraNewControlsScript::OpenPanoramaView() {
  ShowSceneStations("Panoramas");
  ShowCanvasCameraPanoramas();
  canvasCameraPanoramas.at(0)->Find("ButtonReturn_Panel")->SetActive(IsViewingCollectedPanorama());
  ActivateCamera(cameraPanoramas);
}

void CameraNewControlsScript::LaunchPan(const Ref<SceneObject>& control) {
  const Ref<SceneObject> row = control->Parent();
  // The row is read before the collection panel that shows it is closed.
  const int level = LevelWorth(row->Find<Text>("Icon/Image/Text")->text);
  const std::string name = PanoramaOfRow(*row);
  UIManager::uim->CloseCollectionPanel();
  StartRoutine(LaunchCameraPanoramaFromCollection(name, level));
}

Routine CameraNewControlsScript::LaunchCameraPanoramaFromCollection(std::string name, int indice) {
  // One cover at a time: a request is dropped while another is open or still on its way.
  if (coveredView_ || covering_.IsRunning()) co_return;
  covering_ = StartRoutine(CoverWithPanorama(std::move(name), indice));
  co_await covering_;
}

Routine CameraNewControlsScript::CoverWithPanorama(std::string name, int level) {
  // Waits for running transitions, so that the state saved below is a settled one. If stopped
  // here, nothing has been saved and UncoverView has nothing to restore.
  co_await Until{[this] { return !transition_.IsRunning() && !boardReturn_.IsRunning(); }};
  coveredView_ = {.hadMap = UIManager::uim->map_Panel->Get<Animator>()->GetBool("isShow"),
                  .hadBoardCamera = Get<Camera>()->IsEnabled(),
                  .hadInput = std::exchange(isInStationEffect, false)};
  TransitionCameraWhite();
  HideMiniMap();
  co_await Seconds(0.5f);
  // Gathered once the white layer has had its time and before the panorama's canvases come on, so
  // that those are not in the list. If UncoverView cuts in during the fade, the list is empty and
  // no canvas is touched.
  coveredView_->canvases = CanvasesInView();
  for (const Ref<Canvas>& canvas : coveredView_->canvases) canvas->SetEnabled(false);
  DeactivateCamera(Object());
  OpenPanoramaView();
  EndFade();
  View()->LaunchAnimationWithoutRewards(name, level);
}

Routine CameraNewControlsScript::LaunchReturnFromPanCollectionInStation() {
  // A second press finds isReturning set and does nothing.
  if (!coveredView_ || std::exchange(coveredView_->isReturning, true)) co_return;
  TransitionCameraWhite();
  co_await Seconds(0.7f);
  // Checked again because the cover may have been removed during the wait, and a new one opened
  // that nobody has asked to close.
  if (coveredView_ && coveredView_->isReturning) UncoverView();
}

// Puts back at once whatever a panorama from the collection is covering, or about to cover.
void CameraNewControlsScript::UncoverView() {
  // Stopped first, or the routine could resume and cover the screen again after it was restored.
  covering_.Stop();
  const std::optional<CoveredView> covered = std::exchange(coveredView_, std::nullopt);
  if (!covered) return;
  HideCanvasCameraPanoramas();
  DeactivateCamera(cameraPanoramas);
  scenePanoramas->SetActive(false);
  for (const Ref<Canvas>& canvas : covered->canvases) {
    if (canvas) canvas->SetEnabled(true);
  }
  // In a close-up the board camera was off already; the scene's own camera was left on beneath, so
  // nothing needs switching.
  if (covered->hadBoardCamera) ActivateCamera(Object());
  if (covered->hadMap) ShowMiniMap();
  isInStationEffect = covered->hadInput;
  EndFade();
  // A panorama visit beneath shares its scene and camera with the cover, and both were just
  // switched off. It is opened again from visit_, without rewards.
  if (closeUp != CloseUp::Panorama) return;
  OpenPanoramaView();
  ShowAsFarAsPainted(visit_.panorama, *visit_.player);
}

// With the guide, the name of g selects the landscape. A panorama worth seeing opens; in the other
// cases the way out is shown at once. When neither guide nor priestess is there, the last card of
// the collection supplies the picture for the effect.
void CameraNewControlsScript::LaunchPanRencontre(const Ref<SceneObject>& g) {
  const SceneObject& cast = *sceneRencontre->Find(CloseUpPaths::kEncounterCast);
  const PlayerClass& player = *UIManager::uim->currentPlayer;
  const bool guide = IsActiveIn(cast, "Annaibito");
  const bool priestess = !guide && IsActiveIn(cast, "Miko");
  const Landscape* landscape = guide ? FindLandscape(g->Name()) : nullptr;

  if (landscape) PlayGuideFanfare(cast, *landscape);
  if (landscape && HasSomethingToAdmire(player, *landscape)) {
    StartRoutine(LaunchPanFromRencontre(landscape->name));
  } else {
    sceneRencontre->Find(CloseUpPaths::kEncounterLeave)->SetActive(true);
  }
  const char* farewell = priestess ? "CloseDialogueFemaleSound" : "CloseDialogueMaleSound";
  cast.Find("Canvas/Dialogue_Panel")->Find<RandomSoundScript>(farewell)->PlaySound();
  if (guide || priestess || player.collection.empty()) return;
  cast.Find<SpriteRenderer>("Shokunin/EffetRencontre/Coin1/Famille_Sprite")->picture =
      player.collection.back()->familleSprite;
}

Routine CameraNewControlsScript::LaunchPanFromRencontre(std::string nom) {
  if (closeUp != CloseUp::Encounter || !isInStationEffect) co_return;
  // Closes input for the approach, so another choice or a leave cannot start meanwhile. Keeping
  // the routine in transition_ lets BeginVisit stop it.
  isInStationEffect = false;
  transition_ = StartRoutine(EnterGuidedPanorama(std::move(nom)));
  co_await transition_;
}

Routine CameraNewControlsScript::EnterGuidedPanorama(std::string name) {
  co_await Seconds(1.5f);
  TransitionCameraWhite();
  co_await Seconds(0.5f);
  sceneRencontre->Find(CloseUpPaths::kEncounterLeave)->SetActive(true);
  HideCanvasCameraRencontre();
  // Only closeUp changes; the visit keeps its encounter station, by which HidePanorama picks the
  // right exit.
  closeUp = CloseUp::Panorama;
  visit_.panorama = name;
  // Set directly and not through OpenForInput, so the turn timer is not set anew for the panorama.
  isInStationEffect = true;
  OpenPanoramaView();
  EndFade();
  ShowAsFarAsPainted(name, *visit_.player);
}
