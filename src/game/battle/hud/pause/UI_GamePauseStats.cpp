/*
 * Fills the stat rows of the pause screen from two sheets of the same eight numbers, showing the
 * second with its distance from the first. The base sheet holds the lasting stats, with health and
 * power scaled by the player's level. The other is read from the living hero during a battle, and
 * otherwise computed from the saved run and skillList. RefreshStat therefore needs GameMgr with
 * its hero in the first case and JDungeonData in the second, and IsInGame must be set before it
 * runs.
 */
#include "game/battle/hud/pause/UI_GamePause.h"

#include "base/math/Numeric.h"
#include "engine/widgets/Text.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Stat = Common::StatType;

namespace {

// Whole numbers are held as doubles too, so that one type of member pointer can pick out the stat
// of a row.
struct Sheet {
    double Hp, Power, Cri, CriDamage, Def, Speed, AtkSpeed, Evasion;
};

// One percent for each level above the first: level 21 gives 1.2. With no user it is 1.
float LevelFactor() {
    return 1 + 0.01f * float(JUser::Instance ? JUser::Instance->Level - 1 : 0);
}

Sheet BaseSheet() {
    return {double(FloorToInt64(LevelFactor() * float(JStat::GetAsInt(Stat::hp)))),
            Round(LevelFactor() * float(JStat::GetAsInt(Stat::power))),
            JStat::GetAsFloat(Stat::cri),
            JStat::GetAsFloat(Stat::cri_damage),
            double(JStat::GetAsInt(Stat::def)),
            JStat::GetAsFloat(Stat::speed),
            JStat::GetAsFloatForAtkSpeed(),
            JStat::GetAsFloat(Stat::evasion)};
}

// The evasion is not capped here, so that its bonus shows in full.
Sheet SheetOfHero(const JHero& hero) {
    const Skills& book = *Skills::Instance;
    const LimitedStat& limited = *LimitedStat::Instance;
    const float evasion = JStat::GetAsFloat(Stat::evasion) +
                          Skills::GetAdderEvasion(hero.Hp(), hero.MaxHp(), book.Concentration) + book.EvasionRateAdder +
                          limited.GetAsFloat(Stat::evasion) +
                          (hero.RemainHpPer() >= 0.5f ? JStat::GetAsFloat(Stat::add_eva_with_more_hp) : 0);
    // These must be in the units of BaseSheet, as RefreshStat subtracts one sheet from the other.
    return {double(hero.MaxHp()),
            double(hero.Power),
            hero.Cri,
            hero.CriDamage(),
            Round(hero.Def()),
            hero.MoveSpeed() * 10 * hero.SpeedMultiValue,
            hero.AtkSpd() * (limited.GetStaticAsFloat(Stat::atk_speed_absolute) + JStat::GetAsFloatForAtkSpeed()),
            evasion};
}

// Between two nodes there is no run file to ask. The hero never has more than her maximum, as the battle gives it her.
int64_t HpOfSavedRun(const JDungeonData& run, int64_t maxHp) {
    // A negative value means that no health is pinned. The run's own figure then counts, except on
    // the first stage, which starts at full health.
    if (const int64_t pinned = run.GetCurHp(); pinned >= 0) return Min(pinned, maxHp);
    return run.IsFirstStage() ? maxHp : Min(run.Hp, maxHp);
}

Sheet SheetOfSavedRun(const std::vector<std::string>& sids) {
    const JDungeonData& run = *JDungeonData::Instance;
    const auto skill = [&](std::string_view action) { return Skills::GetSkillValueByAction(sids, action); };
    const float hpFactor = run.HasSaveData() && !run.IsFirstStage() ? run.GetAdderHpByInGameSkill() : 1;
    const int64_t maxHp = FloorToInt64(hpFactor * LevelFactor() * float(JStat::GetAsInt(Stat::hp)));
    const int64_t hp = HpOfSavedRun(run, maxHp);
    const int power = JStat::GetAsInt(Stat::power);

    Sheet sheet = BaseSheet();
    sheet.Hp = double(maxHp);
    // Skills add to the unscaled power, and the level scales the sum: 100 power, 20 added and
    // level 11 give 1.1 * 120 = 132, against 110 on the base sheet.
    sheet.Power = Round(LevelFactor() *
                        float(power + Skills::GetAddedPower(power, hp, maxHp, skill("power_up"), skill("angry"))));
    sheet.Cri += skill("cri_up");
    // This skill value is in percent, while that of the attack speed below is a fraction: 20 here
    // and 0.2 there both mean a fifth more.
    sheet.CriDamage *= 1 + skill("cri_damage_up") * 0.01;
    sheet.Def = Round(sheet.Def + skill("def_up"));
    sheet.AtkSpeed *= 1 + skill("attack_speed_up");
    sheet.Evasion += Skills::GetAdderEvasion(hp, maxHp, skill("concentration")) + skill("evasion_up");
    return sheet;
}

} // namespace

void UI_GamePause::RefreshStat() {
    const Sheet base = BaseSheet();
    const Sheet shown = IsInGame ? SheetOfHero(*GameMgr::Instance->Hero) : SheetOfSavedRun(skillList);
    const auto row = [&](Text& value, Text& state, double Sheet::* stat, std::string_view pattern, bool isPercent) {
        // Both sides are rounded to tenths first, so that a tiny float error does not show up as a
        // bonus: 12.34 against 10.06 gives (123 - 101) / 10 = 2.2.
        const double bonus = (Round(10 * (shown.*stat)) - Round(10 * (base.*stat))) / 10;
        value.SetText(ToText(shown.*stat, pattern) + (isPercent ? "%" : ""));
        state.SetText(
            Format(GetStatValueColor(bonus, isPercent), ToText(base.*stat, pattern), ToText(Abs(bonus), pattern)));
    };
    row(*TextValueHp, *TextValueHpState, &Sheet::Hp, "N0", false);
    row(*TextValuePower, *TextValuePowerState, &Sheet::Power, "N0", false);
    row(*TextValueCri, *TextValueCriState, &Sheet::Cri, "N1", true);
    row(*TextValueCriDamage, *TextValueCriDamageState, &Sheet::CriDamage, "N0", true);
    row(*TextValueDef, *TextValueDefState, &Sheet::Def, "N0", false);
    row(*TextValueSpeed, *TextValueSpeedSstate, &Sheet::Speed, "N1", false);
    row(*TextValueAtkSpeed, *TextValueAtkSpeedState, &Sheet::AtkSpeed, "N1", false);
    row(*TextValueEvasion, *TextValueEvasionState, &Sheet::Evasion, "N1", true);
    // Has to follow the evasion row, whose value it overwrites. The bonus beside it still counts
    // the uncapped evasion.
    if (shown.Evasion >= JStat::MAX_EVASION)
        TextValueEvasion->SetText(Format("{0:N1}% {1}", float(JStat::MAX_EVASION), OrvikTrans::Str("최대")));
}

std::string UI_GamePause::GetStatValueColor(double adder, bool isPercent) const {
    const std::string unit = isPercent ? "%" : "";
    // The sign is part of the pattern, which is why RefreshStat passes the bonus without one. A
    // zero bonus keeps the text's own colour.
    if (adder == 0) return "({0}" + unit + " + {1}" + unit + ")";
    return "({0}" + unit + "<color=#" + (adder > 0 ? StrColorUp + "> + " : StrColorDown + "> - ") + "{1}" + unit +
           "</color>)";
}
