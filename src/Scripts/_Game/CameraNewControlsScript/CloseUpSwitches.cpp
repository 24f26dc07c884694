/*
 * Switches scenes, canvases, cameras, fade layers and the mini map on and off. ShowSceneStations
 * opens one scene by name, and ShowBoard is the way back: it shuts the close-up canvases and
 * cameras, then brings up the board canvases, which in turn hides the scenes. The calls return at
 * once, so callers time the fades themselves. The fade functions also store their animator in
 * anim, so whoever needs another animator there must set it after the fade call.
 */
#include "Audio/Scripts/ShuffleFXAmbScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Ui/Canvas.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/CloseUpPaths.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

// Only the Canvas component is switched; the object itself stays active.
void Switch(const std::vector<Ref<SceneObject>>& group, bool on) {
  for (const Ref<SceneObject>& object : group) object->Get<Canvas>()->SetEnabled(on);
}

// Passing true asks the layer to cover the view, false to clear it. The animator plays the change
// over the following frames.
Ref<Animator> Fade(std::string_view layer, bool covered) {
  const Ref<Animator> animator = FindObject(layer)->Get<Animator>();
  animator->SetBool("isTransition", covered);
  return animator;
}

Routine LetSpeak(Ref<ShuffleFXAmbScript> voice) {
  voice->SetEnabled(true);
  co_await voice->LaunchSounds();
}

// The reverse order of LetSpeak: sounds stop before the component is disabled.
void Silence(const Ref<ShuffleFXAmbScript>& voice) {
  voice->StopSounds();
  voice->SetEnabled(false);
}

}  // namespace

// The name must match exactly; an unknown one changes nothing. Voices are started as separate
// routines, so the greeting plays on while the caller continues.
void CameraNewControlsScript::ShowSceneStations(const std::string& stationName) {
  using namespace CloseUpPaths;
  if (stationName == "Relais") {
    sceneRelais->SetActive(true);
    sceneRelais->Find<ChangeTextDynamicScript>(kCookSpeech)->Show("TextKeys.MainScene.CuistotWelcome");
    StartRoutine(LetSpeak(sceneRelais->Find<ShuffleFXAmbScript>(kCook)));
  } else if (stationName == "Rencontre") {
    sceneRencontre->SetActive(true);
    // Stays hidden until LaunchPanRencontre or EnterGuidedPanorama shows it again.
    sceneRencontre->Find(kEncounterLeave)->SetActive(false);
  } else if (stationName == "Echoppe") {
    sceneShop->SetActive(true);
    sceneShop->Find<ChangeTextDynamicScript>(kMerchantSpeech)->Show("TextKeys.MainScene.MarchandWelcome");
    StartRoutine(LetSpeak(sceneShop->Find<ShuffleFXAmbScript>(kMerchant)));
    UIManager::uim->SetItemsAnimators();
  } else if (stationName == "Temple") {
    sceneTemple->SetActive(true);
    StartRoutine(LetSpeak(sceneTemple->Find<ShuffleFXAmbScript>(kPriestess)));
  } else if (stationName == "Panoramas") {
    scenePanoramas->SetActive(true);
  }
}

// Voices are silenced while their scenes are still active, and only then are the scenes switched
// off. The purchase scenes are included, so a caller that wants one open must activate it
// afterwards.
void CameraNewControlsScript::HideSceneStations() {
  const UIManager& ui = *UIManager::uim;
  Silence(sceneRelais->Find<ShuffleFXAmbScript>(CloseUpPaths::kCook));
  Silence(sceneShop->Find<ShuffleFXAmbScript>(CloseUpPaths::kMerchant));
  Silence(sceneTemple->Find<ShuffleFXAmbScript>(CloseUpPaths::kPriestess));
  for (const Ref<SceneObject>& scene : {sceneRelais, sceneRencontre, sceneShop, sceneTemple, scenePanoramas,
                                        ui.sceneLegendaryShop, ui.sceneCalligraphy, ui.sceneAmulet}) {
    if (scene) scene->SetActive(false);
  }
}

