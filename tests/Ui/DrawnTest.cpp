#include "Check/Robot/Drawn.h"
#include "Platform/Ui/Text.h"
#include "Scenes/Widgets/Widgets.h"
#include "Support/WorldTest.h"

namespace {

class DrawnTest : public WorldTest {};

TEST_F(DrawnTest, ReadsOnlyTheTextsThatAPlayerCanSee) {
  GetWorld().Build([](SceneObject& root) {
    SceneObject& canvas = Ui::AddScreenCanvas(root, "Canvas");
    const auto add = [](SceneObject& parent, Ui::Name name,
                        const Place& place = Place::Size(200, 40)) -> Text& {
      return Ui::AddNumber(parent, name, place, "7");
    };
    add(canvas, "Shown");
    add(canvas, "Inactive").Object().SetActive(false);
    add(Ui::AddGroup(canvas, "Closed"), "UnderClosed");
    canvas.Find("Closed")->SetActive(false);
    add(Ui::AddGroup(canvas, "Faded"), "UnderFaded");
    canvas.Find("Faded")->Add<CanvasGroup>().alpha = 0;
    add(canvas, "Clear").color.a = 0;
    add(canvas, "Switched off").SetEnabled(false);
    add(canvas, "Off screen", Place::TopLeft(-400, 0, 200, 40));
    SceneObject& window = Ui::AddGroup(canvas, "Window", Place::Size(100, 100));
    window.Add<Mask>();
    add(window, "Masked", Place::At(400, 0, 100, 40));
    add(window, "Framed", Place::Size(50, 40));
  });
  Step();

  const Drawn drawn;
  const Ref<SceneObject> canvas = FindObject("Canvas");
  for (const char* path : {"Shown", "Window/Framed"})
    EXPECT_EQ(drawn.TextOf(*canvas->Find(path)), "7") << path;
  for (const char* path : {"Inactive", "Closed/UnderClosed", "Faded/UnderFaded", "Clear", "Switched off",
                           "Off screen", "Window/Masked"}) {
    EXPECT_FALSE(drawn.TextOf(*canvas->Find(path))) << path << " is drawn";
  }
}

}  // namespace
