#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Service.h"
#include "Platform/Storage/Folders.h"

// A scene on its way in. Progress stops at 0.9 while activation is held.
struct SceneLoad {
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

// One running game: the scene tree, its clock and its services. A thread has at most one at a time,
// and everything else in the platform layer acts on that one.
class World {
 public:
  using SceneBuilder = std::function<void(SceneObject& root)>;

  World(Folders folders, uint64_t seed);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  const Folders& GetFolders() const;
  SceneObject& Root();

  void RegisterScene(std::string name, SceneBuilder builder);
  // Replaces the scene: at the end of the frame when one is running, else at once.
  void LoadScene(const std::string& name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  const std::string& SceneName() const;

  // Adds objects to the running scene; they wake when `builder` returns.
  void Build(const SceneBuilder& builder);

  // Runs one frame that took `realSeconds`.
  void Step(float realSeconds);

  struct State;

 private:
  std::unique_ptr<State> state_;
};
