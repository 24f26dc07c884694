/*
 * Two gallery pages that only invite to a bench: each shows a card with a picture, some words and
 * a button that loads a scene of its own. The name gives the keys of the words, so "Perspective"
 * leads to "TextKeys.Gallery.Perspective" and "TextKeys.Bench.PerspectiveAbout".
 */
#include "Platform/Scene/World.h"
#include "Scenes/Gallery/Gallery.h"

namespace {

// These cameras work on a match, which needs a scene to itself.
void AddInvitation(GalleryPage page, const std::string& name, Ui::Name picture, std::string scene) {
  SceneObject& card = Ui::AddCard(page.panel, "Invitation", Place::At(0, -12, 1040, 560));
  Ui::AddImage(Ui::AddPlate(card, "Frame", Place::TopBand(56, 320, 40)), "Picture", Place::Fill(7), picture)
      .covers = true;
  Ui::AddBanner(card, "Title", Place::Top(0, -24, 520, 64), "TextKeys.Gallery." + name);
  Ui::AddLabel(card, "About", Place::BottomLeft(48, 108, 600, 64), "TextKeys.Bench." + name + "About",
               Align::Left)
      .face = Face::Bold;
  Ui::AddCaption(card, "Hint", Place::BottomLeft(48, 32, 600, 76), "TextKeys.Bench.BoardHint", Align::Left);
  // The action keeps its own copy of the scene's name, since it runs after this function has
  // returned.
  Ui::AddPrimaryButton(
      card, "Try_Button", Place::BottomRight(48, 68, 312, 68), "TextKeys.Bench.Try",
      [scene] { World::Current().LoadScene(scene); }, "icons/play");
}

}  // namespace

void BuildPerspectivePage(GalleryPage page) {
  AddInvitation(page, "Perspective", "panoramas/montagne", "perspectiveBench");
}

void BuildIsometricPage(GalleryPage page) {
  AddInvitation(page, "Isometric", "panoramas/riziere", "isometricBench");
}