void CameraNewControlsScript::HideCloseUpViews() {
  HideCanvasCameraRelais();
  HideCanvasCameraTemple();
  HideCanvasCameraRencontre();
  HideCanvasCameraPanoramas();
  // Put back here so that the next encounter starts with its bubble showing.
  sceneRencontre->Find(CloseUpPaths::kEncounterBubble)->SetActive(true);
  // The board's own camera is not in the list: ShowBoard turns it on itself, while GoOnToPurchase
  // picks a purchase camera instead.
  for (const Ref<SceneObject>& view :
       {cameraRelais, cameraEchoppe, cameraTemple, cameraRencontre, cameraPanoramas, cameraLegendaryShop,
        cameraCalligraphy, cameraAmulets}) {
    if (view) DeactivateCamera(view);
  }
}

// Has no waits, which lets BeginVisit use it to cut an unfinished visit short. Close-up cameras go
// off before the board's camera comes on.
void CameraNewControlsScript::ShowBoard() {
  HideCloseUpViews();
  ShowCanvasMainCamera();
  ActivateCamera(Object());
  GameManager::gm->StartAmbianceGeneraleSound();
}

void CameraNewControlsScript::TransitionCameraWhite() {
  anim = Fade("Transition_Layer", true);
}

void CameraNewControlsScript::EndFade() {
  anim = Fade("Transition_Layer", false);
}

void CameraNewControlsScript::TransitionCameraBlack() {
  anim = Fade("Black_Background", true);
}

// Clears the animator flag alone; the collider on the same object is switched off separately, in
// EndVisit.
void CameraNewControlsScript::LiftBlackBackground() {
  anim = Fade("Black_Background", false);
}

void CameraNewControlsScript::ShowMiniMap() {
  UIManager::uim->map_Panel->Get<Animator>()->SetBool("isShow", true);
}

void CameraNewControlsScript::HideMiniMap() {
  UIManager::uim->map_Panel->Get<Animator>()->SetBool("isShow", false);
}

void CameraNewControlsScript::ShowCanvasMainCamera() {
  Switch(canvasMainCamera, true);
  // Showing the board thus closes whichever station or purchase scene was open.
  HideSceneStations();
}

// The match may end on a computer player's turn, while a human is looking at a panorama.
void CameraNewControlsScript::HideCanvasMainCamera() {
  // Must come first: it turns the covered canvases back on, and those may include the board's. In
  // the other order they would be visible again after this call.
  UncoverView();
  Switch(canvasMainCamera, false);
}

void CameraNewControlsScript::ShowCanvasCameraPanoramas() {
  Switch(canvasCameraPanoramas, true);
  for (const Ref<SceneObject>& canvas : canvasCameraPanoramas) {
    // A canvas without this panel is skipped. The panel starts hidden, and ShowAsFarAsPainted asks
    // the view to show the leave button later.
    const Ref<SceneObject> leave = canvas->TryFind("ButtonLeaveStation_Panel");
    if (leave) leave->Get<Animator>()->SetBool("isShow", false);
  }
}

void CameraNewControlsScript::HideCanvasCameraPanoramas() {
  Switch(canvasCameraPanoramas, false);
}

void CameraNewControlsScript::ShowCanvasCameraTemple() {
  Switch(canvasCameraTemple, true);
}

void CameraNewControlsScript::HideCanvasCameraTemple() {
  Switch(canvasCameraTemple, false);
}

void CameraNewControlsScript::ShowCanvasCameraRelais() {
  Switch(canvasCameraRelais, true);
}

void CameraNewControlsScript::HideCanvasCameraRelais() {
  Switch(canvasCameraRelais, false);
}

void CameraNewControlsScript::ShowCanvasCameraRencontre() {
  Switch(canvasCameraRencontre, true);
}

void CameraNewControlsScript::HideCanvasCameraRencontre() {
  Switch(canvasCameraRencontre, false);
}
