/*
 * Loops an idle animation until the timed routine clears the shared flag; Update then sets it
 * again, restarts the timer and queues one talk before idling.
 */
#include "SceneTests/TestAnimation.h"

void TestAnimation::Start() {
  isTalking = true;
  StartRoutine(IsTalkingTooMuch());
  skeletonAnimation = Get<SkeletonAnimation>();
  skeletonAnimation->SetAnimation(0, "idle", true);
}

void TestAnimation::Update() {
  if (std::exchange(isTalking, true)) return;
  StartRoutine(IsTalkingTooMuch());
  skeletonAnimation->SetAnimation(0, "idle_talk", false);
  skeletonAnimation->AddAnimation(0, "idle", true);
}

Routine TestAnimation::IsTalkingTooMuch() {
  co_await Seconds(time);
  isTalking = false;
}
