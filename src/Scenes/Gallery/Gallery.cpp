/*
 * Builds the gallery's scene: a camera, a bar of tabs and a component that keeps one page open at
 * a time. One table drives both the tab buttons and the page builders, and child i of the row has
 * to be tab i of the table. Opening a page destroys the previous one, records the choice in a
 * world service, builds the new page and then repaints the tabs.
 */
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
    {"Models", BuildModelsPage},            //
    {"Pictures", BuildPicturesPage},        //
    {"Sounds", BuildSoundsPage},            //
    {"Controls", BuildControlsPage},        //
    {"GamingRoom", BuildGamingRoomPage},    //
    {"Benches", BuildBenchesPage},          //
    {"Promotion", BuildPromotionPage},      //
    {"Notice", BuildNoticePage},            //
    {"Perspective", BuildPerspectivePage},  //
    {"Isometric", BuildIsometricPage},      //
    {"PathFollow", BuildPathFollowPage},    //
    {"Rotation", BuildRotationPage},        //
};

constexpr size_t kTabsInView = 6;
constexpr float kTabRowWidth = 1080;

// Coming back from a bench finds the gallery as it was left.
struct Bookmark : WorldService {
  // Points into kTabs, which lets OpenShelf get the index by subtraction. It begins at the first
  // tab.
  const Tab* tab = kTabs;
};

class Pages : public Component {
 public:
  Pages(SceneObject& canvas, SceneObject& tabs) : canvas_(canvas), tabs_(tabs) {}
  // Waits for Start because the component is added before the row has its buttons, and Open
  // reaches for a child for every tab.
  void Start() override { Open(*Service<Bookmark>().tab); }

  void Open(const Tab& chosen) {
    Close();
    // Must be set before the loop below, as OpenShelf reads it.
    Service<Bookmark>().tab = &chosen;
    World::Current().Build([&](SceneObject& root) {
      panel_ = Ui::EaseIn(
          Ui::AddGroup(*canvas_, "Page", Place::At(0, -36, GalleryPage::kSize.x, GalleryPage::kSize.y)),
          Ui::Motion::Fade);
      stage_ = root.AddChild("Stage");
      chosen.build({*panel_, *stage_});
    });
    for (size_t i = 0; i < std::size(kTabs); ++i) {
      tabs_->Child(i).Get<Image>()->color = &kTabs[i] == &chosen ? Palette::kGold : Palette::kPaper;
      // Whole division gives the shelf: tab 7 is on shelf 7 / 6 = 1 and shows only while that one
      // is open.
      tabs_->Child(i).SetActive(i / kTabsInView == OpenShelf());
    }
  }

  // Opens the first tab of the next shelf. With 12 tabs, shelf 0 leads to tab 6; shelf 1 leads to
  // 12, which is past the end, so it goes round to tab 0.
  void OpenNextShelf() {
    const size_t first = (OpenShelf() + 1) * kTabsInView;
    Open(kTabs[first < std::size(kTabs) ? first : 0]);
  }

 private:
  // The tabs are shown a shelf at a time.
  static size_t OpenShelf() { return size_t(Service<Bookmark>().tab - kTabs) / kTabsInView; }

  void Close() {
    // Both references are empty before the first page is opened, hence the check.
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
  root.AddChild("Main Camera", {0, 0, -10}).Add<Camera>().background = Palette::Tint(Palette::kSea, 0.2f);
  SceneObject& canvas = Ui::AddScreenCanvas(root, "Gallery_Canvas");
  canvas.Add<BackKeyScript>();
  SceneObject& bar = Ui::AddGroup(canvas, "Bar", Place::At(0, 314, GalleryPage::kSize.x, 60));
  Ui::AddIconButton(
      bar, "Back_Button", Place::Left(0, 0, 60, 60), "icons/back", [] { World::Current().LoadScene("menu"); },
      Palette::kVermilion);

  SceneObject& tabs = Ui::AddRow(bar, "Tabs", Place::Size(kTabRowWidth, 56), 8);
  Pages& pages = root.AddChild("Pages").Add<Pages>(canvas, tabs);
  Ui::AddIconButton(bar, "More_Button", Place::Right(0, 0, 60, 60), "icons/right",
                    [&pages] { pages.OpenNextShelf(); });
  // Six widths and the five gaps of 8 between them fill the row: 1088 / 6 - 8 is about 173.3, and
  // 6 * 173.3 + 40 = 1080.
  const float width = (kTabRowWidth + 8) / kTabsInView - 8;
  // The action must refer to the table's own entry, because Open compares addresses and the
  // bookmark keeps the pointer. The table is static, so the reference stays valid.
  for (const Tab& tab : kTabs) {
    const std::string name = tab.name;
    Ui::AddButton(tabs, name + "_Tab", Place::Size(width, 56), "TextKeys.Gallery." + name,
                  [&pages, &tab] { pages.Open(tab); });
  }
}
