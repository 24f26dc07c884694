/*
 * Shows one panorama print, moves the panorama camera to its start and fills the reward panel.
 * Both launch methods hide all prints, then call ShowPanorama and ShowLevel; LaunchAnimation does
 * the last step in a routine that also brings up the leave button half a second later. Names are
 * resolved through FindLandscape, and for an unknown one no print is shown and the panel stays as
 * it was.
 */
#include "Scripts/_Game/PanoramaViewScript.h"

#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Animation/Tween.h"
#include "Platform/Render/Camera.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Class/Landscape.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CameraPanoramaScript.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

SceneObject& ViewCanvas() {
  return *CameraNewControlsScript::ccs->canvasCameraPanoramas.at(0);
}

void ShowCompleted(SceneObject& banner, const Landscape& landscape, const Ref<CardClass>& prize) {
  for (const Landscape& other : kLandscapes) {
    // The banner needs one child per landscape, called by the landscape's name plus "_Image".
    banner.Find(fmt::format("{}_Image", other.name))->SetActive(other.kind == landscape.kind);
  }
  banner.Find("First_Panel")->SetActive(static_cast<bool>(prize));
  if (prize) banner.Find<Text>("First_Panel/Points/Text")->text = fmt::format("+{}", prize->valeurVictoire);
}

}  // namespace

PanoramaViewScript::Print PanoramaViewScript::PrintOf(const Landscape& landscape) const {
  if (landscape.kind == CardClass::Panorama::Riziere) return {panoramaRiziere, startPosRiziere, med_riziere};
  if (landscape.kind == CardClass::Panorama::Montagne)
    return {panoramaMontagne, startPosMontagne, med_montagne};
  // Any other kind falls through to the Mer print, so a new landscape needs a branch of its own
  // above.
  return {panoramaMer, startPosMer, med_mer};
}

void PanoramaViewScript::CleanPanoramas() {
  for (const Landscape& landscape : kLandscapes) PrintOf(landscape).object->SetActive(false);
}

void PanoramaViewScript::ShowPanorama(const std::string& name) {
  if (const Landscape* landscape = FindLandscape(name)) {
    const Print print = PrintOf(*landscape);
    print.object->SetActive(true);
    cameraPanoramaView->SetPosition(print.start->Position());
  }
  const Ref<CameraPanoramaScript> bounds = cameraPanoramaView->Get<CameraPanoramaScript>();
  // This runs for an unknown name too, with the camera left where it was.
  bounds->panoramaShowed = name;
  bounds->SetCameraLimit();
}

void PanoramaViewScript::LaunchAnimation(const std::string& name, int part) {
  // Hiding has to come first, since it would also switch off the print that ShowPanorama turns on.
  CleanPanoramas();
  ShowPanorama(name);
  StartRoutine(PaintPanoramaPart(name, part));
}

void PanoramaViewScript::LaunchAnimationWithoutRewards(const std::string& name, int part) {
  CleanPanoramas();
  ShowPanorama(name);
  if (const Landscape* landscape = FindLandscape(name)) ShowLevel(*landscape, part, false);
}

// The name is taken by value because the coroutine's frame then owns a copy, where a reference
// could outlive the caller's string.
Routine PanoramaViewScript::PaintPanoramaPart(std::string name, int indice) {
  if (const Landscape* landscape = FindLandscape(name)) ShowLevel(*landscape, indice, true);
  co_await Seconds(0.5f);
  ShowLeaveButton();
}

void PanoramaViewScript::ShowLevel(const Landscape& landscape, int level, bool justGained) const {
  const Print print = PrintOf(landscape);
  print.object->Find<Animator>("Panorama/ParentMask/PaintMask")->SetInteger("indicePanorama", level);

  SceneObject& panel = *ViewCanvas().Find("Recompense_Panel");
  SceneObject& score = *panel.Find("Image");
  panel.SetActive(true);
  score.SetActive(true);
  score.Find<Image>("Image")->picture = print.medal;
  score.Find<Text>("Image/ScorePanorama_Text")->text = fmt::format("{}/{}", level, landscape.parts);
  score.Find<ChangeTextDynamicScript>("Name_Text")->Show(fmt::format("TextKeys.Panorama.{}", landscape.name));
  // A fresh gain shows the part's own number, so part 3 reads "+3". A level reached earlier shows
  // what PointsAt gives for it, without a plus.
  score.Find<Text>("Points/Text")->text =
      justGained ? fmt::format("+{}", level) : std::to_string(Landscape::PointsAt(level));

  SceneObject& banner = *panel.Find("Completed_Panel");
  banner.SetActive(level == landscape.parts);
  // The prize is looked up only for a fresh gain. On a later viewing it is null, which hides
  // First_Panel.
  ShowCompleted(banner, landscape, justGained ? FirstToCompletePanorama(landscape.name) : nullptr);
}

void PanoramaViewScript::ShowLeaveButton() const {
  ViewCanvas().Find<Animator>("ButtonLeaveStation_Panel")->SetBool("isShow", true);
}

// Bundles overlap, as each waits in its own routine. With nb 3 they appear at about 0, 1 and 2
// seconds, set off at 5, 6 and 7, and arrive a second later. With nb 0 none appears.
Routine PanoramaViewScript::ShowPoints(int nb) {
  for (int i = 0; i < nb; ++i) {
    const Vec3 corner =
        CameraNewControlsScript::ccs->cameraPanoramas->Get<Camera>()->ScreenToWorldPoint({0, 0}, 0);
    // Only x and y come from the screen's corner; the depth is fixed.
    const Ref<SceneObject> bundle = Instantiate(baluchon, {corner.x, corner.y, -0.23f}, Euler(0, 320, 0));
    bundle->Get<Animator>()->SetBool("isShow", true);
    StartRoutine(MoveBaluchon(bundle));
    co_await Seconds(1);
  }
}

Routine PanoramaViewScript::MoveBaluchon(Ref<SceneObject> balu) {
  co_await Seconds(5);
  Tween::MoveTo(*balu, {0, 0, 0}, {.time = 1});
}

// Returns the first card in the collection whose accomplissement matches the landscape's. The
// result is null without a current player, for an unknown name, or when no card matches, so
// callers must test it.
Ref<CardClass> PanoramaViewScript::FirstToCompletePanorama(const std::string& name) {
  const Ref<PlayerClass> player = UIManager::uim->currentPlayer;
  const Landscape* landscape = FindLandscape(name);
  if (!player || !landscape) return nullptr;
  for (const Ref<CardClass>& card : player->collection) {
    if (card->accomplissement == landscape->achievement) return card;
  }
  return nullptr;
}
