#pragma once

#include <array>
#include <vector>

#include "Platform/Render/Renderer.h"

// Keeps the countryside of the current day in colour and the rest as pale paper. When the day changes,
// the two wet edges of the wash travel along the road to their new places.
class DayWashScript : public Component {
 public:
  void Start() override;
  void Update() override;

  // The mesh's own space must be the world's.
  void Cover(MeshRenderer& mesh) { sheets_.push_back({mesh}); }

  std::array<float, 5> inns{};  // the x of each, west to east

 private:
  struct Sheet {
    Ref<MeshRenderer> mesh;
    Vec2 bareness{-1, -1};  // at its west and east ends, as last painted
  };

  Vec2 TodaysSpan() const;
  float BarenessAt(float x) const;
  void Paint(Sheet& sheet) const;

  std::vector<Sheet> sheets_;
  Vec2 span_;  // of x, fully painted
};
