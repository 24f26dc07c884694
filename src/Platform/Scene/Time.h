#pragma once

// The clock of this thread's world, in seconds. Scaled time follows Scale; real time does not.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

float Delta();  // kFixedStep inside FixedUpdate
float RealDelta();
// This frame follows a stop of the process: what waited meanwhile, on the window or the line, is stale.
inline constexpr float kStoppedSeconds = 5;
bool FollowsAStop();
double Now();
double RealNow();
long FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace Time
