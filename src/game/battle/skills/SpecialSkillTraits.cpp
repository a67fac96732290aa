/*
 * Turns the traits chosen for a special skill into table columns, and reads its launcher, power,
 * icon and texts from them. A slot number becomes a letter, and the letter completes a column name
 * in "skill_special". The account's choice comes from JSkillData, while the sprite and text
 * methods take the slot from the caller.
 */
#include "game/battle/skills/SpecialSkillTraits.h"

#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/skills/JSkillData.h"

#include <algorithm>

namespace {

constexpr int SlotCount = 4;

bool IsSlot(int idx) {
    return idx >= 1 && idx <= SlotCount;
}

std::string Cell(const std::string& sid, const std::string& columnPrefix, int idx) {
    return Tables::GetAsString("skill_special", sid, columnPrefix + SpecialSkillTraits::IdxToAlphabet(idx));
}

} // namespace

// 3 gives c, while 0 and 9 give a. With exceptA the number 1 gives an empty text.
std::string SpecialSkillTraits::IdxToAlphabet(int idx, bool exceptA) {
    if (idx == 1 && exceptA) return {};
    return std::string(1, IsSlot(idx) ? char('a' + idx - 1) : 'a');
}

std::string SpecialSkillTraits::GetAppneded(const std::string& sid, bool exceptA) {
    std::vector<int> traits = JSkillData::Instance->GetHasCustomList(sid);
    // Sorted, because the letters form one column name: the choices 3 and 1 must read ac, not ca.
    std::ranges::sort(traits);
    std::string letters;
    for (int trait : traits)
        letters += IdxToAlphabet(trait, exceptA);
    return letters;
}

std::string SpecialSkillTraits::GetResPath(const std::string& sid) {
    const std::string letters = GetAppneded(sid);
    return letters.empty() ? Tables::GetAsString("skill", sid, "res")
                           : Tables::GetAsString("skill_special", sid, "res_" + letters);
}

float SpecialSkillTraits::GetMultiPowerByCustom(const std::string& sid) {
    float factor = 1;
    // The factors multiply: 1.2 and 1.5 give 1.8. Numbers outside the slots are skipped, as
    // IdxToAlphabet would read them as the first slot.
    for (int trait : JSkillData::Instance->GetHasCustomList(sid))
        if (IsSlot(trait)) factor *= Tables::GetAsFloat("skill_special", sid, "value_" + IdxToAlphabet(trait));
    return factor;
}

Sprite SpecialSkillTraits::GetSpecialSkillCustomSprite(const std::string& sid, int idx) {
    return JPreloader::Instance->GetSkillIconNew(Cell(sid, "icon_res_", idx));
}

std::string SpecialSkillTraits::GetSpecialSkillCustomTitle(const std::string& sid, int idx) {
    return OrvikTrans::ConvertStr(Cell(sid, "t_title_", idx));
}

std::string SpecialSkillTraits::GetSpecialSkillCustomDesc(const std::string& sid, int idx) {
    // The factors of all four slots are passed, so a description can name any of them by position.
    std::vector<std::string> factors;
    for (int slot = 1; slot <= SlotCount; ++slot)
        factors.push_back(Cell(sid, "value_", slot));
    return FormatList(OrvikTrans::ConvertStr(Cell(sid, "t_desc_", idx)), factors);
}
