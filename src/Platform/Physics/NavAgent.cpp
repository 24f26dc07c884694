/*
 * Walks an object along a queue of points at a set speed. SetDestination fills the queue from the
 * last live walkway, or with the destination alone when there is none, and Update consumes it from
 * the front.
 */
#include "Platform/Physics/NavAgent.h"

#include <algorithm>

#include "Platform/Scene/Service.h"
#include "Platform/Scene/Time.h"

namespace {

// Joining the line this far on, and leaving it this early, rounds the corners off.
constexpr float kShortcut = 1.5f;
constexpr float kTurnRate = 12;

}  // namespace

void Walkway::OnEnable() {
  LiveSet<Walkway>::Enter(*this);
}

void Walkway::OnDisable() {
  LiveSet<Walkway>::Leave(*this);
}

std::deque<Vec3> Walkway::Route(Vec3 from, Vec3 goal) const {
  const auto nearest = [&](Vec3 point) {
    return std::ranges::min_element(line_, {}, [&](Vec3 other) { return glm::distance(point, other); });
  };
  const auto first = nearest(from);
  const auto last = nearest(goal);
  const int step = first < last ? 1 : -1;
  std::deque<Vec3> route;
  for (auto point = first; point != last; point += step) {
    // Drops points near where the walker joins and leaves the line. With points 1 apart from 0 to
    // 5, just 2 and 3 remain before the goal.
    const bool inside =
        glm::distance(*point, *first) >= kShortcut && glm::distance(*point, *last) >= kShortcut;
    if (inside) route.push_back(*point);
  }
  route.push_back(goal);
  return route;
}

void NavAgent::SetDestination(Vec3 destination) {
  const auto& walkways = LiveSet<Walkway>::All();
  route_ =
      walkways.empty() ? std::deque{destination} : walkways.back()->Route(Object().Position(), destination);
}

void NavAgent::Warp(Vec3 position) {
  route_.clear();
  Object().SetPosition(position);
}

void NavAgent::Update() {
  if (route_.empty()) return;
  const Vec3 start = Object().Position();
  Vec3 position = start;
  // What is left of the stride after reaching a point goes toward the next, so corners cost no
  // speed: a stride of 3 over a gap of 2 goes 1 further.
  for (float stride = speed * Time::Delta(); stride > 0 && !route_.empty();) {
    const float gap = glm::distance(position, route_.front());
    position = MoveTowards(position, route_.front(), stride);
    if (gap <= stride) route_.pop_front();
    stride -= gap;
  }
  Object().SetPosition(position);
  // Height is ignored, so slopes don't tilt the walker, and a purely vertical move keeps its
  // facing.
  const Vec3 heading = (position - start) * Vec3(1, 0, 1);
  if (glm::length(heading) < 1e-4f) return;
  Object().SetRotation(Slerp(Object().Rotation(), LookRotation(heading), kTurnRate * Time::Delta()));
}
