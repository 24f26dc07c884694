/*
 * Works out each frame which two lines of text suit the state of the turn, and shows them with the
 * mover's colour and portrait. PromptFor tries its cases in order and the first that fits wins, so
 * a mover whose place is being kept comes before everything else, and the plain invitation to tap
 * a station comes last. Nothing is kept between frames, so the prompt follows a change of turn,
 * selection or connection by itself.
 */
#include "Scripts/_Interface/TurnPromptScript.h"

#include "Platform/Text/Localization.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/ObjectsPoolScript.h"
#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/StationTopic.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Interface/OnlineNoticesScript.h"

namespace {

struct Prompt {
  std::string headline, advice;
};

// A chosen pseudonym goes before the traveller's name; without one, the player must already have
// his traveller.
std::string DisplayName(const PlayerClass& player) {
  const auto& chosen = PlayerManager::pmscript->pseudosplayers;
  const auto name = chosen.find(player.id);
  return name != chosen.end() ? name->second : player.personnage->ShownName();
}

// Keys come without their common prefix: "Wait" looks up "TextKeys.Turn.Wait".
std::string Say(std::string_view key, const std::string& name = {}) {
  std::string text = Translate("TextKeys.Turn." + std::string(key));
  if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, name);
  return text;
}

// None while the cursor says that the move would be refused.
const StationTopic* SelectedKind() {
  if (ObjectsPoolScript::op->curseur->Find("CloseSprite")->IsActive()) return nullptr;
  for (const Ref<StationClass>& station : PlateauManager::pm->stations) {
    if (station->isSelected) return TopicOf(*station);
  }
  // With nothing selected the result is null as well, and PromptFor goes on to its general
  // prompts.
  return nullptr;
}

Prompt PromptFor(const PlayerClass& mover) {
  PlayerManager& players = *PlayerManager::pmscript;
  // Whatever he was doing stands still until he is back or his place is given up.
  if (const std::optional<double> kept = GameManager::gm->PlaceKeptFor(mover.id)) {
    return {Say("WaitsFor", DisplayName(mover)), Say("PlaceKept", OnlineNoticesScript::Countdown(*kept))};
  }
  if (players.turn.HasMoved()) {
    // What the stop gives is shown as he gets there, and so is its name.
    if (mover.isMoving) return {Say("OnTheWay", DisplayName(mover)), ""};
    // A stop without a topic leaves the advice empty.
    const StationTopic* kind = TopicOf(*mover.stationActuelle);
    return {Say("OnTheRoad", DisplayName(mover)), kind ? Translate(kind->TextKey("Name")) : ""};
  }
  if (!mover.IsLocalHuman()) return {Say("IsChoosing", DisplayName(mover)), Say("Wait")};
  // In the tutorial the guide sets the next step, so the station prompts below wait until
  // tutoShopDone is set.
  if (UIManager::InTutorial() && !CameraNewControlsScript::ccs->tutoShopDone) {
    return {Say("YourTurn", DisplayName(mover)), Say("FollowGuide")};
  }
  if (const StationTopic* kind = SelectedKind()) {
    return {Say("TapAgain", Translate(kind->TextKey("Name"))), Translate(kind->TextKey("Summary"))};
  }
  // The neutral traveller has no player of his own, so the headline names the one that
  // WhoIsFirstTwoPlayers returns.
  if (mover.isNeutre)
    return {Say("MoveNeutral", DisplayName(*players.WhoIsFirstTwoPlayers())), Say("TapStation")};
  return {Say("YourTurn", DisplayName(mover)), Say("TapStation")};
}

}  // namespace

void TurnPromptScript::LateUpdate() {
  const Ref<PlayerClass>& mover = PlayerManager::pmscript->turn.Mover();
  // Without a mover or a launched game the last prompt stays on screen. Beyond this line the mover
  // needs a traveller, since his portrait is read.
  if (!mover || !GameManager::gm->gameLaunched) return;
  Prompt prompt = PromptFor(*mover);
  headline->text = std::move(prompt.headline);
  advice->text = std::move(prompt.advice);
  ring->color = mover->couleur;
  portrait->picture = mover->personnage->portrait;
}
