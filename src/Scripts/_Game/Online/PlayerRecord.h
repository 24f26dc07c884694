#pragma once

#include <vector>

class PlayerClass;

// The numbers of a player's record that a returning peer cannot work out from his cards and coins.
namespace PlayerRecord {

std::vector<int> Of(const PlayerClass& player);
bool IsValid(const std::vector<int>& values);
void Apply(const std::vector<int>& values, PlayerClass& player);

}  // namespace PlayerRecord
