/*
 * Works out the bounds of meshes and keeps one shared copy of each by key.
 */
#include "Platform/Render/Mesh.h"

#include <mutex>
#include <unordered_map>

void Mesh::RecalculateBounds() {
  // Starts at a vertex, so that the origin isn't drawn into the bounds of a mesh away from it.
  bounds = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
  for (const Vec3& position : positions) {
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
  }
}

MeshPtr SharedMesh(const std::string& key, const std::function<Mesh()>& make) {
  static std::recursive_mutex mutex;  // one mesh may be made from others
  static std::unordered_map<std::string, MeshPtr> meshes;
  const std::scoped_lock lock(mutex);
  if (const auto known = meshes.find(key); known != meshes.end()) return known->second;
  auto mesh = std::make_shared<Mesh>(make());
  mesh->RecalculateBounds();
  // Stored only once made, so a `make` that throws leaves no entry.
  return meshes[key] = std::move(mesh);
}
