/*
 * Builds two pools of reward items under the match root and gives each to its own
 * ItemsGeneratorScript along with the force and angles it launches with. The items are built once
 * and left inactive, so a generator has its whole stock ready in `items`. Coins and bundles differ
 * only in model, sound and how strongly they tumble.
 */
#include <fmt/format.h>

#include "Audio/Scripts/RandomSoundScript.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Models/MeshBuilder.h"
#include "Scenes/Models/Models.h"
#include "Scripts/_Game/ItemPrefabScript.h"
#include "Scripts/_Game/ItemsGeneratorScript.h"

namespace {

constexpr int kPoolSize = 3;  // a farm's coins, and the best hot spring's points
constexpr float kLifetime = 2.4f;
constexpr float kSize = 0.75f;

SceneObject& AddItem(SceneObject& pool, int number, const char* model, const char* sound) {
  SceneObject& item = pool.AddChild(fmt::format("Item{}", number));
  item.tag = "Item";
  item.Add<SphereCollider>(kSize * 0.7f);
  item.Add<Rigidbody>().floorHeight = kSize / 2;
  item.Add<ItemPrefabScript>().timeBeforeNotPicked = kLifetime;
  auto& source = item.Add<AudioSource>();
  // The number picks the clip as well as the name, "fx/coin-1" to "fx/coin-3", so a larger pool
  // needs more clips.
  source.clip = {fmt::format("{}-{}", sound, number)};
  source.playOnAwake = true;

  const MeshPtr mesh = Models::ItemMesh(model);
  SceneObject& body = item.AddChild("Body");
  // Shifting the mesh by its own centre makes the body scale about its middle.
  AddModel(body, "Mesh", mesh, -mesh->bounds.Center());
  // The item grows over the first tenth of its life and shrinks over the last: t = 0.05 gives half
  // of kSize, t = 0.5 is clamped to full size. The floor of 0.001 keeps the scale from reaching
  // zero.
  body.Add<Animator>().Intro(kLifetime, [&body](float t) {
    body.SetLocalScale(kSize * std::clamp(10 * std::min(t, 1 - t), 0.001f, 1.f));
  });
  item.SetActive(false);
  return item;
}

void AddGenerator(SceneObject& root, const std::string& name, const char* model, const char* sound,
                  float tumble) {
  auto& generator = root.AddChild(name).Add<ItemsGeneratorScript>();
  SceneObject& pool = root.AddChild(name + "_Pool");
  for (int number = 1; number <= kPoolSize; ++number)
    generator.items.emplace_back(AddItem(pool, number, model, sound));
  generator.force = {0, 6.6f, -2.6f};
  generator.forceAtPositionRotation = Vec3(2, 0, 1) * tumble;
  generator.angle = 7;
  generator.angleMin = 3;
}

}  // namespace

void BuildRewardGenerators(MatchScene& scene) {
  AddGenerator(scene.root, "CoinGenerator", "coin", "fx/coin", 1);
  AddGenerator(scene.root, "FuroshikiGenerator", "bundle", "fx/bubble", 0.08f);
}
