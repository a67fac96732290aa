// The rules of the events' draw boards that the game and the server share: the lines of the bingo board and the
// pieces that the wanted board's pet poster gives.
#pragma once

#include <array>

namespace EventBoardRules {

constexpr int BingoSize = 5;
constexpr int BingoSlots = BingoSize * BingoSize;
constexpr int BingoLines = BingoSize * 2 + 2;
// A line's state counts its drawn numbers; this one means its reward is claimed.
constexpr int BingoLineClaimed = BingoSize + 1;
constexpr int BingoSkipPrice = 30;
// Every draw board lasts five boards: four resets, or skips, after the first.
constexpr int MaxResets = 4;

// The 0-based slots (row × 5 + column) of line k: the rows 0 to 4, the main and the other diagonal 5 and 6, the
// columns 7 to 11.
constexpr std::array<int, BingoSize> BingoLineSlots(int k) {
    std::array<int, BingoSize> slots{};
    for (int i = 0; i < BingoSize; ++i)
        slots[i] = k < BingoSize        ? k * BingoSize + i
                   : k == BingoSize     ? i * (BingoSize + 1)
                   : k == BingoSize + 1 ? (i + 1) * (BingoSize - 1)
                                        : (k - BingoSize - 2) + i * BingoSize;
    return slots;
}

// The pieces of the chosen pet that the pet poster gives for each unit of its reward, by the pet's rarity 1 to 5;
// 0 for any other rarity.
constexpr int WantedPetPieces(int rare) {
    constexpr std::array<int, 5> Pieces{50, 30, 10, 5, 2};
    return rare >= 1 && rare <= 5 ? Pieces[rare - 1] : 0;
}

} // namespace EventBoardRules
