#pragma once

#include "Scenes/Menu/MenuScene.h"
#include "Scripts/_DatabaseRelated/DatabaseServerAPI.h"

// The account's part of the menu while it is being built.
struct AccountScene {
  SceneObject& canvas;  // "Account_Canvas", over the menu and the lobby
  GameManagerMenuScript& menu;
  DatabaseServerAPI& api;
};

void BuildFriends(AccountScene& scene);
void BuildProfile(AccountScene& scene);
void BuildProfileEdits(AccountScene& scene);
void BuildLoginForms(AccountScene& scene);
void BuildInvitation(AccountScene& scene);
void BuildAccountLeaderboard(AccountScene& scene);

// The two screens of the game services, hidden. Each fills itself when it is shown.
SceneObject& AddAchievementsScreen(SceneObject& canvas);
SceneObject& AddWorldLeaderboardScreen(SceneObject& canvas);

void WhenShown(SceneObject& panel, Ui::Action action);
Ui::Action Showing(SceneObject& parent, std::string path);

// A sheet with captioned fields from the top down. Its secret fields are emptied when it closes.
class Form {
 public:
  static constexpr float kFieldStep = 84;

  Form(SceneObject& parent, Ui::Name name, Vec2 size, Ui::Name title);

  void AddIntroduction(Ui::Name words, float height);
  // The next field lies on the top line of the right half.
  void BeginSecondColumn();
  // Adds the caption of the next control and returns that control's place.
  Place AddCaption(Ui::Name words);
  InputField& AddField(Ui::Name name, Ui::Name caption);
  InputField& AddSecret(Ui::Name name, Ui::Name caption);
  // "Confirm_Button", which Enter in a field presses too. It stays disabled while `required` is empty.
  Button& AddSubmit(const Place& place, Ui::Name words, Ui::Action action, InputField* required = nullptr);

  SceneObject& sheet;
  float columnWidth;

 private:
  Vec2 next_;
  float top_;
};
