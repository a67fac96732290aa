// The record of the boss battles: elite, double, world and miracle. The entry pages write the next fight here; the
// record picks its arena, now and then with a seasonal boss in place of the chosen one, and keeps the best scores.
#pragma once

#include "game/player/modes/BattleData.h"
#include "game/player/modes/BossMode.h"
#include "rules/modes/ModeRules.h"

// Bonus options of the world boss: rows of the table "option", and the value of each.
struct WorldBossData {
    std::vector<std::string> optionIDs;
    std::vector<float> optionFixeds;
};

class BossBattleData : public ModeRecord<BossBattleData> {
public:
    static constexpr int UnlockEliteHardChapter = ModeRules::EliteOpensAt,
                         UnlockDoubleHardChapter = ModeRules::DoubleOpensAt,
                         UnlockWorldHardChapter = ModeRules::WorldBossOpensAt;
    static constexpr int WORLD_BOSS_MAX_OPTION_SLOT = 4;
    static constexpr int ENERGY_PER_ELITE_PLAYING_ONCE = ModeRules::BossEnergy;
    static constexpr float BOSS_TIME_LIMIT = 120, WORLD_BOSS_TIME_LIMIT = 180;
    static constexpr int FIGHT_BOSS_EVENT_MAX_KILLCOUNT = ModeRules::FightBossMostKills;
    static constexpr int SCORE_SEPARATE = ModeRules::DamagePerPoint; // raw points to a shown point
    static constexpr const auto& BonusCoinArray = ModeRules::BossBonusCoins;

    // In shown points, by boss id and under "double".
    static OrderedMap<std::string, int64_t> DicBestScore;

    // The choice of the entry pages
    BossMode CurBossMode = BossMode::elite;
    std::vector<std::string> BossIds; // enemy ids; for a miracle fight a number from 1 to 6
    int CurBossTableIdx = 0;          // the elite page's panel
    bool IsWarningArea = false;
    WorldBossData WorldBossBonusOptions;    // all that were rolled
    WorldBossData CurWorldBossBonusOptions; // those in effect

    // The fight
    std::vector<std::string> RealBossIds;
    std::string EventBossId, ReplaceBossIds; // a seasonal boss and whom it replaced; empty without one
    int64_t Score = 0;
    std::vector<int64_t> GetBonusCoinList; // the coins picked up
    bool IsRecordable = true;

    // Today
    std::vector<std::string> TodayPlayWarningBossIds;
    int TodayEssence = 0; // 1 to 5, or 0 for any

    // The world boss's season
    int CurSeason = 0, WorldDay = 0, WorldAttr = 0;
    int WorldRank = 0, WorldTotal = 0, WorldRankLast = 0, WorldTotalLast = 0;
    int WorldBossLevel = 0;
    int64_t WorldBossRemainHp = 0;
    int64_t WorldBossScore = 0;
    int64_t WorldBossOptionSlotOpenedAt_1 = 0, WorldBossOptionSlotOpenedAt_2 = 0;
    int WorldBossOptionResetCount = 0;

    // The page on which the lobby is to open.
    bool IsEliteBossUIOpen = false, IsDoubleBossUIOpen = false, IsWorldBossUIOpen = false, IsMiracleBossUIOpen = false;

    bool IsEliteOpened() const;
    bool IsDoubleOpened() const;
    bool IsWorldOpened() const;
    bool IsFirstStage() const { return Lv == 1 && Wave == 1; }

    BattleType CurBattleType() const override { return BattleType::boss; }
    void Init() override;
    // Also settles who is fought.
    std::string GetMap(int wave) override;
    // Takes a reply's "bosses"; null does nothing.
    void ApplyData(const Value& data);

    int64_t GetBonusCoinByIndex(int idx) const;
    // A repeat count below 1 stands for one unit and another for every ten levels.
    void DropCostumeResources(const std::string& rtype, int rvalue, int level, int repeatCount);
    // By the milliseconds that the fight lasted.
    void FinallyDropCostumeResources(int64_t time);

    // An equal score counts, because the finish reply has stored the new best before the result screen asks.
    static bool IsBestScore(const std::string& bossid, int64_t score);
    static int64_t GetBestScore(const std::string& bossid);

    std::string GetWorldBossAttr() const;
    std::string GetCurWorldBossId() const;
    // The player's place as a share of the board, at least 0.01; 0 without a place.
    float GetWorldBossPercent() const;
    // Until the server hands out a seed, the account's creation time stands in for it.
    int WorldBossOptionRandomSeed() const;
    void SetWorldBossOptionRandomSeed(int seed) { worldBossOptionRandomSeed = seed; }
    void InitWorldBossBonusOptions() { CurWorldBossBonusOptions = {}; }

private:
    std::string EliteArena() const;
    std::string DoubleArena() const;

    int worldBossOptionRandomSeed = 0;
};
