#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Render/Picture.h"
#include "Platform/Scene/SceneObject.h"

namespace Quorv::Managers {

// A resource that gives the id of a picture for each of its sprite names.
using SpriteAtlas = std::map<std::string, Picture>;

// Looks sprites up by name. The look-ups need no instance, and give an empty picture for what they do not
// find.
class SpritesManager_core : public Component {
 public:
  static constexpr auto UIAtlasName = "UI";
  static constexpr auto GameplayAtlasName = "Gameplay";
  static constexpr auto RulebookSpecificAtlasName = "Rulebook";
  static constexpr auto CrosspromotionAtlasName = "CrossPromotion";
  static constexpr auto PopupsOnlyAtlasName = "Popups Only";
  static constexpr auto GamepadButtonIconsAtlasName = "Gamepad Button Icons";

  void Awake() override;

  // It goes with its scene.
  static Ref<SpritesManager_core> Instance() { return CreateInstanceIfNeeded(); }
  static Ref<SpritesManager_core> CreateInstanceIfNeeded();

  static std::shared_ptr<const SpriteAtlas> GetSpriteAtlas(const std::string& atlasName);
  static Picture GetSprite(const std::string& spriteName, const std::string& atlasName);
  static Picture GetSpriteFromUIAtlas(const std::string& spriteName) {
    return GetSprite(spriteName, UIAtlasName);
  }
  static Picture GetSpriteForRulebook(const std::string& spriteName);
  static Picture GetSpriteForGamepadButtonIcon(const std::string& spriteName) {
    return GetSprite(spriteName, GamepadButtonIconsAtlasName);
  }
  static Picture GetAchievementSprite(const std::string& /*achievementId*/, bool /*locked*/ = false) {
    return {};
  }
  // Forgets the atlases that nobody holds.
  static void UnloadUnusedAssets();

 private:
  static inline thread_local Ref<SpritesManager_core> instance;
};

}  // namespace Quorv::Managers
