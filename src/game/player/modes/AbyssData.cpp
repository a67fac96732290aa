/*
 * Tells whether the Abyss is open, whether the current stage has been cleared and what it gives,
 * and moves the wave count on. Both reward methods read the row of CurStage through ReadRewards,
 * so CurStage must be set before they are called.
 */
#include "game/player/modes/AbyssData.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/Tables.h"
#include "game/player/profile/JUser.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(AbyssData, BattleData)

namespace {

using namespace CurrencyKeys;

// One run of reward columns in a row of the table.
struct RewardColumns {
    const char* Prefix;
    int Count;
};

// The prefix and count spell out the column names: FirstClear reads "1stclear_reward_1" with
// "1stclear_reward_value_1", and so on up to 4.
constexpr RewardColumns FirstClear = {"1stclear_", 4}, Repeated = {"", 10}, Challenge = {"challenge_", 4};

// Amounts by kind; of two columns of one kind the later counts.
OrderedMap<std::string, int> ReadRewards(int stage, RewardColumns columns) {
    const TableRow row = Tables::GetAbyssStageInfo(stage);
    OrderedMap<std::string, int> amounts;
    for (int i = 1; i <= columns.Count; ++i) {
        const std::string kind = row.Text(Format("{0}reward_{1}", columns.Prefix, i));
        // An "x" marks a column without a reward, and its value is not read.
        if (kind != "x") amounts[kind] = row.Int(Format("{0}reward_value_{1}", columns.Prefix, i));
    }
    return amounts;
}

} // namespace

bool AbyssData::IsOpened() const {
    return JUser::Instance->MaxStage_Normal >= UnlockAbyssNormalChapter;
}

bool AbyssData::IsAlreadyClearStage() const {
    // With 12 as the highest stage cleared, stage 12 counts as cleared and 13 does not.
    return JUser::Instance->AbyssMaxClearStage >= CurStage;
}

AbyssClearReward AbyssData::GetCurrentStageClearReward(bool first) const {
    const auto amounts = ReadRewards(CurStage, first ? FirstClear : Repeated);
    return {
        .ss = amounts.GetOr("ss"),
        .stone1 = amounts.GetOr(HeadStone),
        .stone2 = amounts.GetOr(ArmorStone),
        .stone3 = amounts.GetOr(WeaponStone),
        .stone4 = amounts.GetOr(WingStone),
        .stone5 = amounts.GetOr(RingStone),
        .mps = amounts.GetOr("mps"),
        .gold = amounts.GetOr("gold"),
        .dia = amounts.GetOr("dia"),
        .exp = amounts.GetOr("exp"),
        .wing = amounts.GetOr("wing"),
        .mts = amounts.GetOr("mts"),
    };
}

AbyssChestReward AbyssData::GetCurrentStageRewardID(bool first) const {
    // A first clear shares its columns with GetCurrentStageClearReward, each method picking its
    // own kinds. Otherwise the challenge columns are read here, not the repeated ones.
    const auto amounts = ReadRewards(CurStage, first ? FirstClear : Challenge);
    return {amounts.GetOr("gacha_l"), amounts.GetOr("gacha_n"), amounts.GetOr("pet_l"), amounts.GetOr("pet_n")};
}

void AbyssData::ClearWave(int64_t hp, int lv, int exp, int texp, int pr, const DropItemData& drop, int rs,
                          bool lastWave) {
    BattleData::ClearWave(hp, lv, exp, texp, pr, drop, rs, lastWave);
    // The count moves on only after the base class has handled the cleared wave, and it does not
    // step past the last one.
    if (!lastWave) ++Wave;
}
