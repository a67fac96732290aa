// The keys by which wallets, rewards and mails name the currencies that come one to each equipment part, 1 to 5. The
// wallet calls the magic stones "ms_1" to "ms_5" and the reward panels "stone_1" to "stone_5"; essences are "mc_1" to
// "mc_5" in both.
#pragma once

#include <string>

namespace CurrencyKeys {

inline std::string MagicStone(int part) {
    return "ms_" + std::to_string(part);
}

inline std::string ShownMagicStone(int part) {
    return "stone_" + std::to_string(part);
}

inline std::string Essence(int part) {
    return "mc_" + std::to_string(part);
}

} // namespace CurrencyKeys
