/*
 * Empties and fills the scrolling lists of people, whose rows are children of a content object
 * with the ScrollView on its direct parent.
 */
#include "Scripts/_Menu/PeopleList.h"

#include "Platform/Ui/Controls.h"

namespace PeopleList {

void Clear(SceneObject& content) {
  content.Parent()->Get<ScrollView>()->SetOffset(0);
  for (const Ref<SceneObject>& row : content.Children()) {
    // Hidden first, so the row is out of sight even if destruction takes effect later.
    row->SetActive(false);
    row->Destroy();
  }
}

SceneObject& AddRow(SceneObject& content, const Prefab& slot, std::string name) {
  SceneObject& row = *Instantiate(slot, content);
  row.SetName(std::move(name));
  return row;
}

void ShowScrollHints(const SceneObject& panel, bool shown) {
  for (const char* hint : {"Cache_Image", "Fleche_Image"})
    panel.Find<Image>(hint)->color = WithAlpha(kWhite, shown ? 1 : 0);
}

}  // namespace PeopleList
