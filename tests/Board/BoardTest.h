#pragma once

#include "Check/Robot/Hand.h"
#include "Platform/Input/Input.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Support/MatchTest.h"

// A match, and a finger on its board.
class BoardTest : public MatchTest {
 protected:
  static CameraNewControlsScript& Board() { return *CameraNewControlsScript::ccs; }

  // Wherever the camera is looking.
  static void Tap(const Ref<SceneObject>& object, bool overInterface = false) {
    Gesture gesture{.pickedObject = object, .isOverInterface = overInterface};
    Service<Input>().simpleTap.Emit(gesture);
  }
  static void Tap(const Ref<StationClass>& station) { Tap(station->Object()); }
  static void TapTwice(const Ref<StationClass>& station) {
    Tap(station);
    Tap(station);
  }

  // The name of the one active child of the panel that begins with `prefix`; empty when there is none.
  static std::string Shown(const Ref<SceneObject>& panel, std::string_view prefix = {}) {
    std::string names;
    for (const Ref<SceneObject>& child : panel->Children()) {
      if (child->IsActiveInTree() && child->Name().starts_with(prefix)) names += child->Name();
    }
    return names;
  }

  Hand hand{*this};
};
