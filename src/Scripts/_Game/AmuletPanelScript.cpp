/*
 * Keeps the amulet button and panel in step with the player on turn. Update polls the game each
 * frame, closes the panel when there is nothing to show and otherwise refreshes its rows. Use
 * hands the chosen amulet to UIManager through shared fields and reads the outcome of a roll back
 * from them.
 */
#include "Scripts/_Game/AmuletPanelScript.h"

#include <fmt/format.h>

#include "Platform/Text/Localization.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Class/AmuletRule.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_Localization/ChangeTextDynamicScript.h"

namespace {

bool Concerns(const AmuletRule& rule, const PlayerClass& player) {
  return player.*rule.flag || player.Holds(std::string(rule.name));
}

// The text key of what keeps him from using it; empty when nothing does.
std::string Hindrance(const AmuletRule& rule, const PlayerClass& player) {
  // The order decides which reason is shown: an amulet in use is reported as such before its card
  // is looked for, and the rule's own refusal comes last.
  if (player.*rule.flag) return "TextKeys.Amulet.InUse";
  if (!rule.UsableCardOf(player)) return "TextKeys.Amulet.JustBought";
  return rule.isAllowed(player) ? "" : rule.refusalKey;
}

// Callers also rely on this as a guard: when it is true there is an active player, whom Refresh
// dereferences without a test.
bool HasAmuletsToShow() {
  const GameManager& game = *GameManager::gm;
  if (!game.gameLaunched || !GameManager::HasExpansion()) return false;
  const Ref<PlayerClass> player = UIManager::uim->WhoIsActivePlayer();
  return player && !UIManager::uim->IsScored() &&
         std::ranges::any_of(AmuletRule::All(),
                             [&](const AmuletRule& rule) { return Concerns(rule, *player); });
}

// Numbers in words: what a change of language would put back is the bare text.
void Write(const SceneObject& label, std::string words) {
  // The key is cleared so that a change of language has nothing to write over the finished words.
  label.Get<ChangeTextDynamicScript>()->baliseLocalizationName.clear();
  label.Get<Text>()->text = std::move(words);
}

}  // namespace

// Turns pass while the panel is open, and a resumed match starts with amulets in hand.
void AmuletPanelScript::Update() {
  const bool hasAmulets = HasAmuletsToShow();
  UIManager::uim->amuletPlayerButton->SetActive(hasAmulets);
  if (!hasAmulets) panel->SetActive(false);
  if (panel->IsActive()) Refresh();
}

void AmuletPanelScript::Open() {
  if (!HasAmuletsToShow()) return;
  panel->SetActive(true);
  Refresh();
}

void AmuletPanelScript::Use(const std::string& name) {
  UIManager& ui = *UIManager::uim;
  ui.amuletSelected = name;
  // -1 marks that no die was rolled. It is set before UseAmulet, so a face of 0 or more afterwards
  // belongs to this use and not to an earlier one.
  ui.fortuneFace = -1;
  ui.UseAmulet();
  panel->SetActive(false);
  if (ui.fortuneFace >= 0) ShowFortune(ui.fortuneFace);
}

void AmuletPanelScript::ShowFortune(int face) const {
  fortuneRoll->SetActive(true);
  // Leaves one side visible: face 3 turns on Face3 and turns the others off.
  for (const Ref<SceneObject>& side : fortuneRoll->Find("Card/Die")->Children())
    side->SetActive(side->Name() == fmt::format("Face{}", face));
  const int coins = GameManager::CoinsForFace(face);
  Write(*fortuneRoll->Find("Card/Face_Text"), TranslateCount("TextKeys.Amulet.DieShows", face));
  Write(*fortuneRoll->Find("Card/Gain_Text"), coins > 0 ? TranslateCount("TextKeys.Amulet.FortuneWins", coins)
                                                        : Translate("TextKeys.Amulet.FortuneWinsNothing"));
}

void AmuletPanelScript::Refresh() const {
  const PlayerClass& player = *UIManager::uim->WhoIsActivePlayer();
  for (const AmuletRule& rule : AmuletRule::All()) {
    const Ref<SceneObject> row = rows->Find(rule.name);
    row->SetActive(Concerns(rule, player));
    // An empty hindrance shows the button and a non-empty one the status text, so a row never
    // shows both.
    const std::string hindrance = Hindrance(rule, player);
    row->Find("Use_Button")->SetActive(hindrance.empty());
    row->Find("Status_Text")->SetActive(!hindrance.empty());
    if (!hindrance.empty()) row->Find<ChangeTextDynamicScript>("Status_Text")->Show(hindrance);
  }
}
