#include "Platform/Input/Input.h"
#include "Platform/Scene/Device.h"
#include "Platform/Text/Localization.h"
#include "Scenes/Widgets/Widgets.h"
#include "Scripts/OnlyOnSoloScript.h"
#include "Scripts/_IOSStuff/iPhoneXUIScript.h"
#include "Scripts/_Interface/IfIsTutorialShowItScript.h"
#include "Scripts/_Interface/ProfilPanelScript.h"
#include "Scripts/_Interface/SelectAvatarScript.h"
#include "Scripts/_Localization/SetLocalizationTextScript.h"
#include "Support/MatchTest.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kLoading = "TextKeys.Menu.Loading";

using TextComponentsTest = MatchTest;

TEST_F(TextComponentsTest, KeysFollowTheLanguageAndSetKeyLastsOnlyUntilItChanges) {
  Ref<Text> keyed, literal, grouped;
  Ref<SetLocalizationTextScript> group;
  GetWorld().Build([&](SceneObject& root) {
    keyed = Ui::AddLabel(root, "Keyed", {}, kLoading);
    literal = Ui::AddLabel(root, "Literal", {}, "End");
    grouped = Ui::AddLabel(root, "Grouped", {}, "");
    group = grouped->Object().Add<SetLocalizationTextScript>();
    group->emplacementsTextes = {nullptr, grouped};
    group->balisesLocalizationNames = {"", kLoading};
  });
  Step();
  group->SetKey({"", "TextKeys.Menu.Quit"});
  EXPECT_EQ(grouped->text, "Quit");

  Service<Localization>().SetLanguage("fr");
  EXPECT_NE(Translate(kLoading), "Loading");
  EXPECT_EQ(keyed->text, Translate(kLoading));
  EXPECT_EQ(grouped->text, Translate(kLoading));
  EXPECT_EQ(literal->text, "End");
}

TEST_F(TextComponentsTest, HintsSpeakOfThePointerLastUsedAndFollowItAtOnce) {
  Ref<Text> hint;
  GetWorld().Build([&](SceneObject& root) { hint = Ui::AddLabel(root, "Hint", {}, "TextKeys.Shop.Hint"); });
  Step();
  const auto use = [this](int pointer, InputEvent::Type type) {
    Service<Input>().Push({.type = type, .position = {5, 5}, .pointer = pointer, .wheel = 1});
    Step();
  };
  EXPECT_THAT(hint->text, StartsWith("Click a souvenir"));
  use(1, InputEvent::Type::PointerDown);
  use(1, InputEvent::Type::PointerUp);
  EXPECT_THAT(hint->text, StartsWith("Tap a souvenir"));
  EXPECT_THAT(Translate("TextKeys.Turn.TapAgain"), HasSubstr("tap again"));
  use(0, InputEvent::Type::PointerMove);  // a mouse that only passes by changes nothing
  EXPECT_THAT(hint->text, StartsWith("Tap a souvenir"));

  Service<Localization>().SetLanguage("fr");
  EXPECT_THAT(hint->text, StartsWith("Touchez un souvenir"));
  use(0, InputEvent::Type::Wheel);
  EXPECT_THAT(hint->text, StartsWith("Cliquez sur un souvenir"));
  EXPECT_THAT(Translate("TextKeys.Turn.TapAgain"), HasSubstr("cliquez encore"));
}

TEST_F(TextComponentsTest, EachStandKeepsItsOwnPowerThroughAChangeOfLanguage) {
  Load({.humans = 3, .computers = 0});
  Run(3);
  std::vector<Ref<Text>> powers;
  for (const char* stand : {"ChoixGauche", "ChoixDroite"}) {
    powers.push_back(
        Interface().sceneChoixPersonnage->Find(stand)->Find<Text>("WorldCanvas/PersonnagePouvoir_Text"));
    powers.back()->Object().SetActive(true);
  }
  Step();
  Service<Localization>().SetLanguage("fr");
  for (size_t side : {0, 1})
    EXPECT_EQ(powers[side]->text, Translate(Interface().saveCharacter.at(side)->pouvoirDescription));
}

TEST_F(TextComponentsTest, OnlyAScreenWiderThanSixteenByNineMovesAnElement) {
  Service<Device>().screenSize = {2160, 1080};
  Ref<iPhoneXUIScript> script;
  GetWorld().Build([&](SceneObject& root) {
    script = Ui::AddGroup(root, "Element", Place::At(10, 20, 50, 50)).Add<iPhoneXUIScript>();
    script->scaleFactor = 0.5f;
    script->offsetPosition = true;
    script->offsetXvalue = 30;
  });
  Step();
  EXPECT_EQ(script->Object().LocalScale(), Vec3(0.5f));
  EXPECT_EQ(script->Get<RectTransform>()->anchoredPosition, Vec2(40, 20));
  Service<Device>().screenSize = {1920, 1080};
  script->RefreshInterfaceWithResolution();
  EXPECT_EQ(script->Object().LocalScale(), Vec3(1));
  EXPECT_EQ(script->Get<RectTransform>()->anchoredPosition, Vec2(10, 20));
}

TEST_F(TextComponentsTest, HintsAndSoloElementsFollowTheKindOfMatch) {
  Start();
  const auto add = [&]<class Script>(std::type_identity<Script>) {
    const Ref<SceneObject> object =
        Instantiate({"Element", [](SceneObject& o) { o.Add<Image>().Object().Add<Script>(); }});
    Step();
    return object;
  };
  EXPECT_TRUE(add(std::type_identity<OnlyOnSoloScript>())->IsActive());
  Manager().howManyIAPlayers = 0;
  EXPECT_FALSE(add(std::type_identity<OnlyOnSoloScript>())->IsActive());

  const auto hint = add(std::type_identity<IfIsTutorialShowItScript>())->Get<IfIsTutorialShowItScript>();
  EXPECT_FALSE(hint->myImage->IsEnabled());
  Game().isTutorial = true;
  Step();
  EXPECT_TRUE(hint->myImage->IsEnabled());
  hint->SetIsCliked();
  hint->myImage->SetEnabled(false);
  Step();
  EXPECT_FALSE(hint->myImage->IsEnabled());
}

TEST_F(TextComponentsTest, OnlyTheChosenAvatarKeepsItsMarkAndANamelessProfileIsPlayer) {
  SelectAvatarScript* picker = nullptr;
  Ref<Text> name;
  GetWorld().Build([&](SceneObject& root) {
    picker = &root.AddChild("Avatars").Add<SelectAvatarScript>();
    for (int i = 1; i <= 5; ++i)
      picker->validationImages.push_back(root.AddChild("Mark" + std::to_string(i)));
    name = Ui::AddLabel(root, "Name", {}, "");
    name->Object().Add<ProfilPanelScript>().playerName = name;
  });
  Step();
  EXPECT_EQ(name->text, "Player");

  picker->avatarSelectedId = 3;
  picker->HideOtherValidationImages();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(picker->validationImages[i]->IsActive(), i == 2) << i;
  picker->validationImages[2]->SetActive(false);
  picker->HideOtherValidationImages();
  EXPECT_FALSE(picker->validationImages[2]->IsActive());
}

}  // namespace
