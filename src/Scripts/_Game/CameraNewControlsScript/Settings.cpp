/*
 * Loads the player's camera speed and graphics choice when the scene starts, and applies changes
 * made in the settings. Start writes a default only where no value is stored, so the reads after
 * it find one. hdGraphics must be set before ApplyGraphics, which copies it to the four effects.
 */
#include "Platform/Render/Camera.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Controls.h"
#include "Scripts/PlayerPrefsScript.h"
#include "Scripts/_Game/CameraNewControlsScript.h"

void CameraNewControlsScript::Start() {
  if (!Prefs::Has("CameraSensitivity")) Prefs::SetFloat("CameraSensitivity", 0.5f);
  if (!Prefs::Has("EnhancedGraphics")) Prefs::SetInt("EnhancedGraphics", 1);
  speedSensitivity = Prefs::GetFloat("CameraSensitivity");
  hdGraphics = Prefs::GetInt("EnhancedGraphics") == 1;
  ApplyGraphics();
}

void CameraNewControlsScript::SetCameraSpeedSensitivity(const Ref<SceneObject>& slider) {
  // Stored at once, so the next Start reads the same speed back.
  speedSensitivity = slider->Get<Slider>()->value;
  Prefs::SetFloat("CameraSensitivity", speedSensitivity);
}

// The setter also marks the choice as the player's own, without which the next scene would reset it.
void CameraNewControlsScript::SetEnhancedGraphics() {
  hdGraphics = !hdGraphics;
  ApplyGraphics();
  if (hdGraphics) {
    PlayerPrefsScript::pps->Set_HDGraphics();
  } else {
    PlayerPrefsScript::pps->Reset_HDGraphics();
  }
}

void CameraNewControlsScript::ApplyGraphics() {
  Get<ColorGrading>()->SetEnabled(hdGraphics);
  Get<MotionBlur>()->SetEnabled(hdGraphics);
  Get<Bloom>()->SetEnabled(hdGraphics);
  depthOfField->SetEnabled(hdGraphics);
}
