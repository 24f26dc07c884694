/*
 * Covers the scene where the humans pick their travellers in turn before the match is launched.
 * Load stops at that scene, Choose clicks one of the two offers and waits out the pause, and the
 * interface then moves on to the next human. When all have chosen, a row shows the whole table,
 * including the computers or the neutral traveller, and its button starts the match. The last test
 * starts a match directly and tries each traveller's model on player 1.
 */
#include <set>

#include "Check/Robot/Hand.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Storage/Prefs.h"
#include "Platform/Ui/Text.h"
#include "Support/MatchTest.h"

namespace {

class TravellerChoiceTest : public MatchTest {
 protected:
  // The wait outlasts the pause that follows a choice. Taps made during that pause are ignored, so
  // a shorter wait would lose the next choice.
  void Choose(const std::string& frame) {
    hand.Click(frame + "/Choose_Button");
    Run(1.1f);
  }

  static Ref<SceneObject> Row() { return Interface().sceneChoixPersonnage->Find("WaitingChoix"); }

  static std::vector<std::string> NamesInRow() {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& slot : Row()->Find("Personnage_Meshs")->Children()) {
      // Slots without a player's mesh are passed over, so the result has one name for each
      // traveller standing in the row.
      if (slot->TryFind("MeshJoueur"))
        names.push_back(slot->Find<Text>("shadow/Canvas/PlayerName_Text")->text);
    }
    return names;
  }

  Hand hand{*this};
};

TEST_F(TravellerChoiceTest, NoTravellerIsOfferedOrDealtTwice) {
  Load({.humans = 3, .computers = 1});
  std::set<std::string> seen;
  for (int offer = 0; offer < 3; ++offer) {
    // The offer and the chooser are kept before the click, because the choice makes the interface
    // move on to the next player.
    const Travellers offered = Interface().saveCharacter;
    const Ref<PlayerClass> chooser = Interface().currentPlayerVoyageurSelection;
    ASSERT_EQ(offered.size(), 2u);
    seen.insert({offered[0]->Name(), offered[1]->Name()});
    Choose("SelectionDroite");
    EXPECT_EQ(chooser->personnage, offered[1]);
    EXPECT_EQ(chooser->piece(), offered[1]->pieces);
  }
  seen.insert(Player(4)->personnage->Name());
  // Three offers of two make six names, and the computer's traveller is the seventh. The set drops
  // duplicates, so a traveller offered or dealt twice would leave fewer than 7.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(NamesInRow().size(), 4u);
  EXPECT_FLOAT_EQ(Row()->Find("Personnage_Meshs")->LocalPosition().x, 0.77f);

  hand.Click("WaitingWorldCanvas/Button");
  EXPECT_TRUE(RunUntil([] { return Game().gameLaunched; }, 5));
}

TEST_F(TravellerChoiceTest, TapsDuringThePauseChooseNothing) {
  Load({.humans = 3, .computers = 0});
  const Ref<SceneObject> name = FindObject("ChoixGauche/WorldCanvas/Personnage_Text");
  Interface().SelectVoyageur(name);
  Run(0.5f);
  // Half a second after the first tap the pause is still on, so this one must not choose for the
  // second human. One player with a traveller at the end proves it.
  Interface().SelectVoyageur(name);
  Run(2);
  EXPECT_EQ(std::ranges::count_if(Manager().players, [](const auto& p) { return bool(p->personnage); }), 1);
}

TEST_F(TravellerChoiceTest, TheHomeButtonAsksBeforeLeaving) {
  Load({.humans = 3, .computers = 0});
  hand.Click("CanvasSceneChoixPersonnage/Home_Button");
  EXPECT_TRUE(Interface().quitApplicationPanel->IsActive());
  // The button brings up a question, and the scene must not change until that has been answered.
  EXPECT_EQ(GetWorld().SceneName(), "mainLocal");
}

// The neutral traveller and the computer players are at the table, but only the humans take turns to choose.
TEST_F(TravellerChoiceTest, TheHumansAreCalledOneByOneAndTheNeutralTravellerByHisNameInTheirLanguage) {
  const struct {
    const char* language;
    MatchSetup setup;
    std::vector<std::string> prompts;
    std::string wanderer;
  } kCases[]{
      {"en", {.humans = 2, .computers = 0}, {"Player 1", "Player 2"}, "The wanderer"},
      {"ja-JP", {.humans = 2, .computers = 0}, {"プレイヤー1", "プレイヤー2"}, "さすらい人"},
      {"ru-RU", {.humans = 2, .computers = 0}, {"Игрок 1", "Игрок 2"}, "Странник"},
      {"en", {.humans = 3, .computers = 1}, {"Player 1", "Player 2", "Player 3"}, ""},
  };
  for (const auto& [language, setup, prompts, wanderer] : kCases) {
    SCOPED_TRACE(fmt::format("{} with {} humans", language, setup.humans));
    // Set before loading, so that the scene is built with its words in this language.
    Prefs::SetString("Language", language);
    Load(setup);
    Interface().tuto2playersAsking->SetActive(false);
    for (const std::string& prompt : prompts) {
      EXPECT_THAT(Interface().youChoose_feedback->Find<Text>("Image/Text")->text,
                  ::testing::StartsWith(prompt));
      Choose("SelectionGauche");
    }
    // One more than the humans who were called: the neutral traveller in the rows with two humans,
    // the computer in the row with three.
    EXPECT_EQ(NamesInRow().size(), prompts.size() + 1);
    if (!wanderer.empty()) EXPECT_THAT(NamesInRow(), ::testing::Contains(wanderer));
  }
}

TEST_F(TravellerChoiceTest, EveryModelWearsItsPlayersColour) {
  Start();
  for (const Ref<CharacterClass>& traveller : Game().allvoyageurs) {
    Player(1)->personnage = traveller;
    Interface().SetMeshCharacter(Player(1));
    // Looking the model up by its path must lead to the very object the player holds, so both the
    // place in the scene and the reference have to follow the change of traveller.
    EXPECT_EQ(FindObject("Player1/Mesh/" + traveller->Name() + "(Clone)"), Player(1)->mesh);
    const auto isDyed = [](const Ref<Renderer>& part) { return part->color == Player(1)->couleur; };
    // One part in the player's colour is enough, since the rest of the model may keep its own.
    EXPECT_TRUE(std::ranges::any_of(Player(1)->mesh->GetAllInTree<Renderer>(), isDyed)) << traveller->Name();
    Step();
  }
}

}  // namespace
