// The record of the dimension mode: survival on one map, where a few fixed kinds of enemy keep coming and each kill
// scores by its kind and the chosen difficulty. It also opens the skill cards in the middle of the fight.
#pragma once

#include "engine/scene/Callback.h"
#include "game/framework/StateMachine.h"
#include "game/player/modes/endless/EndlessData.h"
#include "rules/modes/ModeRules.h"

ENUM(DodgeState, playing, skill_levelup)
ENUM(DodgeDiff, normal, difficulty, hell1, hell2, hell3)

class DodgeData : public ModeRecord<DodgeData, EndlessData> {
public:
    static constexpr int UnlockDimensionNormalChapter = ModeRules::DimensionOpensAt;
    static constexpr int MaxHeroPower = 30; // the hero's highest level in a run
    static constexpr float GameOverTimer = 10;
    // With this many alive the run no longer counts for the ranking.
    static constexpr int MaxEnemyCount = 30, MaxBossEnemyCount = 5;
    static constexpr int MaxTime = ModeRules::DimensionScoreUnit; // the server packs a result as score * MaxTime + time
    // How many of each kind are made before the fight.
    static constexpr int PreCreateCount = 15, PreBossCreateCount = 1, PreNonDieCreateCount = 1;
    static constexpr int RegenEnemyCount = 3;      // a spawn
    static constexpr int RegenBossEnemyCount = 21; // a run
    static constexpr float IncSpeedForEnemyPeriod = 2;

    static const std::vector<std::string> EnemyIds, BossEnemyIds, NonDieEnemyIds, SummonEnemyIds;
    // In the order of EnemyIds; these take the place of PreCreateCount.
    static const std::vector<int> PreCreateEnemyCnts;

    DodgeData();

    DodgeDiff CurDiff = DodgeDiff::normal;
    int RegenCount = 1, BossRegenCount = 0;
    bool IsNonDieEnemyRegen = true; // the undying enemy has appeared
    int CurKillCount = 0;
    std::vector<std::vector<std::string>> EnemyCadidatesForChapter;
    Entity::StateMachine<DodgeState> DState{DodgeState::playing};

    bool IsDimensionUIOpen = false; // the lobby is to open on this mode's page
    int BetaSeason = 0;
    int64_t ClearScore = 0;
    int ClearTime = 0;

    BattleType CurBattleType() const override { return BattleType::dodge; }
    void Init() override;
    std::string GetMap(int wave) override;
    void ClearFloor(int64_t hp, int lv, int exp, int texp, int damageCnt, int pr, const DropItemData& drop) override;
    int DropPetPiece(const Shared<Pet>& data) override;

    // What spawns next, by the seconds played.
    std::string GetEnemyRegenRate(float elapsed) const;
    std::string GetBossEnemyRegenId() const;
    std::string GetEid() const;
    std::string GetEid(int targetChapter) const;
    // By the number of the wave's enemies alive.
    float GetRegenDelay(int alive) const;
    bool GetBossRegenable() const { return BossRegenCount < RegenBossEnemyCount; }
    // Always true, as the battle caps its spawns itself; a crowded field takes the run off the ranking. `alive` holds
    // the ids of the wave's enemies alive.
    bool GetRegenable(bool isBoss, const std::vector<std::string>& alive);
    // Summons count on both sides, and the undying on neither.
    int GetCurRegenEnemyCount(bool isBoss, const std::vector<std::string>& alive) const;
    int GetEnemyScore(const std::string& eid) const;

    // Turns to skill_levelup, on whose first frame `offer` opens the skill cards. The battle hands it down as it asks,
    // so it ends with the battle.
    void AskForCards(const Action<>& offer);

    // Takes a reply's "dimension"; null does nothing.
    void ApplyData(const Value& data);
    void ApplyClearData(const Value& data) override;
    // The format filled with the rank, or else with the best score; "-" without a rank.
    std::string GetHardcoreRankAndFloorStr(std::string_view format, bool rank) const;

private:
    void OnUpdate() override;

    Action<> offerCards;
};
