/*
 * Rebuilds the whole pose every frame from the recorded rest pose, so nothing accumulates from one
 * frame to the next. Update puts the bones back at rest, moves each track's clock on, restores
 * opacities and then applies the front animation of each track. Tracks are queues: the front entry
 * plays and the one behind it waits for its turn.
 */
#include "Platform/Animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "Platform/Animation/Ease.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Time.h"

namespace {

// Needs at least one key. Times before the first key or after the last hold that key's value.
// Since upper_bound finds a key strictly later than the time, the division below cannot be by
// zero, even where two keys share a time.
float Sample(const std::vector<SkeletonAnimation::Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonAnimation::Key::time);
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  const auto& last = next[-1];
  return Lerp(last.value, next->value, Eased(Ease::InOutSine, (time - last.time) / (next->time - last.time)));
}

}  // namespace

void SkeletonAnimation::Define(std::string name, float duration, std::vector<Timeline> timelines) {
  for (const Timeline& timeline : timelines) {
    const Ref<SceneObject>& bone = timeline.bone;
    // A bone is recorded once; a later Define may come while it is animated, and that pose must
    // not become its rest.
    if (std::ranges::find(rest_, bone, &Rest::bone) != rest_.end()) continue;
    const Ref<Renderer> sprite = bone->TryGet<Renderer>();
    rest_.push_back({bone, bone->LocalPosition(), bone->LocalScale(), bone->LocalRotation(),
                     sprite ? sprite->color.a : 1});
  }
  animations_[std::move(name)] = {duration, std::move(timelines)};
}

void SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  // Erasing first restarts an animation that is already playing, and leaves the track empty if the
  // name is unknown.
  tracks_.erase(track);
  AddAnimation(track, name, loop);
}

void SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  // Checked before tracks_[track] creates a queue, so no track in the map is ever empty and
  // front() can be relied on.
  if (!animations_.contains(name)) return Log::Error("No animation \"{}\" on \"{}\"", name, Object().Path());
  tracks_[track].push_back({name, loop, delay});
}

std::string SkeletonAnimation::CurrentAnimation(int track) const {
  const auto found = tracks_.find(track);
  return found == tracks_.end() ? "" : found->second.front().name;
}

void SkeletonAnimation::Update() {
  for (const Rest& rest : rest_) {
    rest.bone->SetLocalPosition(rest.position);
    rest.bone->SetLocalRotation(rest.rotation);
    rest.bone->SetLocalScale(rest.scale);
  }
  for (auto& [index, track] : tracks_) Advance(track);
  // Sprites that only some animations fade go back to their rest opacity in the others.
  for (const auto& [name, animation] : animations_) {
    for (const Timeline& timeline : animation.timelines) {
      if (timeline.property != Property::Alpha) continue;
      timeline.bone->Get<Renderer>()->color.a = std::ranges::find(rest_, timeline.bone, &Rest::bone)->alpha;
    }
  }
  // The map runs in ascending track order, which lets higher tracks write last.
  for (const auto& [index, track] : tracks_) {
    for (const Timeline& timeline : animations_.at(track.front().name).timelines)
      Apply(timeline, track.front().time);
  }
}

void SkeletonAnimation::Advance(std::deque<Entry>& track) const {
  Entry& entry = track.front();
  const float duration = animations_.at(entry.name).duration;
  entry.time += Time::Delta();
  if (track.size() > 1) {
    // With a duration of 1 and a delay of 0.5 the next entry takes over at 1.5, starting from its
    // own time 0. A looping entry has wrapped its time while alone, so only its current round is
    // waited for.
    if (entry.time >= duration + track[1].delay) track.pop_front();
  } else if (entry.loop) {
    entry.time = std::fmod(entry.time, duration);
  }
}

void SkeletonAnimation::Apply(const Timeline& timeline, float time) const {
  SceneObject& bone = *timeline.bone;
  // The animated axis is computed from rest and the others are kept as they are. With a rest x of
  // 2, a value of 0.5 gives 2.5 whatever an earlier track wrote, while that track's y survives.
  const Rest& rest = *std::ranges::find(rest_, timeline.bone, &Rest::bone);
  const float value = Sample(timeline.keys, time);
  const Vec3 position = bone.LocalPosition();
  const Vec3 scale = bone.LocalScale();
  switch (timeline.property) {
    case Property::X:
      return bone.SetLocalPosition({rest.position.x + value, position.y, position.z});
    case Property::Y:
      return bone.SetLocalPosition({position.x, rest.position.y + value, position.z});
    case Property::Rotation:
      return bone.SetLocalRotation(rest.rotation * Euler(0, 0, value));
    case Property::ScaleX:
      return bone.SetLocalScale({rest.scale.x * value, scale.y, scale.z});
    case Property::ScaleY:
      return bone.SetLocalScale({scale.x, rest.scale.y * value, scale.z});
    case Property::Alpha:
      bone.Get<Renderer>()->color.a = value;
  }
}
