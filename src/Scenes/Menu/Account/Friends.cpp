/*
 * Builds the friends sheet, which shows either a login prompt or three list columns, depending on
 * whether the player is logged in. Each column has its own manager, and the manager's row prefab
 * captures it, so the buttons in a row act on the list that holds the row. The local function
 * `open` picks what is visible and refreshes rooms and players. It runs when the sheet is shown,
 * and again when someone signs in while the sheet is still open underneath.
 */
#include <fmt/format.h>

#include "Platform/Net/AccountProtocol.h"
#include "Platform/Text/Localization.h"
#include "Scenes/Menu/Account/AccountScene.h"
#include "Scripts/_Interface/EnabledWhileScript.h"
#include "Scripts/_Menu/FriendClass.h"
#include "Scripts/_Menu/FriendListManager.h"
#include "Scripts/_Menu/PlayerListManager.h"

namespace {

constexpr float kColumnWidth = 360;
constexpr float kListTop = 48;

// A heading over a scrolling list "<list>_Mask/<list>_Content" that ends `bottom` above the column's foot.
SceneObject& AddListColumn(SceneObject& lists, Ui::Name name, float x, Ui::Name title,
                           const std::string& list, float bottom) {
  // Columns are 360 wide and stand at -380, 0 and 380, which leaves gaps of 20 and takes up 1120
  // of the sheet's 1192.
  SceneObject& column = Ui::AddGroup(lists, name, Place::Top(x, 56, kColumnWidth, 508));
  Ui::AddHeading(column, "Title_Text", Place::TopBand(0, 40, 8), title).size = 24;
  Ui::AddWell(column, "Ground", Place::Fill(0, kListTop - 6, 0, bottom - 6),
              WithAlpha(Palette::kCedar, 0.07f));
  Ui::AddScrollList(column, list + "_Mask", Place::Fill(8, kListTop + 2, 2, bottom + 2), 6, 0,
                    list + "_Content");
  Ui::AddImage(column, "Cache_Image", Place::BottomBand(bottom, 28, 8), "ui/list-fade").color.a = 0;
  Ui::AddIcon(column, "Fleche_Image", Place::Bottom(0, bottom - 14, 28, 28), "icons/down").color.a = 0;
  return column;
}

// The avatar is a square of height - 12 set 8 from the left, so each caller has to start its name
// beyond that: in a 72 high row the avatar ends at 68 and the name begins at 80.
void AddPerson(SceneObject& row, float height, Ui::Name avatar) {
  row.Add<RectTransform>(Place::TopBand(0, height));
  Ui::AddWell(row, "Ground", Place::Fill());
  Ui::AddIcon(row, avatar, Place::Left(8, 0, height - 12, height - 12), "avatars/0");
}

Prefab NameRow(FriendListManager& list) {
  return {"FriendSlot", [&list](SceneObject& row) {
            AddPerson(row, 72, "Avatar_Image");
            Ui::AddIcon(row, "Connect_Image", Place::BottomLeft(48, 4, 24, 24), "ui/offline");
            Text& name = Ui::AddName(row, "Name_Text", Place::Fill(80, 4, 60, 4), Align::Left);
            FriendClass& person = row.Add<FriendClass>();
            // The whole row is a button that selects the friend, with the delete button as a
            // separate target at its right end.
            Ui::MakeButton(row, [&person] { person.SelectFriend(); }).swells = false;
            person.deleteButton = Ui::AddIconButton(
                                      row, "Delete_Button", Place::Right(8, 0, 48, 48), "icons/trash",
                                      [&list, &name] {
                                        // DeleteFriend takes no argument, so the friend must be
                                        // set first.
                                        list.SetFriendToDelete(name);
                                        list.DeleteFriend();
                                      },
                                      Palette::kVermilion)
                                      .Object();
            // The button is handed to FriendClass hidden, so a fresh row offers no deletion.
            person.deleteButton->SetActive(false);
          }};
}

Prefab RoomRow(FriendListManager& list) {
  return {"FriendRoomSlot", [&list](SceneObject& row) {
            AddPerson(row, 88, "AvatarRoom_Image");
            Ui::AddName(row, "NameRoom_Text", Place::Fill(92, 4, 60, 4), Align::Left).wraps = true;
            // Here the row itself is not a button; only Join_Button reacts, and it passes this
            // row's FriendClass to the list.
            FriendClass& person = row.Add<FriendClass>();
            Ui::AddIconButton(
                row, "Join_Button", Place::Right(8, 0, 48, 48), "icons/play",
                [&list, &person] { list.JoinFriend(person); }, Palette::kVermilion);
          }};
}

Prefab PlayerRow(PlayerListManager& list) {
  return {"PlayerSlot", [&list](SceneObject& row) {
            AddPerson(row, 58, "AvatarPlayer_Image");
            Text& name = Ui::AddName(row, "NamePlayer_Text", Place::Fill(64, 4, 60, 4), Align::Left);
            Ui::AddIconButton(row, "Add_Button", Place::Right(6, 0, 48, 48), "icons/plus", [&list, &name] {
              // As with deletion, the name is set before the call that uses no argument.
              list.SetPlayerToAdd(name);
              list.AddPlayer();
            });
          }};
}

void AddFriendField(SceneObject& column, FriendListManager& list) {
  InputField& field =
      Ui::AddInputField(column, "NewFriend_Input", Place::BottomLeft(0, 2, kColumnWidth - 60, 52),
                        "TextKeys.Friends.NewFriend");
  field.characterLimit = AccountProtocol::kNameCharacters;
  list.newfriendname = field;
  // Shared by the field's onSubmit and the plus button. Disabling the button does not stop
  // onSubmit, so the empty check is repeated here. The text is cleared only after AddFriend, since
  // the manager's newfriendname is this same field.
  const auto add = [&list, &field] {
    if (!field.text.empty()) list.AddFriend();
    field.text.clear();
  };
  field.onSubmit.Add(add);
  Button& button =
      Ui::AddIconButton(column, "Add_Button", Place::BottomRight(0, 2, 52, 52), "icons/plus", add);
  button.Object().Add<EnabledWhileScript>([&field] { return !field.text.empty(); });
}

void AddNames(SceneObject& lists) {
  // The 124 kept free at the foot holds the input field, from 2 to 54, and the help caption, from
  // 58 to 108. The other two columns need only 76, for a 56 high button.
  SceneObject& column =
      AddListColumn(lists, "FriendList_Panel", -380, "TextKeys.Friends.Yours", "FriendList", 124);
  Ui::AddCaption(column, "Empty_Text", Place::Fill(32, kListTop, 32, 124), "TextKeys.Friends.None");
  Ui::AddCaption(column, "Loading_Image", Place::BottomBand(58, 50, 4), "TextKeys.Friends.AddHelp");
  FriendListManager& list = column.Add<FriendListManager>();
  // The prefab captures the manager by reference, so the manager has to be added to the column
  // first.
  list.friendSlot = NameRow(list);
  list.connectedSprite = {"ui/online"};
  list.notConnectedSprite = {"ui/offline"};
  AddFriendField(column, list);
}

FriendListManager& AddRooms(SceneObject& lists) {
  // The list has the same name as the one in the names column, so a lookup of its mask or content
  // must start from the right column.
  SceneObject& column =
      AddListColumn(lists, "FriendRooms_Panel", 0, "TextKeys.Friends.Rooms", "FriendList", 76);
  Ui::AddIcon(column, "Loading_Image", Place::At(0, 76, 72, 72), "icons/hourglass");
  Ui::AddCaption(column, "Empty_Text", Place::At(0, -16, kColumnWidth - 64, 96), "TextKeys.Friends.NoRooms");
  FriendListManager& list = column.Add<FriendListManager>();
  list.friendSlot = RoomRow(list);
  return list;
}

PlayerListManager& AddPlayers(SceneObject& lists) {
  // The title is left empty here and is filled in each time `open` runs.
  SceneObject& column = AddListColumn(lists, "PlayerList_Panel", 380, "", "PlayerList", 76);
  Ui::AddIcon(column, "Loading_Image", Place::At(0, 16, 72, 72), "icons/hourglass");
  PlayerListManager& list = column.Add<PlayerListManager>();
  list.playerSlot = PlayerRow(list);
  return list;
}

SceneObject& AddLoginPrompt(SceneObject& sheet, DatabaseServerAPI& api) {
  SceneObject& prompt = Ui::AddGroup(sheet, "LoggedOut_Panel");
  SceneObject& faces = Ui::AddRow(prompt, "Faces", Place::At(0, 116, 800, 128), 20);
  for (const int avatar : {3, 1, 6, 9, 4})
    Ui::AddPortrait(faces, "Face", Place::Size(128, 128), fmt::format("avatars/{}", avatar));
  Ui::AddLabel(prompt, "Text", Place::At(0, -28, 720, 104), "TextKeys.Friends.LogInFirst").size = 24;
  // The sheet stays open under the login, to which the player came for it.
  Ui::AddPrimaryButton(
      prompt, "Login_Button", Place::At(0, -140, 320, 60), "TextKeys.Account.LogIn",
      [&api] { api.OpenLoginMenu(); }, "icons/person");
  return prompt;
}

}  // namespace

