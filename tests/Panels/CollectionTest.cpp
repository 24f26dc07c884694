/*
 * Plays matches through robot clicks and direct calls, then reads the collection view and the
 * achievements board back from the scene as pictures, words and active flags. The tests put cards
 * or panorama levels straight into the match and open or refresh a panel afterwards, so they check
 * how a panel is filled from the state it finds. The isGameOver flag is part of that state: tests
 * set it by hand and redraw the panel to get its end-of-match look. Where a card moves or grows,
 * simulated time is run before the outcome is read.
 */
#include <fmt/format.h>

#include "Check/Robot/Hand.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Device.h"
#include "Platform/Ui/Text.h"
#include "Scripts/_Game/CardCollectionScript.h"
#include "Scripts/_Game/PlayerInfosScript.h"
#include "Support/MatchTest.h"

namespace {

class CollectionTest : public MatchTest {
 protected:
  static bool IsOpen() { return Interface().collection_Panel->IsActive(); }
  static std::string Words(const std::string& path) { return FindObject(path)->Get<Text>()->text; }
  static Ref<Image> PictureAt(const std::string& path) { return FindObject(path)->Get<Image>(); }

  Hand hand{*this};
};

// Player 1's view is filled first and player 2, who was given nothing, is opened over it. A slot
// that is not reset on the way would still show player 1's picture or words.
TEST_F(CollectionTest, ShowsOnePlayersCardsAndNothingOfTheLast) {
  Start();
  Give(Player(1), "Straw Hat");
  const Ref<CardClass> sash = Give(Player(1), "Silk Sash");
  Give(Player(1), "Fox Mask");
  Give(Player(1), "Hot Pot");
  Give(Player(1), "Le Premier Panorama Riziere");
  Player(1)->niveauPanoramaRiziere = 3;
  hand.Click("Collection_Button");
  EXPECT_EQ(PictureAt("Vetement_Panel/Card_Label1_Souvenirs")->picture, sash->iconCollection);
  EXPECT_EQ(Words("Village_Panel/Icon/Image/Text"), "5");
  EXPECT_EQ(Words("Card_Label0_Repas/Nom"), "Hot Pot");
  EXPECT_EQ(Words("Riziere_Panel/Icon/Image/Text"), "6");
  EXPECT_TRUE(TryFindObject("Riziere_Panel/Loupe"));
  EXPECT_FALSE(TryFindObject("Mer_Panel/Loupe"));
  EXPECT_FALSE(TryFindObject("Achievement_Riziere"));

  PlayerInfosScript::OpenPanel("Player2_Infos");
  EXPECT_FALSE(PictureAt("Vetement_Panel/Card_Label1_Souvenirs")->IsEnabled());
  EXPECT_FALSE(PictureAt("Card_Label0_Riziere")->IsEnabled());
  EXPECT_EQ(Words("Card_Label0_Repas/Nom"), "");

  // The flag changes what the same player's panel shows when it is reopened. The medal appears and
  // the Loupe goes, the reverse of the two checks made while the match ran.
  Game().isGameOver = true;
  PlayerInfosScript::OpenPanel("Player1_Infos");
  EXPECT_TRUE(TryFindObject("Achievement_Riziere"));
  EXPECT_FALSE(TryFindObject("Riziere_Panel/Loupe"));
}

// The view is built from the match's own cards: whoever gathers a whole family sees every one of them.
TEST_F(CollectionTest, ShowsEverySouvenirOfAWholeFamily) {
  Start();
  std::vector<Ref<CardClass>> family;
  for (const Ref<CardClass>& card : Game().allcards) {
    if (card->echoppeFamille == CardClass::Familles::Culture) family.push_back(card);
  }
  // Slots are numbered from 0, so more than six cards means that at least Card_Label6 is checked
  // below. With a smaller family the loop would pass without reaching that far.
  ASSERT_GT(family.size(), 6u);
  for (const Ref<CardClass>& card : family) Player(1)->collection.push_back(card);
  hand.Click("Collection_Button");
  for (size_t k = 0; k < family.size(); ++k) {
    const std::string path = fmt::format("Culture_Panel/Card_Label{}_Souvenirs", k);
    ASSERT_TRUE(TryFindObject(path)) << path;
    EXPECT_EQ(PictureAt(path)->picture, family[k]->iconCollection) << path;
    // Being in the scene is not enough: a slot covered by something else would pass the two checks
    // above and still be out of the player's reach.
    EXPECT_TRUE(Hand::Reach(FindObject(path))) << path << " cannot be clicked";
  }
}

// The view is opened from the achievements panel, so three layers are stacked. The first close
// puts back the zoomed card and leaves the view open, the second closes the view, and the
// achievements panel underneath must still be active.
TEST_F(CollectionTest, ClosingPutsAZoomedCardAwayFirst) {
  Start();
  Give(Player(1), "Hot Pot");
  hand.Click("Objectives_Button");
  hand.Click("Top_Panel/Player1_Panel");
  hand.Click("Card_Label0_Repas");
  Interface().CloseCollectionPanel();
  EXPECT_TRUE(IsOpen());
  Interface().CloseCollectionPanel();
  EXPECT_FALSE(IsOpen());
  EXPECT_TRUE(Interface().achievements_Panel->IsActive());
  hand.Click(Interface().achievements_Panel->Find("Background_Image/Close_Button"));
  EXPECT_FALSE(Interface().achievements_Panel->IsActive());
}

TEST_F(CollectionTest, TheNeutralTravellerAndStrangersHaveNoCollection) {
  // Two humans without computers leave the third seat to the neutral traveller. Opening his
  // collection, or that of a name with no seat, must leave the panel closed.
  Start({.humans = 2, .computers = 0});
  Interface().MedallionOf(Player(3))->Get<PlayerInfosScript>()->OpenCollection();
  Interface().SetCollectionPanel("Player9_Infos");
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(PlayerInfosScript::WhichStation("Player9_Infos"));
  Interface().MedallionOf(Player(2))->Get<PlayerInfosScript>()->OpenCollection();
  EXPECT_EQ(Words("Voyageur_Image/Text"), Player(2)->personnage->Name());
  Interface().MedallionOf(Player(2))->Get<PlayerInfosScript>()->OpenCollection();
  EXPECT_FALSE(IsOpen()) << "a second tap on the medallion closes the view";
}

TEST_F(CollectionTest, ZoomingASecondCardReturnsTheFirst) {
  Start({.expansion = true});
  hand.Click("Collection_Button");
  hand.Click("Expansion_Button");
  const Ref<SceneObject> first = FindObject("Cards/Foresight/Picture");
  // Taken before the first zoom, while the card still lies on its page, to be compared with where
  // it lies after the second card has replaced it.
  const Vec3 home = first->LocalPosition();
  Service<Device>().screenSize = {1024, 768};  // its place on the page is not a place on the screen
  Step();
  hand.Click(first);
  Run(0.6f);
  hand.Click("Cards/Devotion/Picture");
  Run(0.6f);
  // One child under the anchor means the first card was taken out when the second came in. The
  // parent and position checks below then show that it went back to its own place.
  EXPECT_EQ(FindObject(CardCollectionScript::kAnchor)->ChildCount(), 1u);
  EXPECT_TRUE(TryFindObject(CardCollectionScript::kShade)) << "a card out over the page's words";
  EXPECT_EQ(Words("Caption/Name_Text"), "Devotion") << "its own words under it";
  EXPECT_EQ(first->Parent()->Name(), "Foresight");
  EXPECT_LT(glm::distance(first->LocalPosition(), home), 0.01f);
  hand.Click("Caption/Close_Button");
  EXPECT_EQ(FindObject(CardCollectionScript::kAnchor)->ChildCount(), 0u);
  hand.Click("Cards/Devotion/Picture");
  Run(0.6f);

  // Turning back puts the zoomed card away, and the second page closes the view as the first does.
  hand.Click("Background2_Image/Back_Button");
  EXPECT_EQ(FindObject(CardCollectionScript::kAnchor)->ChildCount(), 0u);
  EXPECT_FALSE(TryFindObject(CardCollectionScript::kShade));
  hand.Click("Expansion_Button");
  hand.Click("Background2_Image/Close_Button");
  EXPECT_FALSE(IsOpen());
}

TEST_F(CollectionTest, TheSimpleZoomGrowsACardInTheMiddleAndShrinksItThere) {
  Start();
  hand.Click("Collection_Button");
  // The card starts away from the anchor, so the position check below cannot pass unless the zoom
  // has moved it.
  const Ref<SceneObject> card = FindObject("Collection_Panel")->AddChild("Card", {200, 100, 0});
  // The same call zooms in and out: the first pass must end at scale 3 and the second at 1. Both
  // end at the anchor, so shrinking does not send the card back to {200, 100, 0}.
  for (const float scale : {3.f, 1.f}) {
    Interface().SelectCollectionCard(card);
    Run(0.6f);
    EXPECT_EQ(card->LocalScale().x, scale);
    EXPECT_LT(glm::distance(card->Position(), FindObject(CardCollectionScript::kAnchor)->Position()), 0.01f);
  }
}

TEST_F(CollectionTest, TiedLeadersAndTheFirstPainterGetCupsAtTheEnd) {
  Start();
  // Players 1 and 3 get two cards each and player 2 gets one. The tie fills places 1 and 2 of the
  // contest, and place 3 goes without a cup.
  for (int id : {1, 1, 2, 3, 3}) Player(id)->collection.push_back(Card("Kuge"));
  Player(2)->niveauPanoramaRiziere = 3;
  // The sea is complete at 5, so 4 leaves it one part short and its contest has no winner, while
  // the fields at 3 are finished.
  Player(2)->niveauPanoramaMer = 4;
  // The place is a row on the board, not a player's id. The cup object is looked up in either
  // case, and full opacity is what counts as having it.
  const auto hasCup = [](const std::string& contest, int place) {
    return PictureAt(fmt::format("Objectif_{}_Panel/Player{}_Classement_Panel/Cup", contest, place))
               ->color.a == 1;
  };
  Interface().OpenLeaderboardAchievement();
  EXPECT_FALSE(hasCup("Rencontre", 1));
  EXPECT_FALSE(TryFindObject("Objectif_Mer_Panel/Player2_Classement_Panel"));

  Game().isGameOver = true;
  // The board is already open, so it has to be filled again before it can take the new flag into
  // account.
  Interface().SetLeaderboardAchievement();
  EXPECT_TRUE(hasCup("Rencontre", 1) && hasCup("Rencontre", 2) && hasCup("Riziere", 1));
  EXPECT_FALSE(hasCup("Rencontre", 3) || hasCup("Mer", 1));
}

TEST_F(CollectionTest, AMedalZoomsAndATapPutsItBack) {
  Start();
  hand.Click("Collection_Button");
  const Ref<SceneObject> medal =
      Interface().collection_Panel->Find("EndGameAchievement_Panel/Achievement_Mer");
  const Ref<SceneObject> zoom = Interface().collection_Panel->Find("ZoomAchievementsCard_Image");
  // The match is not over, so the test switches the medal on itself to have something to click.
  medal->SetActive(true);
  hand.Click(medal);
  EXPECT_TRUE(zoom->Get<Animator>()->GetBool("isZoomed"));
  EXPECT_EQ(zoom->Get<Image>()->picture, medal->Get<Image>()->picture);
  Run(1);
  // The tap lands in the middle of the screen rather than on a named button. It must end the zoom
  // without also closing the view behind it.
  hand.ClickAt({640, 360});
  EXPECT_FALSE(zoom->Get<Animator>()->GetBool("isZoomed"));
  EXPECT_TRUE(IsOpen());
}

}  // namespace
