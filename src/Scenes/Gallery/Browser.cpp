/*
 * Finds the content's files and lets the user browse them by folder. Ids are sorted paths without
 * extension, and the part before the first slash is the folder. The browser fills its list once
 * when built, then empties and refills it whenever another folder is chosen.
 */
#include <algorithm>
#include <filesystem>

#include "Platform/Scene/World.h"
#include "Platform/Storage/Content.h"
#include "Scenes/Gallery/Gallery.h"

namespace {

std::string FolderOf(const std::string& id) {
  return id.substr(0, id.find('/'));
}

// Compares with the last folder only, so the ids must come grouped, as sorting leaves them. Given
// a/x, b/y, a/z, it would list a twice.
std::vector<std::string> FoldersOf(const std::vector<std::string>& ids) {
  std::vector<std::string> folders;
  for (const std::string& id : ids) {
    if (folders.empty() || folders.back() != FolderOf(id)) folders.push_back(FolderOf(id));
  }
  return folders;
}

}  // namespace

std::vector<std::string> ContentIds(const std::string& folder) {
  const std::filesystem::path top = ContentPath(folder);
  std::vector<std::string> ids;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(top, unreadable)) {
    if (entry.is_regular_file())
      ids.push_back(entry.path().lexically_relative(top).replace_extension().string());
  }
  std::ranges::sort(ids);
  return ids;
}

// Only the first slash counts, so a/b/c gives b/c. Without a slash, npos + 1 wraps to 0 and the
// whole id comes back.
std::string ShortName(const std::string& id) {
  return id.substr(id.find('/') + 1);
}

SceneObject& AddBrowser(GalleryPage page, float width, int columns, std::vector<std::string> ids,
                        ItemAdder addItem, FolderNamer folderName) {
  SceneObject& card = Ui::AddCard(page.panel, "Browser", Place::Left(0, 0, width, GalleryPage::kSize.y));
  std::vector<std::string> folderIds = FoldersOf(ids);
  std::vector<std::string> captions = folderIds;
  // Only the captions are renamed. They keep the order of folderIds, so the dropdown's value is an
  // index into both.
  if (folderName) std::ranges::transform(folderIds, captions.begin(), folderName);
  Dropdown& folders =
      Ui::AddDropdown(card, "Folder_Dropdown", Place::TopBand(28, 48, 28), std::move(captions));
  SceneObject& list = Ui::AddScrollList(card, "List", Place::Fill(28, 88, 20, 28), 6, columns);
  const auto fill = [&folders, &list, ids = std::move(ids), folderIds = std::move(folderIds),
                     addItem = std::move(addItem)](SceneObject&) {
    // Also covers an empty list of ids, which has no folder to choose.
    if (folders.value < 0 || size_t(folders.value) >= folderIds.size()) return;
    int number = 0;
    for (const std::string& id : ids) {
      if (FolderOf(id) == folderIds[size_t(folders.value)]) addItem(list, id, ++number);
    }
  };
  fill(list);
  // The handler takes a copy of fill, with its ids, because the local one ends with this function.
  // The scroll goes back to the top, since the new folder's list may be shorter.
  folders.onValueChanged.Add([&list, fill](int) {
    for (const Ref<SceneObject>& item : list.Children()) item->Destroy();
    World::Current().Build(fill);
    list.Parent()->Get<ScrollView>()->SetOffset(0);
  });
  return list;
}

void AddListItem(SceneObject& list, const std::string& id, Ui::Name icon, Ui::Action action,
                 std::string label) {
  SceneObject& row =
      Ui::AddWell(list, ShortName(id), Place::TopBand(0, 48), Palette::Tint(Palette::kCedar, 0.85f));
  Ui::AddIcon(row, "Icon", Place::Left(8, 0, 40, 40), icon);
  Ui::AddLabel(row, "Text", Place::Fill(60, 0, 8, 0), label.empty() ? ShortName(id) : label, Align::Left);
  Ui::MakeButton(row, std::move(action)).swells = false;
}
