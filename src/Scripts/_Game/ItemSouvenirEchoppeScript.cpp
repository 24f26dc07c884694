/*
 * Fills one spot of the souvenir stall: the old model is replaced by the new card's, the stall is
 * reset for buying, and the sign gets its name, family and price. The price is drawn with three
 * coin images, which are shown, hidden or greyed to suit the card's cost and the current player.
 */
#include "Scripts/_Game/ItemSouvenirEchoppeScript.h"

#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/_Game/EtablitEchoppeScript.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr Color kWaived{0.5f, 0.5f, 0.5f, 0.5f};

// Once bought, the model spins away and stays away, whatever its holder does.
void LetVanish(SceneObject& model) {
  // The starting size is captured once, so each step scales from it and not from the last result.
  // At 0.25 gone the model has 0.75 of its size and a turn of 90 degrees; the floor of 0.001 keeps
  // the scale above zero.
  model.Add<Animator>().Blend("isShow", 0.5f, [&model, size = model.LocalScale()](float gone) {
    model.SetLocalScale(size * std::max(1 - gone, 0.001f));
    model.SetLocalRotation(Euler(0, 360 * gone, 0));
  });
}

}  // namespace

void ItemSouvenirEchoppeScript::SetSpotItem(const Ref<CardClass>& c) {
  cardAttributed = c;
  CleanSpotItem();
  itemprefab = Instantiate(c->modele, *souvenirObjet);
  itemprefab->SetName("item");
  itemprefab->SetLocalPosition({});
  LetVanish(*itemprefab);
  souvenirObjet->Get<BoxCollider>()->SetEnabled(true);

  const SceneObject& stall = *Object().Parent();
  stall.Get<EtablitEchoppeScript>()->howManySouvenirToBuy = EtablitEchoppeScript::kSpots;
  stall.Find<Animator>("Etablis/Carte_Souvenir")->SetBool("isAppeared", false);

  const SceneObject& sign = *souvenirPanneauPrix->Find("Souvenir_Canvas");
  sign.Find<Text>("Souvenir_Name/Name_Text")->text = c->nom;
  if (c->familleSprite) sign.Find<Image>("Souvenir_Famille")->picture = c->familleSprite;
  if (UIManager::uim->currentPlayer->Is(CharacterClass::CharacterName::Orlevant)) {
    SetCoinsOrlevant(c->cout);
  } else {
    SetCoins(c->cout);
  }
}

void ItemSouvenirEchoppeScript::RefreshPanneauPrix(const Ref<CardClass>& c) {
  SetCoins(c->cout);
}

void ItemSouvenirEchoppeScript::SetCoins(int prix) {
  for (int number = 1; number <= 3; ++number) {
    const bool middle = number == 2;
    // Price 1 lights the middle coin, 2 the outer pair, 3 all of them; another price lights none.
    Coin(number)->SetActive(prix == 3 || prix == (middle ? 1 : 2));
    // Undoes the grey left by an earlier SetCoinsOrlevant.
    Coin(number)->Get<Image>()->color = kWhite;
  }
}

void ItemSouvenirEchoppeScript::SetCoinsOrlevant(int prix) {
  SetCoins(prix);
  // At price 2 coin 3 keeps its colour, at price 3 likewise, and at price 1 the middle coin is
  // left alone.
  if (prix == 2 || prix == 3) Coin(1)->Get<Image>()->color = kWaived;
  if (prix == 3) Coin(2)->Get<Image>()->color = kWaived;
}

void ItemSouvenirEchoppeScript::CleanSpotItem() {
  if (!itemprefab) return;
  itemprefab->SetName("");  // it lingers to the end of the frame, beside its successor
  std::exchange(itemprefab, nullptr)->Destroy();
}

Ref<SceneObject> ItemSouvenirEchoppeScript::Coin(int number) const {
  return souvenirPanneauPrix->Find(fmt::format("Souvenir_Canvas/Souvenir_Price/coin{}", number));
}
