#include "Scenes/Gallery/Gallery.h"

#include "Platform/Render/Camera.h"
#include "Platform/Scene/World.h"
#include "Scripts/_Menu/BackKeyScript.h"

namespace {

struct Tab {
  const char* name;  // its words are "TextKeys.Gallery.<name>" and its button "<name>_Tab"
  void (*build)(GalleryPage);
};

constexpr Tab kTabs[] = {
    {"Models", BuildModelsPage},          //
    {"Pictures", BuildPicturesPage},      //
    {"Sounds", BuildSoundsPage},          //
    {"Controls", BuildControlsPage},      //
    {"GamingRoom", BuildGamingRoomPage},  //
    {"Benches", BuildBenchesPage},        //
};

constexpr float kTabRowWidth = 1144;

class Pages : public Component {
 public:
  Pages(SceneObject& canvas, SceneObject& tabs) : canvas_(canvas), tabs_(tabs) {}
  void Start() override { Open(kTabs[0]); }

  void Open(const Tab& chosen) {
    Close();
    World::Current().Build([&](SceneObject& root) {
      panel_ = Ui::EaseIn(
          Ui::AddGroup(*canvas_, "Page", Place::At(0, -36, GalleryPage::kSize.x, GalleryPage::kSize.y)),
          Ui::Motion::Fade);
      stage_ = root.AddChild("Stage");
      chosen.build({*panel_, *stage_});
    });
    for (size_t i = 0; i < std::size(kTabs); ++i) {
      tabs_->Child(i).Get<Image>()->color = &kTabs[i] == &chosen ? Palette::kGold : Palette::kPaper;
    }
  }

 private:
  void Close() {
    for (const Ref<SceneObject>& part : {panel_, stage_}) {
      if (!part) continue;
      part->SetActive(false);
      part->Destroy();
    }
  }

  Ref<SceneObject> canvas_, tabs_, panel_, stage_;
};

}  // namespace

void BuildGalleryScene(SceneObject& root) {
  root.AddChild("Main Camera", {0, 0, -10}).Add<Camera>().background = Palette::Tint(Palette::kMist, 0.35f);
  SceneObject& canvas = Ui::AddScreenCanvas(root, "Gallery_Canvas");
  canvas.Add<BackKeyScript>();
  SceneObject& bar = Ui::AddGroup(canvas, "Bar", Place::At(0, 314, GalleryPage::kSize.x, 60));
  Ui::AddIconButton(
      bar, "Back_Button", Place::Left(0, 0, 60, 60), "icons/back", [] { World::Current().LoadScene("menu"); },
      Palette::kVermilion);

  SceneObject& tabs = Ui::AddRow(bar, "Tabs", Place::Right(0, 0, kTabRowWidth, 56), 8);
  Pages& pages = root.AddChild("Pages").Add<Pages>(canvas, tabs);
  const float width = (kTabRowWidth + 8) / float(std::size(kTabs)) - 8;
  for (const Tab& tab : kTabs) {
    const std::string name = tab.name;
    Ui::AddButton(tabs, name + "_Tab", Place::Size(width, 56), "TextKeys.Gallery." + name,
                  [&pages, &tab] { pages.Open(tab); });
  }
}
