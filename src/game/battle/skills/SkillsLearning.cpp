/*
 * Teaches the hero a skill and turns its table row into the values that the battle reads. AddSkill
 * sorts by kind: a main skill replaces the attack, while the others are recorded in the skills
 * list and in two level maps, by id and by action. The level has to be recorded before ApplySkill
 * runs, since that reads it back to pick the table values. Passives are then written through the
 * two lists of member pointers, and skills that touch the number of shots have the main attack's
 * shots counted anew.
 */
#include "game/battle/skills/Skills.h"

#include "base/data/Lists.h"
#include "base/text/Parse.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/controls/UI_SpecialSkills.h"
#include "game/battle/skills/Skill.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/skills/JSkillData.h"

namespace {

using P = SkillPassives;

// A passive value that follows from one column of a skill's row.
template <class T>
struct Passive {
    std::string_view Action;
    // A pointer to member, so that one loop in ApplySkill can fill fields of different names.
    T P::* Field;
    // Added after the factor. With hp_up a table value of 15 is stored as 115.
    T Base = 0;
    // Applied to the real passives and not to the whole ones. With attack_speed_up a table value
    // of 20 is stored as 0.2.
    float Factor = 1;
    std::string_view Column = "value_1";
};

// An action may stand here and in WholePassives as well: storm and corrosion fill one field from
// each list, out of different columns.
constexpr Passive<float> RealPassives[] = {
    {"power_up", &P::PowerMulti},
    {.Action = "attack_speed_up", .Field = &P::PeriodMulti, .Factor = 0.01f},
    {"cri_up", &P::CriRateAdder},
    {"cri_damage_up", &P::CriDamageMulti},
    {"risky_challenge", &P::RiskyCriDamage},
    {"evasion_up", &P::EvasionRateAdder},
    {"phoenix", &P::PhoenixTimer},
    {"hp_up", &P::HpMulti, 100},
    {"vampire", &P::VampireMulti},
    {"death", &P::DeathAdder},
    {"angry", &P::AngryMulti},
    {"rage", &P::RagePercent},
    {"concentration", &P::Concentration},
    {"potion_reinforce", &P::PotionReinforce},
    {"fire_reinforce", &P::FireReinforce},
    {"ice_reinforce", &P::IceReinforce},
    {"light_reinforce", &P::LightReinforce},
    {"wind_reinforce", &P::WindReinforce},
    {"dark_reinforce", &P::DarkReinforce},
    {"elementalmaster", &P::ElementalMaster},
    {"meditation", &P::Meditation},
    {"more_chance", &P::SkillMoreChance1},
    {"philosopher", &P::SkillMoreChance2},
    {.Action = "storm", .Field = &P::StormBuffDamage, .Column = "value_2"},
    {"baal", &P::DeathRateWhenSecondAttack},
    {"increase", &P::PenetrationDamageUp},
    {"execution", &P::MultiHitDamageUp},
    {"bombing", &P::DashSplash},
    {"corrosion", &P::Corrosion},
    {"advanced", &P::ElementalMainDamageMulti},
    {"fire_magician", &P::FireMagician},
    {"ice_magician", &P::IceMagician},
    {"light_magician", &P::LightMagician},
    {"wind_magician", &P::WindMagician},
    {"dark_magician", &P::DarkMagician},
    {"last_magician", &P::LastMagician},
};

// These values lose their fraction before the base is added: 12.9 with a base of 100 is stored as
// 112.
constexpr Passive<int> WholePassives[] = {
    {"levelup_heal_buff", &P::LevelUpHealAdder, 100},
    {"grow_faster", &P::LevelUpExpAdder, 100},
    {"revenge", &P::RevengeDamage},
    {"counter", &P::CounterDamage},
    {"def_up", &P::DefAdder},
    {"cut_off_damage", &P::CutOffDamage},
    {"acceleration", &P::Acceleration},
    {"floting_shild", &P::FlotingShild},
    {"def_up_pet", &P::PetDeffenceUp},
    {"strike", &P::FirstAttackCriUp},
    {"storm", &P::Storm},
    {"red_rose", &P::IncreaseDefense},
    {"justice", &P::MultiSplashDamage},
    {.Action = "corrosion", .Field = &P::MultiDeathBombDamage, .Column = "value_2"},
    {"veteran", &P::LevelUpAttackAdder},
};

// Storm belongs here because its value is added to the double shots in UpdateMainSkillShotCount.
bool ChangesShotCount(std::string_view action) {
    return action == "multi_shot" || action == "double_shot" || action == "diagonal_shot" || action == "expansion" ||
           action == "storm";
}

// Acceleration, the elements' reinforcements and masters, and the magicians.
bool StrengthensSpecialSkills(const std::string& sid) {
    const int id = ParseInt(sid);
    return id == 7728 || (id >= 7733 && id <= 7738) || (id >= 7811 && id <= 7817);
}

bool IsPlaying(BattleType type) {
    return BattleDataMgr::Instance->CurBattleType == type;
}

// Without a GameMgr the answer is no, so skills can be added before one exists.
bool IsTestMap() {
    return GameMgr::Instance && GameMgr::Instance->IsTestMap;
}

// One above the account's stored level, so that a stored 0 still puts one copy of the skill on the
// list.
int LevelFromAccount(const std::string& sid) {
    return JSkillData::Instance->GetLevel(sid) + 1;
}

// The level of the main skill follows the weapon's grade: 5 and 6 give level 2, 7 and above give
// 3, and a lower grade or an empty slot gives 1.
int MainSkillLevel() {
    constexpr int WeaponPosition = 2, LegendGrade = 5, MythicGrade = 7;
    const Shared<EquipData> weapon =
        JEquipmentData::Instance ? JEquipmentData::Instance->FindEquipped(WeaponPosition) : nullptr;
    const int grade = weapon ? weapon->grade : 0;
    return grade >= MythicGrade ? 3 : grade >= LegendGrade ? 2 : 1;
}

// The bar may not exist yet. UpdateSpecialSkillIcon goes through the held skills and can add the
// icons later.
void ShowOnBar(const std::string& sid, bool realtime) {
    if (UI_SpecialSkills::Instance) UI_SpecialSkills::Instance->Add(sid, realtime);
}

// The key goes to the end of the map's order.
void Reinsert(Skills::Levels& levels, const std::string& key, int level) {
    levels.erase(key);
    levels.Add(key, level);
}

} // namespace

