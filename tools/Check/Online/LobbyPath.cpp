/*
 * Walks a player's way from the menu through the lobby into an online room by pressing the
 * controls. Each step waits for either its goal or a notice of refusal, and reports which one
 * came. HostRoom differs: it makes at most one click per call and has to be called again until the
 * match starts.
 */
#include "Check/Online/LobbyPath.h"

#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Menu/GameManagerMenuScript.h"

namespace {

bool IsNoticeShown() {
  const GameManagerMenuScript& menu = *GameManagerMenuScript::gm;
  return menu.noServerPanel->IsActive() || menu.roomGonePanel->IsActive() ||
         std::ranges::any_of(menu.errorpanels, [](const auto& panel) { return panel->IsActive(); });
}

bool Launch(Hand& hand, std::string_view button) {
  hand.Click(button);
  // Waiting for the scene alone would miss a refusal, which leaves the menu open.
  hand.Await("the match scene or a refusal", [] { return GameManager::gm || IsNoticeShown(); });
  return bool(GameManager::gm);
}

}  // namespace

bool OpenLobby(Hand& hand) {
  const Ref<SceneObject> lobby = GameManagerMenuScript::gm->matchmakingOnlinePanel;
  hand.Click("Online_Button");
  hand.Await("the lobby or a refusal", [&] { return lobby->IsActive() || IsNoticeShown(); });
  return lobby->IsActive();
}

// A refused try leaves its sheet open over the lobby, as it does for a player, who tries again from there.
bool OpenRoom(Hand& hand, const RoomPlan& plan) {
  const Ref<SceneObject> sheet =
      TryFindObject(plan.forFriends ? "NEWCreateFriendOnline_Panel" : "NEWCreateMatchmakingOnline_Panel");
  if (!sheet || !sheet->IsActive()) hand.Click(plan.forFriends ? "CreateForFriends_Button" : "Create_Button");
  hand.Click(fmt::format("HowManyPlayers_Text/IA{}_Button", plan.humans));
  // With five humans the number of computers is not chosen at all.
  if (plan.humans < 5) hand.Click(fmt::format("HowManyComputers_Text/IA{}_Button", plan.computers));
  return Launch(hand, "Start_Button");
}

bool JoinFirstListedRoom(Hand& hand) {
  hand.Click("Refresh_Button");
  if (!TryFindObject("RoomList_Content/Room")) return false;
  hand.Click("RoomList_Content/Room");
  return Launch(hand, "JoinRoom_Panel/Card/Confirm_Button");
}

bool JoinAnyRoom(Hand& hand) {
  return Launch(hand, "QuickJoin_Button");
}

void HostRoom(Hand& hand, const RoomPlan& plan) {
  // While the direction differs from the plan the toggle is pressed, and a later call, finding
  // them equal, presses start.
  const bool facesTheRightWay = GameManager::gm->isUlvoToTokyo == plan.reversed;
  hand.TryClick(TryFindObject(facesTheRightWay ? "WaitingRoom_Panel/Panel/Button_Start"
                                               : "WaitingRoom_Panel/Panel/Reverse_Toggle"));
}
