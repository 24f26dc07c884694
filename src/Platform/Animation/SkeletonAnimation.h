#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"

// Keyframed animation of a cut-out figure whose bones are scene objects that carry sprites.
class SkeletonAnimation : public Component {
 public:
  // X, Y and Rotation add to the bone's rest pose, the scales multiply it, Alpha is its sprite's opacity.
  enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha };

  struct Key {
    float time;
    float value;
  };

  struct Timeline {
    Ref<SceneObject> bone;
    Property property;
    std::vector<Key> keys;  // in time order, eased between
  };

  void Update() override;

  // The pose the bones have when first named here is their rest pose.
  void Define(std::string name, float duration, std::vector<Timeline> timelines);

  // A later track overrides an earlier one where both move the same property.
  void SetAnimation(int track, const std::string& name, bool loop);
  // Queues it after the track's last animation, or after the current round of a looping one.
  void AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  std::string CurrentAnimation(int track) const;

 private:
  struct Animation {
    float duration;
    std::vector<Timeline> timelines;
  };

  struct Entry {
    std::string name;
    bool loop;
    float delay;
    float time = 0;
  };

  struct Rest {
    Ref<SceneObject> bone;
    Vec3 position, scale;
    Quat rotation;
    float alpha;
  };

  void Advance(std::deque<Entry>& track) const;
  void Apply(const Timeline& timeline, float time) const;

  std::map<std::string, Animation> animations_;
  std::map<int, std::deque<Entry>> tracks_;
  std::vector<Rest> rest_;
};
