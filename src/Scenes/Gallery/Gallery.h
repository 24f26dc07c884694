#pragma once

#include <string>
#include <vector>

#include "Scenes/Widgets/Widgets.h"

// A page of the scene "assetPreviewScene". It is built when it is opened, and destroyed when it is left.
struct GalleryPage {
  static constexpr Vec2 kSize{1232, 608};

  SceneObject& panel;  // "Page", of kSize, under the row of tabs
  SceneObject& stage;  // in the world, before a camera at (0, 0, -10) that looks along z
};

void BuildGalleryScene(SceneObject& root);

// A page is one function in a source file of this folder, and one row of the table in Gallery.cpp.
void BuildModelsPage(GalleryPage page);
void BuildPicturesPage(GalleryPage page);
void BuildSoundsPage(GalleryPage page);
void BuildControlsPage(GalleryPage page);
void BuildBenchesPage(GalleryPage page);
void BuildGamingRoomPage(GalleryPage page);
void BuildPromotionPage(GalleryPage page);
void BuildNoticePage(GalleryPage page);
void BuildPerspectivePage(GalleryPage page);
void BuildIsometricPage(GalleryPage page);
void BuildPathFollowPage(GalleryPage page);
void BuildRotationPage(GalleryPage page);

// The scenes "perspectiveBench" and "isometricBench": a solo match seen through one of the free board
// cameras.
void BuildPerspectiveBench(SceneObject& root);
void BuildIsometricBench(SceneObject& root);

// The ids of the files under a folder of the content ("pictures"), in order.
std::vector<std::string> ContentIds(const std::string& folder);
// A card at the page's left with a list of the folders that `ids` lie in, each shown as `folderName` says,
// and a scrolling column or grid, which is returned, that `addItem` fills with the chosen folder's ids and
// their numbers there, from 1.
using ItemAdder = std::function<void(SceneObject& list, const std::string& id, int number)>;
using FolderNamer = std::function<std::string(const std::string& folder)>;
SceneObject& AddBrowser(GalleryPage page, float width, int columns, std::vector<std::string> ids,
                        ItemAdder addItem, FolderNamer folderName = {});
// What follows the folder.
std::string ShortName(const std::string& id);
// The words a player knows a file of the content by, in the current language. A file of no named thing
// goes by its folder and its `number` there, from 1.
std::string ShownName(const std::string& id, int number);
std::string FolderName(const std::string& folder);
// A line of the browser's column that can be pressed, named after the id's short name. It reads `label`,
// or else that short name.
void AddListItem(SceneObject& list, const std::string& id, Ui::Name icon, Ui::Action action,
                 std::string label = {});
