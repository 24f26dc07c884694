#include "Check/Robot/Hand.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Device.h"
#include "Platform/Ui/UiEvents.h"
#include "Scenes/Widgets/Widgets.h"
#include "Support/WorldTest.h"

using testing::ElementsAre;
using testing::FloatNear;

namespace {

class ToolkitTest : public WorldTest, public UiAssets {
 protected:
  void Build(const std::function<void(SceneObject& canvas)>& build) {
    GetWorld().Build([&](SceneObject& root) { build(Ui::AddScreenCanvas(root, "Canvas")); });
    Step();
  }

  static Rect Box(std::string_view path) { return *UiEvents::ScreenRect(*FindObject(path)); }
  static void ExpectBox(Rect box, Vec2 min, Vec2 max) {
    EXPECT_THAT((std::array{box.min.x, box.min.y, box.max.x, box.max.y}),
                ElementsAre(FloatNear(min.x, 0.1f), FloatNear(min.y, 0.1f), FloatNear(max.x, 0.1f),
                            FloatNear(max.y, 0.1f)));
  }

  void Type(InputEvent::Type type, std::string text) {
    Service<Input>().Push({.type = type, .text = std::move(text)});
    Step();
  }

  Vec2 PictureSize(const Picture&) override { return {128, 64}; }
  TextImage RenderText(const TextRun& run) override {
    rendered.push_back(run.text);
    return {std::make_shared<Bitmap>(Bitmap::Blank(8, 8))};
  }

