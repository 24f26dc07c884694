/*
 * Shows a browser of picture tiles beside a large frame with a caption; pressing a tile puts its
 * picture and name in the frame.
 */
#include "Scenes/Gallery/Gallery.h"

void BuildPicturesPage(GalleryPage page) {
  SceneObject& frame = Ui::AddCard(page.panel, "Frame", Place::Right(0, 0, 736, GalleryPage::kSize.y));
  Image& shown = Ui::AddIcon(frame, "Picture", Place::Fill(36, 36, 36, 76), "");
  Text& caption = Ui::AddCaption(frame, "Text", Place::BottomBand(30, 32, 36), "");

  // The folder's first picture stands in the frame until another is chosen.
  AddBrowser(
      page, 480, 4, ContentIds("pictures"),
      [&shown, &caption](SceneObject& list, const std::string& id, int number) {
        const std::string name = ShownName(id, number);
        // The id and name are copied because the button outlives this call, while the frame's
        // picture and caption are shared by the tiles and held by reference.
        const auto show = [&shown, &caption, id, name] {
          shown.picture.id = id;
          Ui::SetWords(caption, name);
        };
        if (number == 1) show();
        SceneObject& tile = Ui::AddWell(list, "Picture", Place::Size(98, 98));
        tile.SetName(ShortName(id));
        Ui::AddIcon(tile, "Icon", Place::Fill(6), id);
        Ui::MakeButton(tile, show);
      },
      FolderName);
}
