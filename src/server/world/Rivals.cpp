/*
 * Computes a rival's strength, card and gear from its number, with no state between calls. Card
 * and Gear both build on Strength, so higher numbers make stronger rivals.
 */
#include "server/world/Rivals.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "rules/items/EquipmentRules.h"
#include "rules/tables/TableSet.h"
#include "server/world/Board.h"

namespace Server::Rivals {

// Numbers run from 0 to RivalCount - 1: rival 0 gets 1/150 and rival 149 exactly 1.
double Strength(int rival) {
    return double(rival + 1) / Board::RivalCount;
}

// The two lists of name halves have lengths without a common divisor, so no name comes twice.
PlayerCard Card(const Call& call, int rival) {
    const auto half = [&](std::string_view list) {
        const Value halves = call.Documents["rivals"].At(list);
        return halves[Remainder(rival, halves.Size())].AsText();
    };
    // The square keeps most rivals low: rival 29, at strength 0.2, has level 12, and rival 149 has
    // 118.
    const int level = 8 + RoundToInt(110 * Strength(rival) * Strength(rival));
    return {.Uid = Format("{0}{1}", UidPrefix, rival),
            .Level = level,
            .EncodedNickname = half("first") + half("second"),
            .Monsters = level * level * 41 + rival * 7,
            .Bosses = level * level / 2 + rival,
            .SkillLevels = level + rival / 3,
            .Logins = level * 2 + rival % 9};
}

std::string Gear(const Call& call, int rival) {
    using namespace EquipmentRules;
    std::vector<int> kindsOfPart[PartCount];
    for (const TableRow& kind : call.Tables["equipment"])
        At(kindsOfPart, kind.Int("pos_num")).push_back(kind.Id());

    // The number is the seed, so adding or reordering draws below changes the gear of the rivals.
    RandomGenerator random(rival);
    std::string gear;
    for (const std::vector<int>& kinds : kindsOfPart) {
        // Range leaves out its upper end, so the grade gains 0 or 1.
        const int grade = Clamp(RoundToInt(Strength(rival) * MaxGrade) + random.Range(0, 2), 1, MaxGrade);
        const int lv = random.Range(GetMaxLevel(grade, 0) / 2, GetMaxLevel(grade, 0) + 1);
        gear += Format("|{0}", ItemCode(At(kinds, random.Range(0, Count(kinds))), grade, lv));
    }
    return gear;
}

} // namespace Server::Rivals
