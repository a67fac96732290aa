// The computer-made players who fill the boards. All about a rival follows from its number, so nothing is stored.
#pragma once

#include "server/core/Call.h"

namespace Server {

// What a ranking tells about a player or a rival.
struct PlayerCard {
    std::string Uid;
    int Level = 1;
    std::string EncodedNickname;
    int Monsters = 0, Bosses = 0, SkillLevels = 0, Logins = 0;
    int HardcoreRank = 0, ArcadeRank = 0;
};

namespace Rivals {

// Before a rival's number in its uid.
constexpr std::string_view UidPrefix = "rival-";

// Above 0 and at most 1.
double Strength(int rival);
PlayerCard Card(const Call& call, int rival);
// Six item codes, each after a "|".
std::string Gear(const Call& call, int rival);

} // namespace Rivals
} // namespace Server
