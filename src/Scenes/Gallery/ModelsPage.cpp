#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Renderer.h"
#include "Scenes/Gallery/Gallery.h"
#include "Scenes/Models/Kit.h"
#include "Scenes/Models/Models.h"

namespace {

constexpr float kTableRadius = 2.1f;
// What the camera sees above the table, where a model stands tall.
constexpr float kHeadroom = 3.2f;

std::string Capitalised(std::string word) {
  word[0] = char(std::toupper(word[0]));
  return word;
}

void BuildTraveller(SceneObject& model, std::string name) {
  Models::Traveller(Capitalised(name)).build(model);
  model.SetLocalRotation(Euler(0, 180, 0));
}

// As on a station of the day: its colours wash in.
void BuildStation(SceneObject& model, std::string kind) {
  Models::AddStationScenery(model, kind, 1);
  for (const Ref<Animator>& animator : model.GetAllInTree<Animator>()) animator->SetBool("isPainted", true);
  if (const Ref<SceneObject> halo = model.TryFind("halo")) halo->SetActive(false);  // the road's, not its own
}

void BuildItem(SceneObject& model, std::string slug) {
  Models::Item(slug).build(model);
}

// The extent of `measured` in the space of the model's parent.
Bounds ExtentOf(const SceneObject& model, SceneObject& measured) {
  const Mat4 toParent = glm::inverse(model.Parent()->Matrix());
  std::optional<Bounds> extent;
  for (const Ref<MeshRenderer>& part : measured.GetAllInTree<MeshRenderer>()) {
    const Bounds bounds = part->GetMesh()->bounds.Transformed(toParent * part->Object().Matrix());
    extent = extent ? Bounds{glm::min(extent->min, bounds.min), glm::max(extent->max, bounds.max)} : bounds;
  }
  return extent.value_or(Bounds{});
}

// Stood in the middle of the table and as large as the table and the view allow, however it turns.
// A station is framed by its building: its verges and trees may spill over the table.
void Frame(SceneObject& model) {
  const Ref<SceneObject> building = model.TryFind("Batiment");
  const Bounds extent = ExtentOf(model, building ? *building : model);
  const Vec3 size = extent.Size();
  const float across = std::hypot(size.x, size.z);
  if (across <= 0 || size.y <= 0) return;
  const float scale = std::min(1.9f * kTableRadius / across, kHeadroom / size.y);
  const Vec3 origin = model.LocalPosition();
  const Vec3 center = extent.Center();
  model.SetLocalScale(scale);
  model.SetLocalPosition(-scale * (Vec3(center.x, extent.min.y, center.z) - origin));
}

// Every model has a picture of its name in one of these folders.
constexpr struct {
  std::string_view folder;
  void (*build)(SceneObject& model, std::string name);
} kKinds[] = {{"travellers/", BuildTraveller},
              {"stations/", BuildStation},
              {"meals/", BuildItem},
              {"souvenirs/", BuildItem}};

// A folder at a time, in the order of the names shown.
std::vector<std::string> ModelIds() {
  const std::vector<std::string> pictures = ContentIds("pictures");
  std::vector<std::string> ids;
  for (const auto& kind : kKinds) {
    const auto first = std::ssize(ids);
    std::ranges::copy_if(pictures, std::back_inserter(ids),
                         [&](const std::string& id) { return id.starts_with(kind.folder); });
    std::ranges::sort(ids.begin() + first, ids.end(), {},
                      [](const std::string& id) { return ShownName(id, 0); });
  }
  return ids;
}

Prefab ModelOf(const std::string& id) {
  return {ShortName(id), [id](SceneObject& model) {
            for (const auto& kind : kKinds) {
              if (id.starts_with(kind.folder)) kind.build(model, ShortName(id));
            }
            Frame(model);
          }};
}

SceneObject& AddTurntable(SceneObject& stage) {
  SceneObject& stand = stage.AddChild("Stand", {2.1f, -1.5f, 0});
  stand.SetLocalRotation(Euler(-14, 0, 0));
  AddModel(stand, "Table", DrawnMesh("gallery/table", [](MeshBuilder m) {
             m.Up(-0.2f).Ink(Palette::kVermilion).Cylinder(kTableRadius + 0.12f, 0.16f, 40);
             m.Up(-0.04f).Ink(Palette::kSand).Cylinder(kTableRadius, 0.04f, 40);
           }));
  SceneObject& turntable = stand.AddChild("Turntable");
  turntable.Add<Animator>().Loop(16,
                                 [&turntable](float t) { turntable.SetLocalRotation(Euler(0, 360 * t, 0)); });
  return turntable;
}

}  // namespace

void BuildModelsPage(GalleryPage page) {
  SceneObject& turntable = AddTurntable(page.stage);
  const std::vector<std::string> ids = ModelIds();
  if (!ids.empty()) ModelOf(ids.front()).build(turntable.AddChild("Model"));

  const auto addItem = [&turntable](SceneObject& list, const std::string& id, int number) {
    const auto show = [&turntable, id] {
      for (const Ref<SceneObject>& shown : turntable.Children()) shown->Destroy();
      Instantiate(ModelOf(id), turntable);
      turntable.Get<Animator>()->Rebind();
    };
    AddListItem(list, id, id.starts_with("travellers/") ? "portraits/" + ShortName(id) : id, show,
                ShownName(id, number));
  };
  AddBrowser(page, 400, 0, ids, addItem, FolderName);
}
