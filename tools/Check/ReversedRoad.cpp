#include "Check/ReversedRoad.h"

#include <memory>

#include "Scenes/Match/MatchScene.h"
#include "Scripts/_Game/GameManager.h"

namespace {

// It wakes after the match controller, which starts with the road forward, and before anything starts.
class TurnTheRoadAround : public Component {
 public:
  void Awake() override { GameManager::gm->isUlvoToTokyo = true; }
};

}  // namespace

void ReverseNextMatch(World& world) {
  world.RegisterScene("mainLocal", [pending = std::make_shared<bool>(true)](SceneObject& root) {
    BuildMatchScene(root);
    if (std::exchange(*pending, false)) root.AddChild("ReversedRoad").Add<TurnTheRoadAround>();
  });
}
