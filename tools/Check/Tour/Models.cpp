/*
 * Lays out the game's models on sheets: travellers, stations, dishes, souvenirs and treasures.
 * ShowSheet builds a scene with an orthographic camera, leaves it to a callback to fill each
 * stand, and takes one picture. The number of models comes from the model lists themselves, so a
 * new entry gets its place without a change here.
 */
#include "Scenes/Models/Models.h"

#include "Check/Tour.h"
#include "Check/Tour/Chapters.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Models/Items/Items.h"
#include "Scenes/Models/Stations/Buildings.h"
#include "Scenes/Models/Travellers/Figure.h"

namespace {

// Shows `count` models in rows, each built by `build` on a stand of its own.
void ShowSheet(Tour& tour, std::string_view name, size_t count, size_t columns, Vec2 cell, float pitch,
               const std::function<void(SceneObject&, size_t)>& build) {
  // Rounds up, so that a last row that is not full still counts: 13 models in 6 columns make (13 +
  // 5) / 6 = 3 rows.
  const size_t rows = (count + columns - 1) / columns;
  // The builder refers to this call's arguments, so the scene may be loaded only before ShowSheet
  // returns. The next sheet registers the name again.
  tour.GetWorld().RegisterScene("sheet", [&](SceneObject& root) {
    SceneObject& eye = root.AddChild("Camera");
    // Turned before the stands are placed, because their places are computed through this
    // transform.
    eye.SetLocalRotation(Euler(pitch, 0, 0));
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = cell.y * float(rows) / 2;
    for (size_t i = 0; i < count; ++i) {
      const size_t row = i / columns;
      // Counted in cells from the middle of the view. With 6 columns x runs from -2.5 to 2.5; with
      // 3 rows y is 0.7, -0.3 and -1.3, which puts each stand 0.2 of a cell above the lower edge
      // of its row.
      const Vec2 place(float(i % columns) - float(columns - 1) / 2, float(rows) / 2 - float(row) - 0.8f);
      build(root.AddChild("Stand", eye.TransformPoint({place * cell, 20 + cell.y * float(row) * -0.3f})), i);
    }
  });
  tour.GetWorld().LoadScene("sheet");
  tour.Shot(name, 2);
}

void ShowItems(Tour& tour, std::string_view name, std::span<const ItemModel> items, size_t columns) {
  ShowSheet(tour, name, items.size(), columns, {1.2f, 1.4f}, 30,
            [&](SceneObject& stand, size_t i) { Models::Item(items[i].slug).build(stand); });
}

}  // namespace

void TourModels(Tour& tour) {
  ShowSheet(tour, "travellers", AllFigures().size(), 6, {2.3f, 2.7f}, 18, [](SceneObject& stand, size_t i) {
    Models::Traveller(AllFigures()[i].name).build(stand);
    stand.SetLocalRotation(Euler(0, 200, 0));
    const SceneObject& model = stand.TryFind("QUILLON") ? *stand.Find("QUILLON") : stand;
    model.Find<MeshRenderer>("MESH/MESHRENDERER")->color = Palette::kPlayers[i % Palette::kPlayers.size()];
  });
  ShowSheet(tour, "stations", AllBuildings().size(), 5, {6.2f, 8.8f}, 28, [](SceneObject& stand, size_t i) {
    Models::AddStationScenery(stand, AllBuildings()[i].kind, 0);
    Models::AddSlotMarker(stand.AddChild("Place"), AllBuildings()[i].kind);
    for (const auto& animator : stand.GetAllInTree<Animator>()) {
      for (const char* parameter : {"isPainted", "isSinge", "isShow"}) animator->SetBool(parameter, true);
    }
  });
  ShowItems(tour, "dishes", DishModels(), 6);
  ShowItems(tour, "souvenirs", SouvenirModels(), 7);
  ShowItems(tour, "treasures", TreasureModels(), 5);
}
