/*
 * Copies five ints of a player into a plain list and back, with kFields as the one table that
 * fixes both their order and their ranges. IsValid has to pass before Apply, which takes one value
 * per field and does not check the length.
 */
#include "Scripts/_Game/Online/PlayerRecord.h"

#include "Scripts/_Game/PlateauManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace PlayerRecord {
namespace {

struct Field {
  int PlayerClass::* member;
  int least;
  int most;
};

constexpr int kSeats = PlayerManager::kMaxTravellers;
constexpr Field kFields[]{
    {&PlayerClass::ordre, 1, kSeats},
    {&PlayerClass::ordreRelais, -kSeats, kSeats},
    {&PlayerClass::idPreviousStationOccupied, 0, PlateauManager::kLastStation},
    {&PlayerClass::pointDeVictoireNonCollection, 0, 999},
    {&PlayerClass::currentOffrandeTemple, 0, 99},
};

}  // namespace

std::vector<int> Of(const PlayerClass& player) {
  std::vector<int> values;
  for (const Field& field : kFields) values.push_back(player.*field.member);
  return values;
}

bool IsValid(const std::vector<int>& values) {
  // Lengths are compared too, so four or six numbers fail, and so does an ordre of 0.
  return std::ranges::equal(values, kFields, [](int value, const Field& field) {
    return field.least <= value && value <= field.most;
  });
}

void Apply(const std::vector<int>& values, PlayerClass& player) {
  auto value = values.begin();
  for (const Field& field : kFields) player.*field.member = *value++;
}

}  // namespace PlayerRecord
