/*
 * Runs tweens from a world service that advances them after each update. A public call packs its
 * change into a function that, when the tween begins, captures the starting value and returns the
 * function that applies each eased step. Stopping or replacing a tween only marks it as ended;
 * AfterUpdate skips marked tweens and removes them after its pass.
 */
#include "Platform/Animation/Tween.h"

#include <list>

#include "Platform/Scene/Service.h"
#include "Platform/Scene/Signal.h"
#include "Platform/Scene/Time.h"

namespace Tween {
namespace {

enum class Kind { Move, Scale, Rotate, Shake, Value };

using Apply = std::function<void(float eased)>;

struct Running {
  Ref<SceneObject> object;
  Kind kind;
  Options options;
  std::function<Apply()> begin;  // reads the starting value
  // Empty until the tween begins; Begin and Advance tell waiting tweens from started ones by this.
  Apply apply;
  float elapsed = 0;
  bool ended = false;
};

class Tweens : public WorldService {
 public:
  void Add(SceneObject& object, Kind kind, Options options, std::function<Apply()> begin) {
    Running& tween = running_.emplace_back(object, kind, std::move(options), std::move(begin));
    // Without a delay the starting value is read during the call itself, not at the next update.
    if (tween.options.delay <= 0) Begin(tween);
  }

  void EndWhere(const std::function<bool(const Running&)>& matches) {
    for (Running& tween : running_) tween.ended |= matches(tween);
  }

  void AfterUpdate() override {
    auto tween = running_.begin();
    // Callbacks may add tweens during the pass. The list keeps existing elements in place, and the
    // count taken beforehand leaves the new ones for the next frame.
    for (size_t left = running_.size(); left > 0; --left, ++tween) {
      if (!tween->ended && tween->object) RunGuarded(nullptr, [&] { Advance(*tween); });
    }
    running_.remove_if([](const Running& other) { return other.ended || !other.object; });
  }

 private:
  void Begin(Running& tween) {
    // Runs before apply is assigned, or the tween would match and end itself. Tweens still waiting
    // out their delay are spared.
    EndWhere([&](const Running& other) {
      return other.apply && other.object == tween.object && other.kind == tween.kind;
    });
    tween.apply = tween.begin();
  }

  void Advance(Running& tween) {
    tween.elapsed += Time::Delta();
    const float active = tween.elapsed - tween.options.delay;
    if (active < 0) return;
    if (!tween.apply) Begin(tween);
    const bool last = active >= tween.options.time;
    // Set before apply runs, so that a Stop called from the callback is not overwritten with
    // false.
    tween.ended = last;
    // A delay of 0.5 and a time of 2 give 0.5 at 1.5 seconds elapsed. A time of 0 counts as last
    // at once, so it never divides.
    tween.apply(Eased(tween.options.ease, last ? 1 : active / tween.options.time));
    if (last && tween.options.onComplete) tween.options.onComplete();
  }

  std::list<Running> running_;
};

}  // namespace

void MoveTo(SceneObject& object, Vec3 position, Options options) {
  // Read here because options is moved away in the call below.
  const bool local = options.local;
  Service<Tweens>().Add(object, Kind::Move, std::move(options), [=, &object]() -> Apply {
    const Vec3 from = local ? object.LocalPosition() : object.Position();
    const auto place = local ? &SceneObject::SetLocalPosition : &SceneObject::SetPosition;
    return [=, &object](float t) { (object.*place)(glm::mix(from, position, t)); };
  });
}

void ScaleTo(SceneObject& object, Vec3 scale, Options options) {
  Service<Tweens>().Add(object, Kind::Scale, std::move(options), [=, &object]() -> Apply {
    return
        [=, &object, from = object.LocalScale()](float t) { object.SetLocalScale(glm::mix(from, scale, t)); };
  });
}

void RotateTo(SceneObject& object, Vec3 eulerDegrees, Options options) {
  const bool local = options.local;
  Service<Tweens>().Add(object, Kind::Rotate, std::move(options), [=, &object]() -> Apply {
    const Quat from = local ? object.LocalRotation() : object.Rotation();
    const auto turn = local ? &SceneObject::SetLocalRotation : &SceneObject::SetRotation;
    return [=, &object](float t) { (object.*turn)(Slerp(from, Euler(eulerDegrees), t)); };
  });
}

void Shake(SceneObject& object, Vec3 amount, Options options) {
  // The caller's ease is overridden: the fade-out is already in the formula, whose offset is zero
  // at both ends, so the object finishes at rest.
  options.ease = Ease::Linear;
  Service<Tweens>().Add(object, Kind::Shake, std::move(options), [=, &object]() -> Apply {
    return [=, &object, rest = object.LocalPosition()](float t) {
      object.SetLocalPosition(rest + amount * (1 - t) * glm::sin(Vec3(47, 61, 53) * t));
    };
  });
}

void Value(SceneObject& owner, Vec3 from, Vec3 to, std::function<void(Vec3)> onUpdate, Options options) {
  // The owner sets the tween's lifetime, and a second Value beginning on the same owner ends the
  // first.
  Service<Tweens>().Add(owner, Kind::Value, std::move(options),
                        [=, onUpdate = std::move(onUpdate)]() -> Apply {
                          return [=](float t) { onUpdate(glm::mix(from, to, t)); };
                        });
}

void Stop(std::string_view name) {
  // Also ends tweens still in their delay. The value stays where it is and onComplete is not
  // called.
  Service<Tweens>().EndWhere([&](const Running& tween) { return tween.options.name == name; });
}

void Stop(const SceneObject& object) {
  Service<Tweens>().EndWhere([&](const Running& tween) { return tween.object.Pointer() == &object; });
}

}  // namespace Tween
