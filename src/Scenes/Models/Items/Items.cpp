/*
 * Finds an item's drawing function by slug and turns it into a mesh or prefab, and holds the small
 * ornaments that items share. The tables are searched in the order dishes, souvenirs, treasures.
 */
#include "Scenes/Models/Items/Items.h"

#include "Platform/Core/Log.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Models/Models.h"

using namespace Palette;

void DrawLeaf(MeshBuilder m, float length) {
  m = m.Scaled(length);
  m.Pitch(90)
      .Ink(kPine, kRice)
      .Slab({{-0.5f, 0}, {-0.25f, 0.2f}, {0.15f, 0.22f}, {0.5f, 0}, {0.15f, -0.22f}, {-0.25f, -0.2f}}, 0.02f);
  m.Ink(kDeepPine).Rod({-0.55f, 0.01f, 0}, {0.35f, 0.01f, 0}, 0.012f, 3);
}

void DrawBlossom(MeshBuilder m, float radius, Color petals) {
  for (auto petal : m.Up(0.004f).Around(5, radius * 0.6f)) petal.Ink(petals).Disc(radius * 0.42f, 6);
  // Half a step above the petals, so the centre is not lost in their plane.
  m.Up(0.008f).Ink(kGold).Disc(radius * 0.28f, 6);
}

MeshBuilder Upright(MeshBuilder m) {
  return m.Pitch(-90);
}

MeshPtr Models::ItemMesh(std::string_view slug, bool secondServing) {
  for (const auto models : {DishModels(), SouvenirModels(), TreasureModels()}) {
    const auto found = std::ranges::find(models, slug, &ItemModel::slug);
    if (found == models.end()) continue;
    // The second serving has its own mesh name, so the two are kept apart. Items without one fall
    // through to the first drawing.
    if (secondServing && found->second) return DrawnMesh(fmt::format("item/{}/second", slug), found->second);
    return DrawnMesh(fmt::format("item/{}", slug), found->draw);
  }
  Log::Error("No item model is called \"{}\"", slug);
  // The slug "bundle" must stay in a table, or this call would repeat without end.
  return ItemMesh("bundle");
}

Prefab Models::Item(std::string_view slug) {
  return {std::string(slug),
          [slug = std::string(slug)](SceneObject& item) { item.Add<MeshRenderer>(ItemMesh(slug)); }};
}
