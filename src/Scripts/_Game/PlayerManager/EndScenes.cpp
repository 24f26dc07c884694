/*
 * Stages the end of a match as a chain of scenes. ShowAchievements fades the board out and settles
 * the ranking, then LaunchAchievementScene shows one award scene per call until none is left and
 * hands over to LaunchTempleDonations, which goes straight to LaunchSceneFinale when nobody scored
 * at the temple. Progress between calls is kept in inventaireAchievement, while the podium reads
 * resultats, so CalculateResultats has to run before the chain reaches it.
 */
#include <set>

#include "Platform/Animation/Animator.h"
#include "Platform/Core/Log.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Scripts/GooglePlayFonctionnalitesScript.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"
#include "Scripts/_Game/PortraitClassementScript.h"
#include "Scripts/_Game/RankInks.h"
#include "Scripts/_Game/UIManager.h"
#include "Scripts/_SaveState/SaveManager.h"

namespace {

// Pairs an achievement card with its scene. The scene is a pointer to a UIManager member, so the
// table can be constexpr and SceneOf looks the object up in the current UIManager::uim at each
// call.
struct Award {
  std::string_view cardName;
  Ref<SceneObject> UIManager::* scene;
};

// cardName must match CardClass::nom exactly, since ShowNextAward finds the scene by comparing the
// two.
constexpr std::array<Award, 4> kAwards{{
    {"Le Plus de Souvenirs", &UIManager::sceneCollector},
    {"Le Plus de valeur Repas", &UIManager::sceneGourmet},
    {"Le Plus de Rencontres", &UIManager::sceneChatterbox},
    {"Le Plus de Sources", &UIManager::sceneBather},
}};

Ref<SceneObject> SceneOf(const Award& award) {
  return *UIManager::uim.*award.scene;
}

bool IsPanoramaAchievement(const CardClass& card) {
  using enum CardClass::Accomplissements;
  return card.accomplissement == PanoramaMer || card.accomplissement == PanoramaRiziere ||
         card.accomplissement == PanoramaMontagne;
}

// Turns one model on without turning the others off, so the models under the same parent have to
// be hidden beforehand, as InitializeAchievementScenes does for the award scenes.
void ShowModel(const SceneObject& models, const PlayerClass& player) {
  models.Find("Mesh_" + player.personnage->Name())->SetActive(true);
}

void ShowPlayer(const SceneObject& plate, const PlayerClass& player) {
  plate.Find<Text>("Name_Text")->text = player.personnage->ShownName();
  plate.Find<Image>("Colour")->color = player.couleur;
}

// Shows the scene of the first of his achievements that is not in `shown` yet.
bool ShowNextAward(const PlayerClass& player, std::vector<std::string>& shown) {
  for (const Ref<CardClass>& card : player.CardsOf(CardClass::Categories::Accomplissements)) {
    // The key joins traveller and card because tied leaders all receive the same card, and each of
    // them gets a scene for it.
    const std::string key = player.personnage->Name() + card->nom;
    if (IsPanoramaAchievement(*card) || MyExtensions::Contains(shown, key)) continue;
    const auto award = std::ranges::find(kAwards, card->nom, &Award::cardName);
    // A card without an entry in kAwards is not added to `shown`, so each later scan meets it and
    // logs it again.
    if (award == kAwards.end()) {
      Log::Debug("If passés mais pas d'achievements à afficher.");
      continue;
    }
    const Ref<SceneObject> scene = SceneOf(*award);
    ShowModel(*scene->Find("Personnage_Mesh"), player);
    ShowPlayer(*scene->Find("Winner"), player);
    scene->SetActive(true);
    shown.push_back(key);
    return true;
  }
  Log::Debug("Scan de la collection sans trouver d'achievements.");
  return false;
}

// Ties share a rank without using up the next, and one who offered nothing has none (0).
int TempleRankOf(const Players& donors, const PlayerClass& donor) {
  if (donor.offrandeTemple <= 0) return 0;
  // The set keeps one entry for each distinct higher offering: with 5, 5 and 3, the donor of 3
  // finds only {5} above him and ranks second.
  std::set<int> above;
  for (const Ref<PlayerClass>& other : donors) {
    if (other->offrandeTemple > donor.offrandeTemple) above.insert(other->offrandeTemple);
  }
  return int(above.size()) + 1;
}

void ShowRank(const SceneObject& board, int rank) {
  const Ref<SceneObject> medal = board.Find("Rank_Medal");
  medal->SetActive(rank > 0);
  board.Find("Rank_Text")->SetActive(rank > 0);
  // Rank 0 has to leave here, since rank - 1 below would fall before the first ink.
  if (rank == 0) return;
  board.Find<Text>("Rank_Text")->text = std::to_string(rank);
  if (const auto inks = UIManager::uim->sceneTempleDonation->TryGet<RankInks>())
    medal->Get<Image>()->color = inks->inks.at(rank - 1);
}

void ShowDonor(const SceneObject& row, const PlayerClass& donor, int rank) {
  ShowModel(*row.Find("Personnage_Mesh"), donor);
  ShowRank(*row.Find("Canvas_TempleScore"), rank);
  const Ref<SceneObject> infos = row.Find("Canvas_TempleScore/Infos_Panel");
  ShowPlayer(*infos, donor);
  infos->Find<Text>("Cartouche_Achievement/Bonus_PV")->text = std::to_string(donor.offrandeTemple);
  infos->Find<Text>("Cartouche/Bonus_PV")->text = std::to_string(donor.pointsTempleAtEOG);
}

void ShowScore(const SceneObject& row, const PlayerClass& player) {
  ShowPlayer(row, player);
  row.Find<Text>("Cartouche_PV/Score_text")->text = std::to_string(player.pointDeVictoire());
  row.Find<PortraitClassementScript>("Collection_Button")->id = player.id;
}

// One level for each ten points above sixty.
int PilgrimLevel(int points) {
  // 60 points give 9 / 10 = 0, 61 give 1, 71 give 2, and 101 or more stay at 5. The clamp also
  // lifts the negative results of low scores to 0.
  return std::clamp((points - 51) / 10, 0, 5);
}

void ReportAchievements(GooglePlayFonctionnalitesScript& store, const PlayerManager& match) {
  // front() needs a resultats that is not empty, which LaunchSceneFinale checks before calling;
  // CalculateResultats puts the best player first.
  const PlayerClass& winner = *match.resultats.front();
  if (winner.IsLocalHuman()) {
    if (GameManager::gm->onlineGame) {
      store.UpdateAthleteAchievement();
    } else if (match.howManyIAPlayers > 0) {
      store.UpdateBaroudeurAchievement();
    }
  }
  for (const Ref<PlayerClass>& player : match.players) {
    if (player->isIA) continue;
    if (player->IsLocalHuman()) {
      for (const Ref<CardClass>& card : player->CardsOf(CardClass::Categories::Accomplissements)) {
        store.UpdateUdonFuteAchievement();
        if (IsPanoramaAchievement(*card)) store.UpdateArtisteAchievement();
      }
    }
    store.UpdatePelerinAchievement(PilgrimLevel(winner.pointDeVictoire()));
  }
}

}  // namespace

