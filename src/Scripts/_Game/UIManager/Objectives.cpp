/*
 * Fills the achievements panel with the standings by victory points and, below them, one ranking
 * per objective, with cups once the game is over. The table kObjectives ties each sub-panel to a
 * PlayerManager ranking, a PlayerClass score and a cup rule, and SetLeaderboardAchievement walks
 * through it. Opening and closing the panel also drive a tutorial lesson, whose progress is kept
 * in flags on the camera script.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/PortraitClassementScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

// One line of the table. The name completes the path of the sub-panel, while ranking and score are
// member pointers, applied to the PlayerManager and to each ranked player.
struct Objective {
  enum class Cup { None, FirstToComplete, Leaders };

  const char* name;
  const Players& (PlayerManager::*ranking)();
  int PlayerClass::* score;
  Cup cup;
  int complete = 0;

  // FirstToComplete gives at most one cup, to place 1 with exactly the complete level. Leaders
  // rewards everybody level with the best, so scores of 4, 4 and 2 earn two cups.
  bool WinsCup(int place, int points, int best) const {
    if (cup == Cup::FirstToComplete) return place == 1 && points == complete;
    return cup == Cup::Leaders && points >= best;
  }
};

using enum Objective::Cup;

// The trailing 3, 4 and 5 fill complete, which is read only under FirstToComplete; the other
// entries leave it at 0.
constexpr Objective kObjectives[]{
    {"Temple", &PlayerManager::ClassementTemple, &PlayerClass::offrandeTemple, None},
    {"Riziere", &PlayerManager::ClassementRiziere, &PlayerClass::niveauPanoramaRiziere, FirstToComplete, 3},
    {"Montagne", &PlayerManager::ClassementMontagne, &PlayerClass::niveauPanoramaMontagne, FirstToComplete,
     4},
    {"Mer", &PlayerManager::ClassementMer, &PlayerClass::niveauPanoramaMer, FirstToComplete, 5},
    {"Rencontre", &PlayerManager::ClassementRencontre, &PlayerClass::howmanyRencontres, Leaders},
    {"Shop", &PlayerManager::ClassementShop, &PlayerClass::howmanySouvenirs, Leaders},
    {"SourceChaude", &PlayerManager::ClassementSourceChaude, &PlayerClass::howmanySourcesChaudes, Leaders},
    {"Relais", &PlayerManager::ClassementRelais, &PlayerClass::howmanyCoinRepas, Leaders},
};

void ShowRow(SceneObject& row, const PlayerClass& player) {
  row.SetActive(true);
  row.Find<Image>("Medaillon")->picture = player.personnage->portrait;
  row.Find<Image>("Couleur")->color = player.couleur;
}

void ShowStandings(const SceneObject& panel) {
  int place = 0;
  for (const Ref<PlayerClass>& player : PlayerManager::pmscript->ClassementPointsDeVictoire()) {
    // Places count from 1, so the panel needs a row Player1_Panel, Player2_Panel and so on for
    // each ranked player, and ShowRow needs each of them to have a personnage.
    const Ref<SceneObject> row = panel.Find(fmt::format("Player{}_Panel", ++place));
    ShowRow(*row, *player);
    row->Find<Text>("Name_Text")->text = player->personnage->ShownName();
    row->Find<Text>("Pieces/Text")->text = std::to_string(player->piece());
    row->Find<Text>("Points/Text")->text = std::to_string(player->pointDeVictoire());
    row->Get<PortraitClassementScript>()->id = player->id;
  }
}

void ShowObjective(const SceneObject& content, const Objective& objective) {
  const Ref<SceneObject> panel = content.Find(fmt::format("Objectif_{}_Panel", objective.name));
  const Players& ranking = (*PlayerManager::pmscript.*objective.ranking)();
  int place = 0;
  for (const Ref<PlayerClass>& player : ranking) {
    const int points = *player.*objective.score;
    // The first score of zero ends the list, which works only if the ranking runs from high to
    // low.
    if (points <= 0) break;
    const Ref<SceneObject> row = panel->Find(fmt::format("Player{}_Classement_Panel", ++place));
    ShowRow(*row, *player);
    row->Find<Text>("Score/Text")->text = std::to_string(points);
    // Inside the loop the ranking holds at least one player, so front() is valid; its score serves
    // as the best.
    if (GameManager::gm->isGameOver && objective.WinsCup(place, points, *ranking.front().*objective.score)) {
      row->Find<Image>("Cup")->color = kWhite;
    }
  }
}

}  // namespace

void UIManager::OpenLeaderboardAchievement() {
  const CameraNewControlsScript& board = *CameraNewControlsScript::ccs;
  const int tutorial = Prefs::GetInt("isTutorial");
  const bool isLesson = tutorial != 0 && !board.tutoAchievements;
  // Values of isTutorial other than 0 and 1 open nothing. During the lesson the panel also stays
  // shut until tutoRelaisDone is set.
  if ((tutorial != 0 && tutorial != 1) || (isLesson && !board.tutoRelaisDone)) return;

  achievements_Panel->SetActive(true);
  SetLeaderboardAchievement();
  for (const char* mask : {"Mask_TutoBonus", "Mask_TutoBonus2"})
    achievements_Panel->Find(mask)->SetActive(isLesson);
  if (isLesson) ShowGuideBox("DialogueBox_BonusMenu2");
}

void UIManager::SetLeaderboardAchievement() {
  ShowStandings(*achievements_Panel->Find("Background_Image/Top_Panel"));
  PlayerManager::pmscript->RefreshHowManyCardTypeForPlayers();
  const Ref<SceneObject> content = achievements_Panel->Find("Background_Image/Content_Panel");
  for (const Objective& objective : kObjectives) ShowObjective(*content, objective);
}

void UIManager::CloseAchievementPanel() {
  // While a card is zoomed, the close request goes to the zoom and the panel itself stays open.
  if (achievements_Panel->Find<Animator>("Background_Image/ZoomCard_Image")->GetBool("isZoomed")) {
    return CloseZoomCard();
  }
  achievements_Panel->SetActive(false);

  CameraNewControlsScript& board = *CameraNewControlsScript::ccs;
  // The exchange sets tutoAchievements and returns its old value, so the closing guide appears
  // once. Outside the tutorial the short circuit leaves the flag untouched.
  if (!InTutorial() || std::exchange(board.tutoAchievements, true)) return;
  ShowGuideBox("DialogueBox_EndTuto2");
  TriggerGuide("Show");
}

void UIManager::CloseClassementPanel() {
  PlayerManager::pmscript->resultats.clear();
}