// The order of the tests decides what a test map allows: main and extra skills are handled before
// it and still take effect, while sub and special skills are dropped. An id of none of the tested
// kinds ends in AddSpecialSkill, which asks IsAddableSkill.
void Skills::AddSkill(const std::string& sid, bool realtime, bool fromMainSkill) {
    if (IsMainSkill(sid)) {
        mainSkills = {sid};
        ChangeMainSkill(sid);
    } else if (IsExtraSkill(sid)) {
        AddExtraSkill(sid);
    } else if (IsTestMap()) {
        return;
    } else if (IsSubSkill(sid) || IsComSubSkill(sid)) {
        AddSubSkill(sid, fromMainSkill);
    } else {
        AddSpecialSkill(sid, realtime);
    }
}

// An extra skill has the single level 1. It is listed in ExtraSkills and also in skills, which
// GachaExtraSkill uses to leave it out of later draws.
void Skills::AddExtraSkill(const std::string& sid) {
    skills.push_back(sid);
    ExtraSkills.push_back(sid);
    Skill_Extra::Instance->ApplySkill(sid, IsPlaying(BattleType::abyss));
    SetSkillToDic(sid, 1);
    SetSkillToActionDic(sid, 1);
}

// A skill that comes with the main skill never overrides one already held, and starts at level 1.
// A skill picked by itself goes up by one if it is stackable (held 2 of 3 gives 3, held 3 stays
// 3), and otherwise takes the account's level.
void Skills::AddSubSkill(const std::string& sid, bool fromMainSkill) {
    const int held = GetHasSkillLevel(sid);
    if (fromMainSkill && held > 0) return;

    // Two pickups of one skill can lie on the field at once, so a pick may come when the skill is at its top.
    SetLevel(sid, fromMainSkill ? 1 : IsOverlapable(sid) ? Min(held + 1, GetMaxLevel(sid)) : LevelFromAccount(sid));
    ApplySkill(sid);
    // The other modes hand the special skills over anew in each wave.
    if (IsPlaying(BattleType::dodge) && StrengthensSpecialSkills(sid)) UpdateSpecialSkillAfterSubSkill();

    // Taken out first in either case: a skill that the player picks is no longer counted as a gift
    // of the main skill, and a gift is not listed twice.
    RemoveFirst(SkillsFromMainSkill, sid);
    if (fromMainSkill) SkillsFromMainSkill.push_back(sid);
}

