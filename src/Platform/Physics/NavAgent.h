#pragma once

#include <deque>
#include <vector>

#include "Platform/Scene/SceneObject.h"

// The centre line that walkers follow while this component is live; points of the world.
class Walkway : public Component {
 public:
  explicit Walkway(std::vector<Vec3> line) : line_(std::move(line)) {}
  void OnEnable() override;
  void OnDisable() override;

  // Onto the line, along it, then straight to `goal`.
  std::deque<Vec3> Route(Vec3 from, Vec3 goal) const;

 private:
  std::vector<Vec3> line_;
};

// Walks its object to a destination, facing the way it goes, and ends exactly on it.
class NavAgent : public Component {
 public:
  void Update() override;

  void SetDestination(Vec3 destination);
  bool IsWalking() const { return !route_.empty(); }
  // Puts the object there and forgets the destination.
  void Warp(Vec3 position);

  float speed = 6;

 private:
  std::deque<Vec3> route_;
};
