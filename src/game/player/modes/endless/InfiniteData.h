// The record of the infinite dungeon: a tower of one wave a floor, whose maps, enemies and bosses come from the
// chapters that the player has reached. It has two boards, arcade and hardcore, and lets a strong hero start high up.
#pragma once

#include "game/player/modes/endless/EndlessData.h"
#include "rules/modes/ModeRules.h"

// The contents of the continue file.
struct InfSaveData {
    int64_t save_at = 0;
    int is_arcade = 0;
    std::vector<std::string> skills;
    int lv = 0, exp = 0, wave = 0, hp = 0, gold = 0;
    int ms_1 = 0, ms_2 = 0, ms_3 = 0, ms_4 = 0, ms_5 = 0, ss = 0, mps = 0, total_exp = 0;
    int qdmc = 0, qdbc = 0, qgsps = 0, qgss = 0, ques = 0;
};

class InfiniteData : public ModeRecord<InfiniteData, EndlessData> {
public:
    static constexpr int UnlockInfiniteNormalChapter = ModeRules::InfiniteOpensAt;
    static constexpr int MaxHeroPower = 11; // the hero's highest level in a run

    InfiniteData();
    bool IsOpened() const;

    bool IsArcadeMode = true;
    bool IsEventMode = false;
    bool IsInfiniteUIOpen = false; // the lobby is to open on this mode's page
    int InfiniteSkipIndex = 1;     // the choice of starting floor, from 1
    int StartInfinite = 1;         // that floor

    // Each map is played once before any comes again.
    std::vector<std::string> MapCandidates, UsedMaps;
    std::vector<std::string> BossCandidates, UsedBossMaps;

    int MaxArcadeRankCount = 0, BestArcadeRank = 0;
    int BestRankHardcoreLast = 0; // BestRankLast is the arcade board's
    int ClearScore = 0;

    bool StartWithLocalSave = false;
    bool IsContinue = false;

    BattleType CurBattleType() const override { return BattleType::infinite; }
    void Init() override;
    // A supporter's floor also stops the play clock.
    std::string GetMap(int wave) override;
    // A floor that a supporter plays, on which the battle keeps the play clock stopped; a boss's floor is none.
    bool IsSupporterFloor(int wave) const;
    std::string GetEid() const;
    // Pieces come in pairs.
    int DropPetPiece(const Shared<Pet>& data) override;
    // How many floors a hero of this strength may skip; `highIndex` counts the bolder offers from 0.
    int GetSkipWave(int64_t atk, int64_t hp, int def, int specialSkillLevelupCount, int subSkillLevelupCount,
                    int highIndex) const;

    // Takes a reply's "infinite"; null does nothing.
    void ApplyData(const Value& data);
    void ApplyClearData(const Value& data) override;

    bool HasArcadeRank() const { return MaxArcadeRankCount > 0 && BestArcadeRank > 0; }
    // The format filled with the rank, or else with the best floor; "-" without a rank.
    std::string GetHardcoreRankAndFloorStr(std::string_view format, bool rank) const;
    std::string GetArcadeRankAndFloorStr(std::string_view format, bool rank) const;

    // A run cannot be put aside: the game reads and deletes a continue file, but never writes or offers one.
    static std::string GetSaveFilePath();
    void LoadFromLocal();
    void DeleteSaveData();
    void ClearContinue() { IsContinue = false; }
    bool HasSaveData() const { return false; }
    void SaveToLocal() {}
    void MakeContinuePopup() {}

private:
    void AddCandidatesOf(const TableRow& chapter);
    std::string EnterSupporterFloor(int level);
};
