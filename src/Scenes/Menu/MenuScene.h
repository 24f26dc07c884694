#pragma once

#include "Scenes/Widgets/Widgets.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

// The scene "menu" while it is being built. Nothing has woken yet, so build functions reach the controller
// through this; it outlives every control of the scene.
struct MenuScene {
  SceneObject& root;
  SceneObject& canvas;  // "Menu_Canvas": what is added later is in front
  GameManagerMenuScript& menu;
};

void BuildSplashScene(SceneObject& root);
void BuildMenuScene(SceneObject& root);

// The pieces of the scene, a source file each.
void BuildDiorama(MenuScene& scene);
void BuildHome(MenuScene& scene);
void BuildLobby(MenuScene& scene);
void BuildAccount(MenuScene& scene);
void BuildSoloPanel(MenuScene& scene);
void BuildCountPanels(MenuScene& scene);
void BuildSettings(MenuScene& scene);
void BuildLinks(MenuScene& scene);
void BuildNotices(MenuScene& scene);
void BuildLoadingScreen(MenuScene& scene);

// A titled card over a dimmer, hidden, whose "Close_Button" hides it again. Unlike a dialog it is one object:
// what is added to it lies on the card.
SceneObject& AddSheet(SceneObject& parent, Ui::Name name, Vec2 size, Ui::Name title);
// A hidden dialog that says one thing and has one button, "Card/Close_Button", to hide it.
SceneObject& AddNotice(SceneObject& parent, Ui::Name name, Ui::Name title, Ui::Name words);
// A hidden dialog with nothing to press, for the time of a wait.
SceneObject& AddWaiting(SceneObject& parent, Ui::Name name, Ui::Name icon, Ui::Name words);

// "HowManyComputers_Text": a heading, and a button for each count that stores it.
void AddComputerPicker(MenuScene& scene, SceneObject& panel, const Place& place, int fewest, int most);
// The switches of a match, which store their keys.
Toggle& AddExpansionToggle(SceneObject& parent, const Place& place);
