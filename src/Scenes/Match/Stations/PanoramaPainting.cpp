/*
 * Paints one more part of a print each time the animator's level changes. Update fits the markers
 * to the screen, notices a new level, then drives brush, paint and view from one clock until
 * Finish stops it.
 */
#include "Scenes/Match/Stations/PanoramaPainting.h"

#include <cmath>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scripts/_Game/CameraPanoramaScript.h"

namespace {

constexpr float kPause = 0.6f;  // while the white layer lifts
constexpr float kPaintingSeconds = 1.6f;
constexpr int kStrokes = 4;
constexpr float kRaggedEdge = 0.12f;  // of a part's width
constexpr float kFollowRate = 4;
constexpr float kMargin = 60;  // beside the print, at either end of a drag

}  // namespace

void PanoramaPainting::OnEnable() {
  // No clamped level equals -1, so the next Update starts afresh even if the level is unchanged.
  level_ = -1;
  FitToScreen();
}

void PanoramaPainting::Update() {
  FitToScreen();
  // Comes after FitToScreen, which has just moved the markers.
  view->SetCameraLimit();
  const int level = std::clamp(Get<Animator>()->GetInteger("indicePanorama"), 0, parts);
  if (std::exchange(level_, level) != level) {
    elapsed_ = 0;
    strokesHeard_ = 0;
    finished_ = false;
  }
  if (finished_) return;
  elapsed_ += Time::Delta();
  // Level 0 is done at once: (0 - 1 + 1) / parts leaves nothing painted.
  const float progress = level == 0 ? 1 : Clamp01((elapsed_ - kPause) / kPaintingSeconds);
  Paint(progress);
  if (level > 0) FollowBrush();
  if (progress == 1) Finish();
}

void PanoramaPainting::OnDisable() {
  if (dragHint) dragHint->SetActive(false);
}

void PanoramaPainting::FitToScreen() const {
  // If print and margins take 1176 units and the screen shows 1000, 176 are hidden and the markers
  // stand 88 to either side.
  const float hidden =
      std::max(width + 2 * kMargin - Service<Device>().Aspect() * Canvas::kReferenceSize.y, 0.f);
  const Vec3 reach = kRight * hidden / 2.f * Stage::Unit(Stage::kTableDepth);
  start->SetLocalPosition(-reach);
  stop->SetLocalPosition(reach);
  dragHint->SetActive(hidden > kMargin);
}

void PanoramaPainting::Paint(float progress) {
  // Halfway through part 2 of 4 this is (2 - 1 + 0.5) / 4 = 0.375 of the print.
  const float painted = (float(level_) - 1 + Eased(Ease::InOutSine, progress)) / float(parts);
  paint->shownSpan = {0, painted};
  paint->brushEdge = painted < 1 ? kRaggedEdge / float(parts) : 0;

  const float sweep = std::cos(progress * kStrokes * glm::pi<float>());
  brush->SetActive(progress > 0 && progress < 1);
  brush->SetLocalPosition({Vec2(painted - 0.5f, 0.36f * sweep) * paint->size, 0});
  brush->SetLocalRotation(Euler(0, 0, -25 + 14 * sweep));
  // With four strokes, sounds fall due at progress 0, 0.25, 0.5 and 0.75.
  if (!brush->IsActive() || float(strokesHeard_) > progress * kStrokes) return;
  ++strokesHeard_;
  Get<RandomSoundScript>()->PlaySound();
}

void PanoramaPainting::FollowBrush() const {
  Vec3 position = view->Object().Position();
  // The gallery is turned half round, so the start marker has the greater x.
  const float goal = std::clamp(brush->Position().x, view->posStopX, view->posStartX);
  position.x = Lerp(position.x, goal, kFollowRate * Time::Delta());
  view->Object().SetPosition(position);
}

void PanoramaPainting::Finish() {
  finished_ = true;
  if (level_ < parts) return;
  celebration->Play();
  Get<AudioSource>()->Play();
}
