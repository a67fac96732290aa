// The record of the abyss: a ladder of stages, each a short run of waves against the clock, whose rewards are the rows
// of the table "abyss".
#pragma once

#include "game/player/modes/BattleData.h"
#include "rules/modes/ModeRules.h"

struct AbyssClearReward {
    int ss = 0;
    int stone1 = 0, stone2 = 0, stone3 = 0, stone4 = 0, stone5 = 0;
    int mps = 0, gold = 0, dia = 0, exp = 0, wing = 0, mts = 0;
};

// Draws from the special and the normal chests of equipment and of pets.
struct AbyssChestReward {
    int gacha_l = 0, gacha_n = 0, pet_l = 0, pet_n = 0;
};

class AbyssData : public ModeRecord<AbyssData> {
public:
    static constexpr int UnlockAbyssNormalChapter = ModeRules::AbyssOpensAt;
    static constexpr int MaxWave = 5;
    static constexpr int MaxStage = ModeRules::LastAbyssStage;
    static constexpr int ENERGY_PER_PLAYING_ONCE = ModeRules::AbyssEnergy; // once the free plays are used up
    static constexpr float TIME_LIMIT = 180;
    static constexpr int SelectSkillCount = 3;
    static constexpr float SelectCardSize = 0.85f;

    int CurStage = 0;
    bool IsUpgradeStage = false; // the abyss page has a new stage to announce
    bool IsAbyssUIOpen = false;  // the lobby is to open on the abyss page

    bool IsOpened() const;
    bool IsFirstStage() const { return Lv == 1 && Wave == 1; }
    bool IsAlreadyClearStage() const;

    // Of the first clear of the current stage, or of a later one.
    AbyssClearReward GetCurrentStageClearReward(bool first) const;
    AbyssChestReward GetCurrentStageRewardID(bool first) const;

    BattleType CurBattleType() const override { return BattleType::abyss; }
    void ClearWave(int64_t hp, int lv, int exp, int texp, int pr, const DropItemData& drop, int rs,
                   bool lastWave) override;
};
