/*
 * Builds display texts by filling translated templates from the pet and option tables, and keeps
 * no state. A skill line takes its number from Power; an option line goes from the pet's column to
 * an option id and then to that option's text.
 */
#include "game/player/pets/PetTexts.h"

#include "base/text/Format.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/pets/PetData.h"

#include <cmath>

namespace PetTexts {
namespace {

constexpr int SkillIdsFrom = 7100;

} // namespace

std::string LevelText(int grade, int lv) {
    if (grade < 1 || lv < 1) return OrvikTrans::Str("미획득");
    return Format("{0}<color=#D8933D>{1}</color>/{2}", OrvikTrans::Str("Lv."), lv, PetData::MAX_PET_LEVEL);
}

float Power(int lv, int rare, int powerValue) {
    // The factor loses its fraction before the power value is applied: level 2 at rarity 2 gives
    // 1.1 × 125 = 137.5, cut to 137, and a power value of 200 then makes about 274.
    const float factor = (float(lv) * 0.1f + 0.9f) * float(rare * 25 + 75);
    return std::trunc(factor) * float(powerValue) * 0.01f;
}

std::string SkillLine(int puid, int lv, int rare) {
    const TableRow row = Tables::Get("pet", puid);
    const std::string power = ToText(Power(lv, rare, row.Int("power_value")), "#");
    return OrvikTrans::Str(row["t_desc"], row["real_delay"], power);
}

int OptionId(int puid, bool isMain, int n) {
    return Tables::GetAsInt("pet", puid, Format(isMain ? "main_op_{0}" : "passive_op_{0}", n));
}

std::string OptionDesc(int oid, int rare, bool skillName) {
    const TableRow option = Tables::Get("option", oid);
    // An id without a row gives an empty text, so OptionLine then ends after the level.
    if (!option) return {};
    const float value = option.Float(Format("value_{0}", rare));
    const int fixed = option.Int("static_value");
    // The bound itself is excluded: 7101 is shown as a skill's name, 7100 as a number.
    const std::string arg = skillName && fixed > SkillIdsFrom
                                ? OrvikTrans::ConvertStr(Tables::GetAsString("skill", fixed, "t_name"))
                                : ToText(fixed);
    return OrvikTrans::Str(option["t_desc"], value, arg);
}

std::string OptionLine(int puid, bool isMain, int n, bool literalLv) {
    // n must be 1 to 5, as nothing checks the index. Main option 2 shows level 5, whatever level
    // the pet has.
    const int level = (isMain ? MainUnlockLevels : PassiveUnlockLevels)[n - 1];
    const int rare = Tables::GetAsInt("pet", puid, "rare");
    const std::string lv = literalLv ? std::string("Lv.") : OrvikTrans::Str("Lv.");
    return Format("{0}{1} {2}", lv, level, OptionDesc(OptionId(puid, isMain, n), rare, isMain));
}

} // namespace PetTexts
