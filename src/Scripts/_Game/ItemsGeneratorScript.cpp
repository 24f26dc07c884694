/*
 * Throws a burst of pooled items, one after another, with a random lean and a push. A burst starts
 * either from ShootItems, which first moves the generator to the building, or from the fired flag,
 * which uses its present place and waits for nobody.
 */
#include "Scripts/_Game/ItemsGeneratorScript.h"

#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Random.h"
#include "Platform/Scene/Routine.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/Class/StationClass.h"
#include "Scripts/_Game/ItemPrefabScript.h"
#include "Scripts/_Game/UIManager.h"

void ItemsGeneratorScript::Update() {
  if (std::exchange(fired, false)) StartRoutine(ThrowItems({}));
}

void ItemsGeneratorScript::ShootItems(int howmany) {
  howManyItemsToPop = howmany;
  Object().SetPosition(UIManager::uim->currentPlayer->stationActuelle->Object().Find("Batiment")->Position());
  StartRoutine(ThrowItems(UIManager::uim->currentPlayer));
}

Routine ItemsGeneratorScript::ThrowItems(Ref<PlayerClass> receiver) {
  // The rewards come out once the traveller stands before the building, in the camera's close view.
  co_await Until([receiver] { return !receiver || !receiver->isMoving; });
  // A burst cannot exceed the pool: 8 asked from 5 items throws 5.
  for (int i = 0; i < howManyItemsToPop && i < std::ssize(items); ++i) {
    Throw(*items[i]);
    co_await Seconds(timeBetweenItems);
  }
}

void ItemsGeneratorScript::Throw(SceneObject& item) const {
  const Vec3 lean{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
  item.SetActive(true);
  item.SetPosition(Object().Position());
  // With angle 10 and angleMin 5, each axis leans between -15 and 15.
  item.SetRotation(Euler(lean * (angle + angleMin)));

  Rigidbody& body = *item.Get<Rigidbody>();
  body.useGravity = true;
  // A reused item would otherwise keep the speed and spin of its last flight.
  body.velocity = body.angularVelocity = {};
  body.AddRelativeImpulse(force);
  body.AddForceAtPosition(force, Object().Position() + forceAtPositionRotation);
  item.Get<ItemPrefabScript>()->StillNotPicked();
}
