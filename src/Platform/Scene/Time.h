#pragma once

// The clock of this thread's world, in seconds. Scaled time follows Scale; real time does not.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

float Delta();  // kFixedStep inside FixedUpdate
float RealDelta();
double Now();
double RealNow();
long FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace Time