Routine PlayerManager::ShowAchievements() {
  const Ref<CameraNewControlsScript> camera = CameraNewControlsScript::ccs;
  // They would hide the ceremony, and lead to a board that is about to go.
  UIManager::uim->collection_Panel->SetActive(false);
  UIManager::uim->achievements_Panel->SetActive(false);
  camera->HideMiniMap();
  camera->ZoomAuto();
  co_await Seconds(0.8f);
  camera->TransitionCameraWhite();
  co_await Seconds(1);
  // Has to precede LaunchAchievementScene, which can run straight through to the podium when there
  // is neither an award nor a temple point to show.
  CalculateResultats();
  FindObject("Transition_Layer")->Get<Animator>()->SetBool("isTransition", false);
  camera->HideCanvasMainCamera();
  if (const Ref<SceneObject> boardCamera = TryFindObject("Main Camera")) boardCamera->SetActive(false);
  LaunchAchievementScene();
}

// Runs at the start of each LaunchAchievementScene, so the scene of the previous call is closed
// and its model hidden before the next winner appears.
void PlayerManager::InitializeAchievementScenes() {
  for (const Award& award : kAwards) {
    for (const auto& model : SceneOf(award)->Find("Personnage_Mesh")->Children()) model->SetActive(false);
    SceneOf(award)->SetActive(false);
  }
  UIManager::uim->sceneFinal->SetActive(false);
  Log::Debug("Scene Achievements intialisée.");
}

// Each call scans again from the first player; inventaireAchievement makes it skip the awards
// already shown and stop at the next one.
void PlayerManager::LaunchAchievementScene() {
  InitializeAchievementScenes();
  if (players.empty()) Log::Debug("Pas de players trouvés");
  for (const Ref<PlayerClass>& player : players) {
    if (!player) {
      Log::Debug("Pas de playerclass");
    } else if (ShowNextAward(*player, inventaireAchievement)) {
      return;
    }
    Log::Debug("Scan de tous les joueurs et de leur collection.");
  }
  LaunchTempleDonations();
}

void PlayerManager::LaunchTempleDonations() {
  const Players& donors = ClassementTemple();
  // ResultatTemple fills pointsTempleAtEOG, so the temple has to be scored before this test.
  if (std::ranges::none_of(donors, [](const auto& donor) { return donor->pointsTempleAtEOG > 0; })) {
    return LaunchSceneFinale();
  }
  const Ref<SceneObject> scene = UIManager::uim->sceneTempleDonation;
  for (int k = 1; k <= kMaxTravellers; ++k) {
    const Ref<SceneObject> row = scene->Find(fmt::format("Personnage{}", k));
    // Rows count from 1 and donors from 0. Rows past the last donor are hidden and never filled,
    // which keeps k - 1 within the list.
    row->SetActive(k <= std::ssize(donors));
    if (row->IsActive()) ShowDonor(*row, *donors[k - 1], TempleRankOf(donors, *donors[k - 1]));
  }
  scene->SetActive(true);
}

void PlayerManager::LaunchSceneFinale() {
  const Ref<SceneObject> podium = UIManager::uim->sceneFinal;
  for (int k = 1; k <= kMaxTravellers; ++k) {
    const Ref<SceneObject> step = podium->Find(fmt::format("Travelers/Personnage_{}", k));
    const Ref<SceneObject> score = podium->Find(fmt::format("Score_{}", k));
    // The neutral traveller is not in resultats, so two humans playing with him fill two steps
    // only.
    const bool ranked = k <= std::ssize(resultats);
    step->SetActive(ranked);
    score->SetActive(ranked);
    if (!ranked) continue;
    ShowModel(*step, *resultats[k - 1]);
    ShowScore(*score, *resultats[k - 1]);
  }
  UIManager::uim->sceneTempleDonation->SetActive(false);
  podium->SetActive(true);

  if (!GameManager::gm->onlineGame && SaveManager::sm) SaveManager::sm->DeleteSave();
  if (GooglePlayFonctionnalitesScript::gpf && !resultats.empty()) {
    ReportAchievements(*GooglePlayFonctionnalitesScript::gpf, *this);
  }
}
