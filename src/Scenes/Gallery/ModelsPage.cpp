#include <algorithm>
#include <cctype>

#include "Platform/Animation/Animator.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Text/Localization.h"
#include "Scenes/Gallery/Gallery.h"
#include "Scenes/Match/Content/MatchContent.h"
#include "Scenes/Models/Kit.h"
#include "Scenes/Models/Models.h"
#include "Scripts/_Game/StationTopic.h"

namespace {

constexpr float kTableRadius = 2.1f;

std::string Capitalised(std::string word) {
  word[0] = char(std::toupper(word[0]));
  return word;
}

void BuildTraveller(SceneObject& model, std::string name) {
  Models::Traveller(Capitalised(name)).build(model);
  model.SetLocalScale(1.4f);
  model.SetLocalRotation(Euler(0, 180, 0));
}

void BuildStation(SceneObject& model, std::string kind) {
  Models::AddStationScenery(model, kind, 1);
  for (const Ref<MeshRenderer>& part : model.GetAllInTree<MeshRenderer>()) part->SetAlpha(0);
  model.SetLocalScale(0.4f);
  model.SetLocalPosition({0, 0, -1.2f});
}

void BuildItem(SceneObject& model, std::string slug) {
  Models::Item(slug).build(model);
  model.SetLocalScale(2.6f);
}

// Every model has a picture of its name in one of these folders.
constexpr struct {
  std::string_view folder;
  void (*build)(SceneObject& model, std::string name);
} kKinds[] = {{"travellers/", BuildTraveller},
              {"stations/", BuildStation},
              {"meals/", BuildItem},
              {"souvenirs/", BuildItem}};

// The words a player knows the model by: a text key, or a name shown as it stands.
std::string ShownName(const std::string& id) {
  const std::string slug = ShortName(id);
  if (id.starts_with("travellers/"))
    return slug == "neutre" ? "TextKeys.TwoPlayers.Title" : Capitalised(slug);
  if (id.starts_with("stations/")) {
    const auto* topic = std::ranges::find(kStationTopics, slug, &StationTopic::slug);
    if (topic != kStationTopics.end()) return topic->TextKey("Name");
  }
  for (const CardRecord& card : Service<MatchContent>().cards) {
    if (card.art == slug &&
        (card.category == CardClass::Categories::Relais || card.category == CardClass::Categories::Echoppe))
      return card.name;
  }
  return slug;
}

// A folder at a time, in the order of the names shown.
std::vector<std::string> ModelIds() {
  const std::vector<std::string> pictures = ContentIds("pictures");
  std::vector<std::string> ids;
  for (const auto& kind : kKinds) {
    const auto first = std::ssize(ids);
    std::ranges::copy_if(pictures, std::back_inserter(ids),
                         [&](const std::string& id) { return id.starts_with(kind.folder); });
    std::ranges::sort(ids.begin() + first, ids.end(), {}, [](const std::string& id) {
      const std::string name = ShownName(id);
      return name.starts_with("TextKeys.") ? Translate(name) : name;
    });
  }
  return ids;
}

std::string FolderName(const std::string& folder) {
  return Translate("TextKeys.Gallery." + Capitalised(folder));
}

Prefab ModelOf(const std::string& id) {
  return {ShortName(id), [id](SceneObject& model) {
            for (const auto& kind : kKinds) {
              if (id.starts_with(kind.folder)) kind.build(model, ShortName(id));
            }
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

  const auto addItem = [&turntable](SceneObject& list, const std::string& id) {
    const auto show = [&turntable, id] {
      for (const Ref<SceneObject>& shown : turntable.Children()) shown->Destroy();
      Instantiate(ModelOf(id), turntable);
      turntable.Get<Animator>()->Rebind();
    };
    AddListItem(list, id, id.starts_with("travellers/") ? "portraits/" + ShortName(id) : id, show,
                ShownName(id));
  };
  AddBrowser(page, 400, 0, ids, addItem, FolderName);
}