void BuildFriends(AccountScene& scene) {
  DatabaseServerAPI& api = scene.api;
  SceneObject& sheet = AddSheet(scene.canvas, "Friends_Panel", {1192, 600}, "TextKeys.Friends.Title");
  SceneObject& prompt = AddLoginPrompt(sheet, api);
  SceneObject& lists = Ui::AddGroup(sheet, "Lists");
  AddNames(lists);
  FriendListManager& rooms = AddRooms(lists);
  PlayerListManager& players = AddPlayers(lists);
  // Covers only rooms and players; the names column has a separate manager that is not called
  // here.
  const auto refresh = [&rooms, &players] {
    rooms.FindFriends();
    players.RefreshList();
  };
  Ui::AddButton(rooms.Object(), "Refresh_Button", Place::BottomBand(0, 56), "TextKeys.Online.Refresh",
                refresh, "icons/replay");
  // The invitation panel is read from the api at the click, so it may be assigned after this sheet
  // is built.
  Ui::AddButton(
      players.Object(), "Invite_Button", Place::BottomBand(0, 56), "TextKeys.Invitation.Title",
      [&api] { api.tellYourFriendsPanel->SetActive(true); }, "icons/mail");

  // Copies `refresh`, which itself holds references to the two managers, so it stays usable after
  // this function returns.
  const auto open = [&prompt, &lists, &players, refresh] {
    const bool loggedIn = DatabaseServerAPI::IsLoggedIn();
    prompt.SetActive(!loggedIn);
    // The lists are switched on before the refresh below, and without a login no refresh is made
    // at all.
    lists.SetActive(loggedIn);
    players.Object().Find<Text>("Title_Text")->text = Translate("TextKeys.Zz.3.PlayersConnected");
    if (loggedIn) refresh();
  };
  // On a child after the lists, which must be awake before they are refreshed.
  WhenShown(sheet.AddChild("Opening"), open);
  // Whoever logged in or made an account from the prompt wanted his friends, not his account.
  api.signedIn.Add([&sheet, &api, open] {
    // signedIn also fires for logins made elsewhere; those must not close the account panel. When
    // the sheet is open it was never hidden, so its shown event will not come again and `open` has
    // to be called by hand.
    if (!sheet.IsActiveInTree()) return;
    api.accountPanel->SetActive(false);
    open();
  });
  scene.menu.friendListPanel = sheet;
}
