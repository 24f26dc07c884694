#pragma once

#include "Scripts/Class/CardClass.h"

// The shop's stall, and what has been bought at it on this visit.
class EtablitEchoppeScript : public Component {
 public:
  static constexpr int kSpots = 3;

  bool IsFirstPurchase() const { return howManySouvenirToBuy == kSpots; }

  int howManySouvenirToBuy = kSpots;
  Cards shoppingList;  // Lunedrix's basket
};
