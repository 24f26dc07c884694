#include "Scripts/_Scenery/InteractiveChildrenItemScript.h"

#include "Platform/Scene/Time.h"

namespace {

// The timer runs on the parent, which may outlive the child.
Routine EndFade(Ref<InteractiveChildrenItemScript> child, float time) {
  co_await Seconds(time);
  if (child) child->paintColor = child->paintWhite = false;
}

}  // namespace

void InteractiveChildrenItemScript::Update() {
  if (paintColor == paintWhite || !renderer_) return;
  renderer_->FadeAlpha(paintWhite ? 1 : 0, fadeWhiteSpeed * Time::Delta());
}

Routine InteractiveChildrenItemScript::ToSetColor(float time) {
  return EndFade(this, time);
}
