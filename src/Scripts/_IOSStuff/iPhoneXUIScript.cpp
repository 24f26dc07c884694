/*
 * Saves the starting scale and anchor in Awake and works from them at each refresh, so repeated
 * calls never add the offset twice.
 */
#include "Scripts/_IOSStuff/iPhoneXUIScript.h"

#include "Platform/Scene/Device.h"
#include "Platform/Ui/Canvas.h"

void iPhoneXUIScript::Awake() {
  saveOldScale = Object().LocalScale();
  saveOldAnchor = Get<RectTransform>()->anchoredPosition;
}

void iPhoneXUIScript::RefreshInterfaceWithResolution() {
  const bool wide = Service<Device>().Aspect() > 16.f / 9.f;
  Object().SetLocalScale(wide ? Vec3(scaleFactor) : saveOldScale);
  if (!offsetPosition) return;
  Get<RectTransform>()->anchoredPosition = saveOldAnchor + (wide ? Vec2(offsetXvalue, offsetYvalue) : Vec2());
}