  // The box around everything that is drawn.
  Rect Drawn() {
    Rect box{Vec2(1e6), Vec2(-1e6)};
    for (const UiCanvasDraw& canvas : BuildUiDrawList(*this)) {
      for (const UiVertex& vertex : canvas.vertices)
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    return box;
  }

  Hand hand{*this};
  std::vector<std::string> rendered;
};

TEST_F(ToolkitTest, AnchorsHoldAtEveryShapeOfWindow) {
  Build([](SceneObject& canvas) {
    Ui::AddGroup(canvas.AddChild("Plain"), "Corner", Place::TopRight(10, 20, 100, 50));
    Ui::AddGroup(canvas, "Turned", Place::Size(200, 100)).SetLocalRotation(Euler(0, 0, 90));
  });
  ExpectBox(Box("Corner"), {1170, 650}, {1270, 700});
  ExpectBox(Box("Turned"), {590, 260}, {690, 460});
  Service<Device>().screenSize = {1024, 768};
  ExpectBox(Box("Corner"), {936, 712}, {1016, 752});
  Service<Device>().screenSize = {2560, 1080};
  ExpectBox(Box("Corner"), {2395, 975}, {2545, 1050});
}

TEST_F(ToolkitTest, RowsCloseUpOverHiddenChildrenAndGridsWrap) {
  Build([](SceneObject& canvas) {
    SceneObject& row = Ui::AddRow(canvas, "Row", Place::Size(600, 100), 20);
    SceneObject& grid = Ui::AddGrid(canvas, "Grid", Place::TopLeft(0, 0, 210, 300), 2, 10);
    for (const char* name : {"A", "B", "C"}) {
      Ui::AddGroup(row, name, Place::Size(100, 40));
      Ui::AddGroup(grid, name, Place::Size(100, 40));
    }
  });
  ExpectBox(Box("Row/C"), {710, 340}, {810, 380});
  FindObject("Row/B")->SetActive(false);
  ExpectBox(Box("Row/C"), {650, 340}, {750, 380});
  ExpectBox(Box("Grid/C"), {0, 630}, {100, 670});
}

TEST_F(ToolkitTest, AButtonNeedsPressAndReleaseAndNothingInItsWay) {
  int clicks = 0;
  Build([&](SceneObject& canvas) {
    Ui::AddButton(Ui::AddGroup(canvas, "Group"), "Button", Place::Size(200, 60), "Go", [&] { ++clicks; });
    Ui::AddDimmer(Ui::AddScreenCanvas(canvas, "Front", 1), "Dimmer").SetActive(false);
  });
  const auto clicked = [&] {
    hand.ClickAt({640, 360});
    return std::exchange(clicks, 0) == 1;
  };
  EXPECT_TRUE(clicked());
  hand.Drag({640, 360}, {100, 100});
  EXPECT_EQ(clicks, 0);

  CanvasGroup& group = FindObject("Group")->Add<CanvasGroup>();
  group.interactable = false;
  EXPECT_FALSE(clicked());
  group.interactable = true;
  group.alpha = 0;
  EXPECT_FALSE(clicked());
  group.alpha = 1;
  FindObject("Front")->Find("Dimmer")->SetActive(true);
  EXPECT_FALSE(clicked());
}

TEST_F(ToolkitTest, TheInterfaceTakesAPointerFirstAndTheGestureStillNamesWhatLiesBehind) {
  int clicks = 0;
  GetWorld().Build([](SceneObject& root) {
    root.AddChild("Camera").Add<Camera>();
    root.AddChild("Ball", {0, 0, 10}).Add<SphereCollider>(1.f);
  });
  Build([&](SceneObject& canvas) {
    Ui::AddButton(canvas, "Button", Place::Size(200, 60), "Go", [&] { ++clicks; });
  });
  std::vector<Gesture> taps;
  Service<Input>().simpleTap.Add([&](Gesture& gesture) { taps.push_back(gesture); });
  hand.ClickAt({640, 360});
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(taps[0].isOverInterface);
  EXPECT_EQ(taps[0].pickedObject, FindObject("Ball"));

  FindObject("Button")->SetActive(false);
  hand.ClickAt({640, 360});
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_FALSE(taps[1].isOverInterface);
  EXPECT_EQ(taps[1].pickedObject, FindObject("Ball"));
}

TEST_F(ToolkitTest, AnElementHungOnAnAnimatorTakesPointersOnlyWhileShown) {
  Build([](SceneObject& canvas) {
    Ui::ShowWhile(Ui::AddCard(canvas, "Card", Place::Size(200, 200)), "isShow");
  });
  EXPECT_FALSE(UiEvents::ElementAt({640, 360}));
  FindObject("Card")->Get<Animator>()->SetBool("isShow", true);
  Run(0.5f);
  EXPECT_EQ(UiEvents::ElementAt({640, 360}), FindObject("Card"));
}

TEST_F(ToolkitTest, AWorldCanvasIsPickedThroughTheCamera) {
  GetWorld().Build([](SceneObject& root) {
    root.AddChild("Camera", {0, 3, -10}).Add<Camera>().Object().LookAt({});
    SceneObject& sign = Ui::AddWorldCanvas(root, "Sign", {2, 1, 0}, {400, 200}, 4).Object();
    sign.SetLocalRotation(Euler(0, 30, 0));
    Ui::AddButton(sign, "Button", Place::Right(0, 0, 100, 60), "Go");
  });
  const auto seen = [](Vec3 local) {
    return Vec2(Camera::Top()->WorldToScreenPoint(FindObject("Sign")->TransformPoint(local)));
  };
  EXPECT_EQ(UiEvents::ElementAt(seen({1.5f, 0, 0})), FindObject("Button"));
  EXPECT_FALSE(UiEvents::ElementAt(seen({0.9f, 0, 0})));
  EXPECT_TRUE(Box("Button").Contains(seen({1.5f, 0, 0})));
}

TEST_F(ToolkitTest, ADragScrollsAListWithoutClickingAndTheMaskHidesTheRest) {
  int clicks = 0;
  Build([&](SceneObject& canvas) {
    SceneObject& list = Ui::AddScrollList(canvas, "List", Place::Size(300, 200), 0);
    for (int i = 0; i < 10; ++i)
      Ui::AddButton(list, std::to_string(i), Place::TopBand(0, 50), "", [&] { ++clicks; });
  });
  ScrollView& view = *FindObject("List")->Get<ScrollView>();
  EXPECT_FALSE(Hand::Reach(FindObject("Content/5")));
  hand.Drag({640, 280}, {640, 380});
  EXPECT_NEAR(view.Offset(), 100, 0.1f);
  EXPECT_EQ(clicks, 0);
  hand.TurnWheel({640, 360}, -50);
  EXPECT_EQ(view.Offset(), 300);
  ExpectBox(Drawn(), {490, 260}, {790, 460});

  view.Reveal(*FindObject("Content/1"));
  EXPECT_NEAR(view.Offset(), 50, 0.1f);
  for (int i = 3; i < 10; ++i) FindObject("Content")->Child(i).SetActive(false);
  EXPECT_EQ(view.Offset(), 0);
}

TEST_F(ToolkitTest, SlidersAndDropdownsReportOnlyThePlayersChanges) {
  std::vector<float> reported;
  Build([&](SceneObject& canvas) {
    Ui::AddSlider(canvas, "Slider", Place::Size(340, 48), 0, 3, 0, true).onValueChanged.Add([&](float v) {
      reported.push_back(v);
    });
    Ui::AddDropdown(canvas, "Dropdown", Place::Bottom(0, 8, 300, 48), std::vector<std::string>(20, "Option"))
        .onValueChanged.Add([&](int v) { reported.push_back(float(v)); });
  });
  hand.Drag({490, 360}, {1200, 100}, 30);
  hand.Click("Dropdown");
  hand.Click("Item17");
  hand.Click("Dropdown");
  hand.Press(Key::Back);
  hand.Click("Dropdown");
  ASSERT_TRUE(TryFindObject("Dropdown/List"));
  hand.ClickAt({20, 20});  // beside the list
  FindObject("Dropdown")->Get<Dropdown>()->value = 2;
  Step();
  EXPECT_THAT(reported, ElementsAre(1, 2, 3, 17));
  EXPECT_FALSE(TryFindObject("Dropdown/List"));
}

TEST_F(ToolkitTest, AFieldEditsWholeCharactersAndKeepsAPasswordOffTheScreen) {
  std::vector<std::string> ended;
  Build([&](SceneObject& canvas) {
    InputField& name = Ui::AddInputField(canvas, "Name", Place::At(0, 60, 300, 48), "");
    name.characterLimit = 6;
    name.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
    Ui::AddInputField(canvas, "Secret", Place::At(0, 0, 300, 48), "", true);
  });
  hand.Fill("Name", "é旅z");
  hand.Press(Key::Left);
  hand.Press(Key::Backspace);
  Type(InputEvent::Type::Composition, "みち");
  hand.Press(Key::Backspace);  // belongs to the input method
  Type(InputEvent::Type::Text, "道");
  Service<Device>().readClipboard = [] {
    return "a\n\xFF\xE6"
           "bcdef";
  };
  hand.Press(Key::Paste);
  hand.Press(Key::Tab);
  EXPECT_THAT(ended, ElementsAre("é道abcz"));

  Type(InputEvent::Type::Text, "pâss");
  Drawn();
  EXPECT_THAT(rendered, ElementsAre("é道abcz", "••••"));
}

TEST_F(ToolkitTest, ImagesKeepTheirAspectAndFill) {
  Build([](SceneObject& canvas) { Ui::AddIcon(canvas, "Icon", Place::Size(200, 200), "icons/coin"); });
  ExpectBox(Drawn(), {540, 310}, {740, 410});
  Image& icon = *FindObject("Icon")->Get<Image>();
  icon.fillAmount = 0.25f;
  ExpectBox(Drawn(), {540, 310}, {590, 410});
  icon.fillMethod = Image::FillMethod::Clockwise;
  ExpectBox(Drawn(), {640, 360}, {740, 410});
}

TEST_F(ToolkitTest, TextIsSetOnlyWhenDrawnAndAgainOnlyWhenItChanges) {
  Build([](SceneObject& canvas) {
    Ui::AddLabel(Ui::AddDialog(canvas, "Dialog", {400, 300}).card, "Text", Place::Fill(), "one");
  });
  for (const char* words : {"one", "one", "two", "two"}) {
    FindObject("Card/Text")->Get<Text>()->text = words;
    Step();
    Drawn();
  }
  EXPECT_THAT(rendered, ElementsAre("one", "two"));
}

TEST_F(ToolkitTest, AClosedDialogFadesOutButLetsPointersThroughAtOnce) {
  Build([](SceneObject& canvas) { Ui::AddDialog(canvas, "Dialog", {400, 300}); });
  Run(1);
  Drawn();
  FindObject("Dialog")->SetActive(false);
  Step();
  EXPECT_FALSE(UiEvents::ElementAt({640, 360}));
  EXPECT_FALSE(BuildUiDrawList(*this).empty());
  Run(0.3f);
  EXPECT_TRUE(BuildUiDrawList(*this).empty());
}

}  // namespace
