#pragma once

#include "Platform/Scene/SceneObject.h"

class CardClass;

// One spot of the stall: the souvenir on offer and its sign.
class ItemSouvenirEchoppeScript : public Component {
 public:
  void SetSpotItem(const Ref<CardClass>& c);
  void RefreshPanneauPrix(const Ref<CardClass>& c);
  void SetCoins(int prix);
  // Greys all but the one coin that he pays.
  void SetCoinsOrlevant(int prix);
  void CleanSpotItem();

  Ref<SceneObject> souvenirObjet;  // holds the model
  Ref<SceneObject> souvenirPanneauPrix;
  Ref<CardClass> cardAttributed;
  Ref<SceneObject> itemprefab;  // the model

 private:
  Ref<SceneObject> Coin(int number) const;
};
