#pragma once

#include <vector>

#include "Platform/Scene/SceneObject.h"

class PlayerClass;

// Throws pooled rewards out of a station's building. They only show what the station has already booked.
class ItemsGeneratorScript : public Component {
 public:
  void Update() override;

  // From the building of the current player's station.
  void ShootItems(int howmany);

  std::vector<Ref<SceneObject>> items;
  int howManyItemsToPop = 0;
  float timeBetweenItems = 0.25f;
  Vec3 force{}, forceAtPositionRotation{};
  float angle = 0, angleMin = 0;
  bool fired = false;  // starts a burst from where the generator stands

 private:
  Routine ThrowItems(Ref<PlayerClass> receiver);  // none: at once
  void Throw(SceneObject& item) const;
};
