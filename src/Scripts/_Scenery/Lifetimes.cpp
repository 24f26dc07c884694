/*
 * Destroys objects once their particles have died or a set time has passed, and makes a puff at a
 * farm's named child.
 */
#include "Scripts/_Scenery/Lifetimes.h"

#include "Platform/Render/ParticleSystem.h"

void ParticlesAutoDestructionScript::Start() {
  ps = Get<ParticleSystem>();
}

void ParticlesAutoDestructionScript::Update() {
  if (!ps->IsAlive()) Object().Destroy();
}

Routine AutoDestroyFeedbacksScript::DestroyLater() {
  co_await Seconds(time);
  Object().Destroy();
}

void DecorationScript::PopPuff() const {
  Instantiate(puff, Object().Find("ad_ferme")->Position());
}
