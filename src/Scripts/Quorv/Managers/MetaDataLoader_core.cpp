/*
 * Loads the game's metadata from a resource once and shares it through a world service.
 */
#include "Scripts/Quorv/Managers/MetaDataLoader_core.h"

#include "Platform/Core/Log.h"
#include "Platform/Scene/Service.h"
#include "Scripts/Quorv/Managers/Resources.h"

namespace Quorv::Managers {
namespace {

struct LoadedMetaData : WorldService {
  std::optional<ScriptableMetaData> metaDataCache;
};

std::optional<ScriptableMetaData> Load() {
  const auto resource = LoadResource(MetaDataLoader_core::metaPath);
  ScriptableMetaData data;
  // The order matters: the resource must exist and be an object before its field is read.
  if (!resource || !resource->is_object() || !ReadField(*resource, "gameTitle", data.gameTitle))
    return std::nullopt;
  return data;
}

}  // namespace

const ScriptableMetaData* MetaDataLoader_core::MetaData() {
  std::optional<ScriptableMetaData>& cache = Service<LoadedMetaData>().metaDataCache;
  // A failed load leaves the cache empty, so the next call tries and logs again. After a success
  // the cache is not reassigned, so returned pointers keep their target.
  if (!cache) cache = Load();
  if (!cache) Log::Error("Plik konfiuguracyjny MetaData nie istnieje");
  return cache ? &*cache : nullptr;
}

std::string MetaDataLoader_core::GameTitle() {
  const ScriptableMetaData* data = MetaData();
  return data ? data->GameTitle() : "";
}

}  // namespace Quorv::Managers
