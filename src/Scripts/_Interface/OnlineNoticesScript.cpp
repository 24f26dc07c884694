/*
 * Rebuilds three notices each frame from the game manager's lists of players who are away, have
 * left or are back. Each list becomes one line per id through its own line function, and the
 * result goes to a text whose parent is the plate to resize. The static helpers for names,
 * countdowns and filled-in texts hold no state, so other screens can call them too, as the turn
 * prompt does.
 */
#include "Scripts/_Interface/OnlineNoticesScript.h"

#include <fmt/format.h>

#include <cmath>

#include "Platform/Text/Localization.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

// Replaces the first occurrence only; a text without the placeholder stays as it is.
void Fill(std::string& text, std::string_view placeholder, const std::string& words) {
  if (const size_t at = text.find(placeholder); at != std::string::npos) {
    text.replace(at, placeholder.size(), words);
  }
}

// One line for each player, named where he can be.
template <class Line>
std::string Lines(const std::vector<int>& ids, Line line) {
  std::string text;
  for (const int id : ids) {
    if (!text.empty()) text += '\n';
    text += line(id, OnlineNoticesScript::TravellerName(id));
  }
  return text;
}

std::string AwayLine(int id, const std::optional<std::string>& name) {
  // A player without a kept place reads 0:00.
  const std::string left = OnlineNoticesScript::Countdown(GameManager::gm->PlaceKeptFor(id).value_or(0));
  if (!name) return OnlineNoticesScript::Say("TextKeys.Online.SomeoneIsAway", left);
  return OnlineNoticesScript::Say("TextKeys.Online.TravellerIsAway", *name, left);
}

std::string LeaverLine(int /*id*/, const std::optional<std::string>& name) {
  if (!name) return Translate("TextKeys.Online.SomeoneLeft");
  return OnlineNoticesScript::Say("TextKeys.Online.TravellerLeft", *name);
}

std::string BackLine(int /*id*/, const std::optional<std::string>& name) {
  if (!name) return Translate("TextKeys.Online.SomeoneIsBack");
  return OnlineNoticesScript::Say("TextKeys.Online.TravellerIsBack", *name);
}

// A plate as tall as that of one player for each player it names: shrunk into the plate of one, the lines
// of several would be too small to read.
void Write(const Ref<Text>& text, const std::string& words, size_t players) {
  // One player gives a height of 64, three give 64 + 2 * 56 = 176. An empty list counts as one
  // player, so the unsigned subtraction cannot wrap.
  constexpr float kOnePlayer = 64, kEachMore = 56;
  SceneObject& plate = *text->Object().Parent();
  // The text and height of a hidden plate stay as they were until it is active again.
  if (!plate.IsActive()) return;
  text->text = words;
  plate.Get<RectTransform>()->size.y = kOnePlayer + kEachMore * float(std::max<size_t>(players, 1) - 1);
}

}  // namespace

std::optional<std::string> OnlineNoticesScript::TravellerName(int id) {
  const Ref<PlayerClass> pawn = PlayerManager::pmscript->FindPlayerWithId(id);
  if (!pawn || !pawn->personnage) return std::nullopt;
  return pawn->personnage->ShownName();
}

std::string OnlineNoticesScript::Countdown(double seconds) {
  // 41.2 seconds become 42 and read 0:42, 75 read 1:15, and a negative time counts as zero.
  const int whole = int(std::ceil(std::max(0.0, seconds)));
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string OnlineNoticesScript::Say(std::string_view key, const std::string& first,
                                     const std::string& second) {
  std::string text = Translate(key);
  Fill(text, "{0}", first);
  Fill(text, "{1}", second);
  return text;
}

void OnlineNoticesScript::LateUpdate() {
  const GameManager& game = *GameManager::gm;
  const std::vector<int> awayPlayers = game.AwayPlayers();
  Write(away, Lines(awayPlayers, AwayLine), awayPlayers.size());
  Write(left, Lines(game.Leavers(), LeaverLine), game.Leavers().size());
  Write(back, Lines(game.Returners(), BackLine), game.Returners().size());
}