// The level is set first because ApplySkill and ApplySpecialSkill look it up again. The element is
// noted as well, as the offer of later skills depends on how many elements are held.
void Skills::AddSpecialSkill(const std::string& sid, bool realtime) {
    if (!IsAddableSkill(sid)) return;
    SetLevel(sid, LevelFromAccount(sid));
    SetSkillToAtrribute(sid);
    SetSpecailSkillToDic(sid);
    ApplySkill(sid);
    if (ApplySpecialSkill(sid)) ShowOnBar(sid, realtime);
}

// The list holds a skill once for each level, so level 3 means three copies. The old copies go
// first, which makes this a replacement and not an increase. The id must not be a reference into
// the list itself, since the erase would change or destroy it.
void Skills::SetLevel(const std::string& sid, int level) {
    std::erase(skills, sid);
    skills.insert(skills.end(), level, sid);
    SetSkillToDic(sid, level);
    SetSkillToActionDic(sid, level);
}

// Fields are assigned and not added to, so a skill can be applied again after a change of level
// without counting twice. The level includes the one that options grant.
void Skills::ApplySkill(const std::string& sid) {
    const int level = GetHasSkillLevel(sid) + GetHasSkillLevelByOption(sid);
    const std::string action = GetAction(sid);
    const auto read = [&](std::string_view column) { return Tables::GetAsFloatSkill(sid, column, level); };

    for (const Passive<float>& passive : RealPassives)
        if (passive.Action == action) this->*passive.Field = read(passive.Column) * passive.Factor + passive.Base;
    for (const Passive<int>& passive : WholePassives)
        if (passive.Action == action) this->*passive.Field = TruncateToInt(read(passive.Column)) + passive.Base;

    if (action == "potion_reinforce") PotionReinforceMax = Tables::GetAsIntSkillAction(action, "value_2", level);
    if (action == "veteran") MaxLevelUpAttackAdder = TruncateToInt(read("value_2"));
    // Must follow the loops above, because the count reads the Storm field that they have just
    // written.
    if (ChangesShotCount(action)) UpdateMainSkillShotCount();
}

// The attr has to be set before the shots are counted, as UpdateMainSkillShotCount does nothing
// while it is empty.
void Skills::ChangeMainSkill(const std::string& sid) {
    const int level = MainSkillLevel();
    MainSkill = sid;
    MainSkillPower = Tables::GetAsIntSkill(sid, "value_1", level);
    MainSkillRange = LimitRangeForMode(Tables::GetAsFloatSkill(sid, "range", level));
    MainSkillPeriod = Tables::GetAsFloatSkill(sid, "value_2", level);
    MainSkillAttr = Tables::GetAsStringSkill(sid, "attr", level);
    UpdateMainSkillShotCount();
}

