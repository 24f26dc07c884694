/*
 * Colours the stretch of road between the current day's two inns by setting the alpha of the
 * sheets handed to Cover, where 0 is painted and 1 is bare. Update moves span_ toward TodaysSpan,
 * and Paint turns the span into alphas through BarenessAt.
 */
#include "Scripts/_Scenery/DayWashScript.h"

#include "Platform/Scene/Time.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

constexpr float kBeyondInn = 8;    // so that a view of the inn is still mostly in colour
constexpr float kBeyondRoad = 70;  // out of sight at the road's two ends
constexpr float kEdgeWidth = 13;
constexpr float kSpeed = 60;

}  // namespace

void DayWashScript::Start() {
  span_ = TodaysSpan();
  for (Sheet& sheet : sheets_) Paint(sheet);
}

void DayWashScript::Update() {
  const Vec2 goal = TodaysSpan();
  if (span_ == goal) return;
  const float step = kSpeed * Time::Delta();
  const Vec2 moved(MoveTowards(span_.x, goal.x, step), MoveTowards(span_.y, goal.y, step));
  // Before the launch the span jumps to its goal, so no wash is seen travelling.
  span_ = GameManager::gm->gameLaunched ? moved : goal;
  for (Sheet& sheet : sheets_) {
    // Sheets out of sight are skipped on the way but painted at the goal, since Update returns
    // early from then on.
    if (span_ == goal || sheet.mesh->IsVisible()) Paint(sheet);
  }
}

Vec2 DayWashScript::TodaysSpan() const {
  const int day = std::clamp(PlayerManager::pmscript->idJourney, 1, 4);
  // In reverse, day 1 is region 3, between inns[3] and inns[4].
  const auto region = size_t(GameManager::gm->isUlvoToTokyo ? 4 - day : day - 1);
  return {inns[region] - (region == 0 ? kBeyondRoad : kBeyondInn),
          inns[region + 1] + (region == 3 ? kBeyondRoad : kBeyondInn)};
}

float DayWashScript::BarenessAt(float x) const {
  // Inside the span this is 0; 6.5 beyond an edge it is 0.5, and from 13 on it is 1.
  return Clamp01(std::max(span_.x - x, x - span_.y) / kEdgeWidth);
}

void DayWashScript::Paint(Sheet& sheet) const {
  const Mesh& mesh = *sheet.mesh->GetMesh();
  const Vec2 bareness(BarenessAt(mesh.bounds.min.x), BarenessAt(mesh.bounds.max.x));
  if (std::exchange(sheet.bareness, bareness) == bareness) return;
  if (bareness.x == bareness.y) {
    sheet.mesh->SetMesh(sheet.mesh->GetMesh());  // lets go of its own colours
    return sheet.mesh->SetAlpha(bareness.x);
  }
  std::vector<Color> colors = mesh.colors;
  for (size_t i = 0; i < colors.size(); ++i) colors[i].a = BarenessAt(mesh.positions[i].x);
  sheet.mesh->SetColors(std::move(colors));
}
