// What the infinite dungeon and the dimension mode have in common: a run that goes on until the hero falls, enemies
// drawn from the chapters that the player has reached, an element of the day, and a seasonal ranking.
#pragma once

#include "game/player/modes/BattleData.h"
#include "rules/modes/ModeRules.h"

class TableRow;

class EndlessData : public BattleData {
public:
    static constexpr int MaxWave = ModeRules::EndlessLastWave;
    static constexpr int MapCountInOneChapter = 8;
    static constexpr int MaxPhase = 3;
    static constexpr int MaxEnemyCandidatesOneWave = 6;

    std::vector<std::string> ClearedChapter; // the map indices of the reached chapters
    std::vector<std::string> EnemyCandidates, EnemyCandidatesThisWave;
    OrderedMap<int, int> DroppedPetOfKind; // pieces by pet

    // The season. In the infinite dungeon the first two are those of the hardcore board.
    int MaxRankCount = 0, BestRank = 0;
    int MaxRankCountLast = 0, BestRankLast = 0;
    int CurSeason = 0;
    int Day = 0;
    std::string Attr = "none", FridayAttr = "none";

    // The last finish
    bool IsCleared = false; // its figures have been applied
    bool IsBestScore = false;
    bool IsRecordable = true;
    int64_t OldBest = 0;
    int OldLevel = 0, OldExp = 0; // the account when the run began

    void Init() override;
    // The wave list repeats.
    int GetCurWaveInfoIndex() const override;
    // The drop holds the run's totals.
    virtual void ClearFloor(int64_t hp, int lv, int exp, int texp, int damageCnt, int pr, const DropItemData& drop);
    void SkipWave(int count) { Wave += count; }
    void InitClearData();

    void InitEnemyCandidatesThisWave();
    // One id of this wave's pool for each phase; they may repeat.
    std::vector<std::string> GetEids() const;
    static int GetRegenPointsCount();

    // Here the score stops at the last threshold, with a full gauge.
    bool AddGameScore(int score) override;
    int GetCurSpecialScoreExp() const override;

    bool EnableToDropEquipmentPetPiece() const override;
    // For `cnt` pieces of a pet, or with a negative id for a piece of equipment.
    bool EnableToDropEquipmentPetPiece(int puid, int cnt) const;
    bool DropEquipment(const Shared<EquipData>& data) override;

    void RefreshAttr();
    bool HasHardcoreRank() const { return MaxRankCount > 0 && BestRank > 0; }
    // The player's place as a share of the board, at least 0.01; 0 without a place.
    float GetRankingPercent() const;

protected:
    // The rows of the cleared chapters and of the next one.
    static std::vector<TableRow> ReachedChapters();
    static std::vector<std::string> EnemiesOf(const TableRow& chapter);
    static void AddOnce(std::vector<std::string>& list, const std::string& id);
    int WaveInfoIndexOf(int wave) const;
    bool DropPetPieces(const Shared<Pet>& pet, int count);
};
