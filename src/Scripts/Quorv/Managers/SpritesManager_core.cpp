/*
 * Resolves sprite names to pictures through atlases, which are JSON resources loaded on first
 * request. GetSprite asks GetSpriteAtlas, which keeps what it loads in the shared LoadedAtlases
 * until UnloadUnusedAssets drops it. The component instance plays no part in the look-ups.
 */
#include "Scripts/Quorv/Managers/SpritesManager_core.h"

#include "Platform/Scene/Service.h"
#include "Scripts/Quorv/Managers/Resources.h"
#include "Scripts/Quorv/Managers/Singleton.h"

namespace Quorv::Managers {
namespace {

struct LoadedAtlases : WorldService {
  std::map<std::string, std::shared_ptr<const SpriteAtlas>> byName;
};

std::shared_ptr<const SpriteAtlas> LoadAtlas(const std::string& path) {
  const auto resource = LoadResource(path);
  if (!resource || !resource->is_object()) return nullptr;
  auto atlas = std::make_shared<SpriteAtlas>();
  for (const auto& [name, id] : resource->items()) {
    // Entries whose value is no text are skipped; the rest of the atlas still loads.
    if (id.is_string()) (*atlas)[name] = {id.get<std::string>()};
  }
  return atlas;
}

}  // namespace

void SpritesManager_core::Awake() {
  ClaimInstance(instance, *this);
}

// The manager's template would hold nothing but this component, as the atlases are looked up statically; so
// the copy is built as a plain object that carries it, and registers itself when it wakes.
Ref<SpritesManager_core> SpritesManager_core::CreateInstanceIfNeeded() {
  // MakeManager wakes the component at once, so Awake has already claimed the instance when this
  // assignment repeats it.
  if (!instance) instance = MakeManager<SpritesManager_core>("SpritesManager");
  return instance;
}

std::shared_ptr<const SpriteAtlas> SpritesManager_core::GetSpriteAtlas(const std::string& atlasName) {
  if (atlasName.empty()) return nullptr;
  // A reference into the map, so loading below fills the cache itself. An atlas that is not found
  // leaves a null entry, and the next call searches again.
  std::shared_ptr<const SpriteAtlas>& atlas = Service<LoadedAtlases>().byName[atlasName];
  // The first folder wins: "UI" is tried as "Atlases/UI", and as "Atlases/Maps/UI" only if that
  // gave nothing.
  for (const char* folder : {"Atlases/", "Atlases/Maps/"}) {
    if (!atlas) atlas = LoadAtlas(folder + atlasName);
  }
  return atlas;
}

Picture SpritesManager_core::GetSprite(const std::string& spriteName, const std::string& atlasName) {
  const auto atlas = spriteName.empty() ? nullptr : GetSpriteAtlas(atlasName);
  return atlas && atlas->contains(spriteName) ? atlas->at(spriteName) : Picture();
}

Picture SpritesManager_core::GetSpriteForRulebook(const std::string& spriteName) {
  const Picture shared = GetSpriteFromUIAtlas(spriteName);
  return shared ? shared : GetSprite(spriteName, RulebookSpecificAtlasName);
}

void SpritesManager_core::UnloadUnusedAssets() {
  // A count of 1 means that only the map holds the atlas; null entries count 0 and go too.
  // Pictures already handed out are copies and do not keep an atlas loaded.
  std::erase_if(Service<LoadedAtlases>().byName,
                [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace Quorv::Managers
