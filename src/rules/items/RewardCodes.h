// Rewards, mails and drops name a piece of equipment, a pet or a costume with one number: its id, then two digits of
// its grade, its pieces or its level. Costumes name the same code in `CostumeRules`.
#pragma once

namespace RewardCodes {

constexpr int Pack(int id, int detail) {
    return id * 100 + detail;
}

constexpr int IdOf(int code) {
    return code / 100;
}

// The grade, the pieces or the level.
constexpr int DetailOf(int code) {
    return code % 100;
}

} // namespace RewardCodes
