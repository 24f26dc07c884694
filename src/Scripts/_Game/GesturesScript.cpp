/*
 * Confirms the move to a station that is double tapped, as long as the board takes station taps
 * and the tap is not on the interface. It listens only while the component is enabled.
 */
#include "Scripts/_Game/GesturesScript.h"

#include "Platform/Input/Input.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/CameraNewControlsScript.h"

void GesturesScript::OnEnable() {
  Service<Input>().doubleTap.Add(*this, &On_DoubleTap);
}

void GesturesScript::OnDisable() {
  Service<Input>().doubleTap.Remove(*this);
}

void GesturesScript::On_DoubleTap(const Gesture& gesture) {
  CameraNewControlsScript& board = *CameraNewControlsScript::ccs;
  const Ref<StationClass> station = CameraNewControlsScript::StationOf(gesture.pickedObject);
  if (station && !gesture.isOverInterface && board.TakesStationTaps()) board.ConfirmStation(station);
}
