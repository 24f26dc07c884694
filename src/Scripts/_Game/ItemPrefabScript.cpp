/*
 * Hides a thrown reward on the first update after it is picked or its time runs out.
 */
#include "Scripts/_Game/ItemPrefabScript.h"

#include "Platform/Physics/Rigidbody.h"

void ItemPrefabScript::Awake() {
  rigidB = Get<Rigidbody>();
}

void ItemPrefabScript::Update() {
  if (std::exchange(isPicked, false)) Object().SetActive(false);
}

void ItemPrefabScript::PickIt() {
  StopAllRoutines();
  isPicked = true;
  rigidB->useGravity = false;
}

void ItemPrefabScript::StillNotPicked() {
  // Drops any earlier countdown, which would otherwise cut the new one short.
  StopAllRoutines();
  StartRoutine(PickWhenTimeIsUp());
}

Routine ItemPrefabScript::PickWhenTimeIsUp() {
  co_await Seconds(timeBeforeNotPicked);
  PickIt();
}
