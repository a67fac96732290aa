// What the shop's pet eggs hold: a pet is drawn by a weight that its rarity gives it, then a number of its pieces.
// The rates popup publishes these weights and the server draws with them.
#pragma once

#include <array>

namespace PetGachaRules {

// The weight of one pet of rarity 1 to 5 (index 0 to 4), and the total that the published rates divide by.
constexpr std::array<int, 5> NormalWeights{2, 1, 0, 0, 0};
constexpr std::array<int, 5> SpecialWeights{0, 0, 11, 6, 2};
constexpr int NormalDivisor = 30, SpecialDivisor = 150;

// The pieces that one egg gives, with their weights out of 126.
constexpr std::array<int, 6> PieceCounts{1, 2, 3, 4, 5, 10};
constexpr std::array<int, 6> PieceWeights{64, 32, 16, 8, 4, 2};
constexpr int PieceDivisor = 126;

// Gem prices that the shop's table does not hold: the repeat buttons of the result popup.
constexpr int NormalOnePrice = 60, NormalTenPrice = 600;
constexpr int SpecialAgainPrice = 275, SpecialElevenPrice = 3000;

} // namespace PetGachaRules

namespace PetGachaRules {

// How long after a free egg the next one is free, in milliseconds.
constexpr long long NormalFreeCooltime = 28'800'000;   // 8 hours
constexpr long long SpecialFreeCooltime = 345'600'000; // 4 days

} // namespace PetGachaRules