void Skills::UpdateMainSkillShotCount() {
    // Shot skills learned before there is a main skill are not lost: ChangeMainSkill calls this
    // again and they are counted then.
    if (MainSkillAttr.empty()) return;

    // Counted from the single basic shot each time, so repeated calls do not pile up. A value_1 of
    // 2 gives 3 shots.
    MainSkillMultiShotCount = 1;
    if (const int level = GetHasSkillLevelByAction("multi_shot"); level > 0) {
        MainSkillMultiShotCount += Tables::GetAsIntSkillAction("multi_shot", "value_1", level);
        MainSkillMultiShotPower = Tables::GetAsIntSkillAction("multi_shot", "value_3", level);
    }

    MainSkillDoubleShotCount = 1;
    if (const int level = GetHasSkillLevelByAction("double_shot"); level > 0) {
        // Storm adds its shots only while a double shot skill is held.
        MainSkillDoubleShotCount += Tables::GetAsIntSkillAction("double_shot", "value_1", level) + Storm;
        MainSkillDoubleShotPower = Tables::GetAsIntSkillAction("double_shot", "value_3", level);
        // The power shrinks or grows by the percentage of every lower level, with whole numbers.
        // With value_3 at 80, 90 and 70 for levels 1 to 3, level 3 starts at 70, goes to 56 and
        // ends at 50.
        for (int lower = 1; lower < level; ++lower)
            MainSkillDoubleShotPower =
                Tables::GetAsIntSkillAction("double_shot", "value_3", lower) * MainSkillDoubleShotPower / 100;
    }

    // Both calls below append to this one list, so it must be emptied first. The angles of
    // diagonal_shot come before those of expansion.
    MainSkillDiagonalShotDegree.clear();
    MainSkillDiagonalShotCount1 = AddDiagonalShots("diagonal_shot");
    MainSkillDiagonalShotCount2 = AddDiagonalShots("expansion");
}

// Lists a pair of angles for each level held, and returns the number of shots.
int Skills::AddDiagonalShots(std::string_view action) {
    const int held = GetHasSkillLevelByAction(action);
    for (int level = 1; level <= held; ++level) {
        const float degrees = float(Tables::GetAsIntSkillAction(action, "value_2", level));
        // Levels 1 and 2 with 30 and 45 degrees give the list 30, -30, 45, -45.
        Append(MainSkillDiagonalShotDegree, {degrees, -degrees});
    }
    // The number comes from the row of the highest level held, not from the length of the angle
    // list.
    return held > 0 ? Tables::GetAsIntSkillAction(action, "value_1", held) : 0;
}

// The result tells the caller whether the skill is a special one and so needs an icon on the bar.
bool Skills::ApplySpecialSkill(const std::string& sid) {
    if (!IsSpecialSkill(sid)) return false;
    SpecialSkill->SetSkill(sid, GetHasSkillLevel(sid), GetAction(sid));
    return true;
}

// Since the list repeats a skill for each level, one at level 3 is passed on three times, with the
// level 3 each time.
void Skills::UpdateSpecialSkillAfterSubSkill() {
    for (const std::string& sid : skills)
        if (!IsExtraSkill(sid))
            SpecialSkill->UpdateSkillForSubSkillReinforce(sid, GetHasSkillLevel(sid), GetAction(sid));
}

void Skills::UpdateSpecialSkillIcon() {
    // Goes through a copy, so the loop stays valid even if a call below changes the list.
    for (const std::string& sid : Ids(skills)) {
        if (IsExtraSkill(sid))
            Skill_Extra::Instance->ApplySkill(sid, IsPlaying(BattleType::abyss));
        else if (ApplySpecialSkill(sid))
            ShowOnBar(sid, false);
    }
}

void Skills::SetSkillToDic(const std::string& sid, int lv) {
    Reinsert(skillDic, sid, lv);
}

// Skills that share an action share one entry, and the last one written sets its level.
void Skills::SetSkillToActionDic(const std::string& sid, int lv) {
    Reinsert(skillDicByAction, GetAction(sid), lv);
}

void Skills::IncSkillToDic(const std::string& sid) {
    SetSkillToDic(sid, GetHasSkillLevel(sid) + 1);
}

void Skills::IncSkillToActionDic(const std::string& sid) {
    SetSkillToActionDic(sid, GetHasSkillLevelByAction(GetAction(sid)) + 1);
}

// Each element is kept once, so the length is the number of different elements. MeetsConditions
// compares it with 2 for the elemental master.
void Skills::SetSkillToAtrribute(const std::string& sid) {
    const std::string attr = Tables::GetAsString("skill", sid, "attr");
    if (!Contains(AttributeBySpecialSkill, attr)) AttributeBySpecialSkill.push_back(attr);
}

void Skills::SetSpecailSkillToDic(const std::string& sid) {
    if (IsSpecialSkill(sid) && !Contains(specialSkills, sid)) specialSkills.push_back(sid);
}
