// The record of a chapter run: the chosen difficulty and chapter, the map of nodes with the way taken through it, and
// the hero's skills. It picks the waves and bosses of each node. The server keeps a copy of the run between nodes; a
// local file pins the hero's hit points within one, so that closing the game does not heal.
#pragma once

#include "game/player/modes/BattleData.h"
#include "game/player/modes/chapter/DropData.h"
#include "game/player/modes/chapter/DungeonNode.h"
#include "game/player/modes/chapter/EChapterBonusType.h"
#include "rules/modes/ModeRules.h"

class Sprite;

// The contents of the run file. Only the chapter and the hit points are filled.
struct DungeonData {
    int chapter = 0;
    std::vector<int> cleared;
    int selected = -1;
    int lv = 1, rcnt = 0, exp = 0;
    int64_t hp = 0;
    int srs = 0, pr = 0;
    std::vector<DungeonNode> nodes;
    std::vector<std::string> skills;
    std::vector<int> latestSelectedSkill, exceptsBossNormal, exceptsBossElite;
    std::vector<int> exceptsNormalWaveInfoIdxes, exceptsEliteWaveInfoIdxes;
};

using DungeonNodes = std::vector<Shared<DungeonNode>>;

class JDungeonData : public ModeRecord<JDungeonData> {
public:
    static constexpr int MAX_STAGE = ModeRules::LastChapter;              // chapters to a difficulty
    static constexpr int ENERGY_PER_PLAYING_ONCE = ModeRules::NodeEnergy; // a node
    static constexpr int ENERGY_PER_PLAYING_ONCE_NORMAL =
        ModeRules::WholeChapterEnergy; // a chapter without the map screen
    // The chapter to clear on the difficulty before.
    static constexpr int UNLOCK_DIFF_STAGE = ModeRules::HardOpensAt, UNLOCK_INFERNO_STAGE = ModeRules::HellOpensAt;

    bool IsTestMode = false;      // the battle was opened without the title scene
    bool IsContrllerMode = false; // it is the practice field of the control settings

    // Difficulties are 1 normal, 2 hard and 3 hell ("inferno").
    int CurDiff = 1; // selected on the screens
    int OrgDiff = 1; // of the map in progress
    bool DiffChanged = false;
    int CurChapterNormal = 1, CurChapterHard = 1, CurChapterInferno = 1;

    // The run
    DungeonNodes Nodes; // empty between runs
    int DungeonRandomSeed = 0;
    int Selected = 0;         // the idx of the node being played; -1 after a reset
    std::vector<int> Cleared; // idx, in the order of clearing
    int ResurrectionCnt = 0;
    int TotalGold = 0;
    int DeadMonsterCount = 0;
    std::vector<std::string> Skills;      // an entry for each level gained
    std::vector<int> LatestSelectedSkill; // the sets of the last four cards
    // What is not to come again for now: bosses, and wave lists as set * 10 + index.
    std::vector<int> LatestBosses, LatestEliteBosses;
    std::vector<int> ExceptsNormalWaveInfoIdx, ExceptsEliteWaveInfoIdx;
    struct DropData DropData;
    bool IsAddDropData = false; // this node's loot is banked already

    // The node
    Shared<DungeonNode> CurNode;
    int CurMapIdx = 0; // the chapter whose maps this wave uses
    int CurMapBossId = 0;
    bool IsMerchant = false;              // the merchant was visited
    bool StartWithHavingSaveData = false; // it was begun before, and the hit points come from the file
    std::vector<std::string> OpenedMaps;
    std::vector<std::string> ExceptSkills; // left out of the offers
    OrderedMap<int, int> DroppedPetOfKind; // pieces by pet
    int OrgLv = 0, OrgExp = 0;             // the hero at its start
    int64_t OrgHp = 0;                     // likewise, on a bonus or event node

    // The end of the run
    bool IsCleared = false; // the map screen is to show the result
    int ClearScore = 0;
    bool IsSuccess = false, IsBestScore = false, IsUpgradeChapter = false, HasChapterClearReward = false;
    std::vector<std::string> ChapterClearRewardEquipList;

    // The daily bonuses, by difficulty * 1000 + chapter * 10 + slot, and that of the run.
    OrderedMap<int, EChapterBonusType> DicChapterBonus;
    EChapterBonusType CurChapterBonusType = EChapterBonusType::none;

    // What the result screens ask the lobby to offer, announce or open.
    bool IsWellcomePackagePromotion = false, IsMonthlyPackagePromotion = false;
    bool IsLumenPassFirstChpterPackagePromotion = false;
    bool IsHardOpen = false, IsHellOpen = false, IsInfiniteOpen = false, IsAbyssOpen = false;
    bool IsBossBattleEliteOpen = false, IsBossBattleDoubleOpen = false, IsBossBattleWorldOpen = false;
    bool IsEquipHeadOpen = false, IsEquipArmorOpen = false, IsEquipWeaponOpen = false, IsEquipWingOpen = false;
    bool IsEquipRingOpen = false, IsEquipRing2Open = false;
    bool IsSubSkillOpen = false, IsSpecialSkillOpen = false, IsPassiveSkillOpen = false, IsGachaOpen = false;

    BattleType CurBattleType() const override { return BattleType::dungeon; }

    // Where the run stands. The chapter is that of CurDiff.
    int CurChapter() const;
    int CurChapterByDiff() const { return CurChapter(); }
    void SetCurChapter(int chapter);
    int CurFloor() const;
    int CurStage() const { return ModeRules::FloorCode(CurChapter(), CurFloor()); }
    bool HasSaveData() const { return !Nodes.empty(); }
    Shared<DungeonNode> FindNode(int idx) const;
    Shared<DungeonNode> FindNextDepthNode() const;
    bool IsFirstStage() const;
    bool IsFinalStage() const { return !FindNextDepthNode(); }
    // Needs a current node.
    bool IsLastStage() const;
    bool IsBonusStage() const { return IsBonusType(CurDungeonType); }
    bool IsChristmasStage() const { return IsPlayingNodeOf(DungeonType::christmas); }
    bool IsMagicJewelleryStage() const { return IsPlayingNodeOf(DungeonType::magic_jewellery); }
    bool IsEventStage() const { return IsChristmasStage() || IsMagicJewelleryStage(); }
    bool IsBigBossChapter() const;
    bool IsEnableToShowResultStage() const;
    // Never in the infinite dungeon.
    bool IsGoldHotTime() const;
    void SetIsGoldHotTime(bool value) { isGoldHotTime = value; }

    // Begins a run on a new map; the record has been cleared.
    void Create(const DungeonNodes& nodes);
    using BattleData::ClearWave;
    void ClearWave(int64_t hp, int lv, int exp, int rcnt, int texp, int hits, const DropItemData& drop, int rs, int pr,
                   bool lastWave);
    // Puts the hit points aside, or takes them back.
    void ExchangeHp(bool backup);
    void Clear();
    // Forgets the node's loot and counters.
    void ClearVolatileData();
    // Forgets the run and deletes its file.
    void ClearSyncData();

    // Skills. AddSkill does nothing outside a chapter battle.
    void AddSkill(const std::string& sid);
    void AddSkillForTestMode(const std::string& sid);
    void RemoveExtraSkill(const std::string& sid);
    void AddSelectedSkill(int skillSet);
    void AddExceptSkill(const std::string& sid) { ExceptSkills.push_back(sid); }
    bool IsExceptSkill(const std::string& sid) const;
    static bool IsExtraSkill(const std::string& sid);
    static bool IsSubSkill(const std::string& sid);
    // The factor by which the run's skills raise the hero's hit points.
    float GetAdderHpByInGameSkill() const;

    using BattleData::EnableToDropEquipmentPetPiece;
    bool EnableToDropEquipmentPetPiece(int puid, int cnt) const;
    int DropPetPiece(const Shared<Pet>& data) override;

    // Starting a node. `hp` is the hero's full health, which counts only on the first. Where the nodes are picked for
    // the player, the drop record keeps the pick.
    void SaveWithStart(int idx, int64_t hp, bool nodesPickedForPlayer);
    void InitMapIdx();
    void SetCurWaveInfo(const Shared<DungeonNode>& node);
    void SetCurMapBossId();
    void AddOpenedMap(const std::string& map) { OpenedMaps.push_back(map); }
    // Prepares the practice field.
    void SetCurWaveInfoFake();
    // A set is a band of floors, counted from 1. Kinds of node without sets have set 1 and no candidates.
    static int GetDiffFloorByDepth(int depth, DungeonType type);
    static std::vector<Shared<Common::StageWaveInfo>> GetWaveCandidates(int set, DungeonType type);
    int GetExceptsCountByDepth(int set, DungeonType type) const;
    static int SelectIdxFromStageWaveInfoList(int set, const std::vector<Shared<Common::StageWaveInfo>>& candidates,
                                              const std::vector<int>& excepts);

    // The server's copy. ApplyData takes the login's "dungeon", which may be null, after the profile has been applied.
    void ApplyData(const Value& data);
    void ApplyDataNodes(const Value& nodes);
    void ToCloudData(const Value& request, bool includeNodes) const;
    Value ToCloudDataNodes() const;
    void ApplyClearData(const Value& data) override;
    void ClearChapterClearData();

    // The run file. Nodes on which the hero cannot lose do not write it. Hit points below 1 stand for the record's.
    static std::string GetSaveFilePath();
    void Save(int64_t hp) const;
    std::optional<DungeonData> Load() const;
    // -1 without a file.
    int64_t GetCurHp() const;
    void ClearLocalSaveData() const;

    // The banked loot and its file. The keys are those of the finish request.
    static std::string GetDropDataSaveFilePath();
    void AddDropData(std::string_view key, const Value& value);
    void SaveDropData() const;
    void LoadDropData();
    void ClearDropData();
    // Whether the bank holds anything.
    bool HasBankedLoot() const;

    // The daily bonuses: two chapters of each difficulty, drawn from the account's seed.
    void InitChapterBonusList();
    // The chapter's slot, 1 or 2; -1 when it has no bonus.
    int GetStateIndex(int diff, int chapter) const;
    // None once it has been used. -1 stands for the current difficulty or chapter.
    EChapterBonusType GetChapterBonus(int diff = -1, int chapter = -1) const;
    static std::string GetChapterBonusText(EChapterBonusType type);
    static Sprite GetChapterBonusSprite(EChapterBonusType type);
    // The set of used bonuses to report with a finish: `clear` is 0 lost, 1 more to come, 2 chapter cleared.
    int GetStateTenNumber(int clear) const;

    // A battle without the server.
    static void CreateForTest();
    void ClearWaveForTest(int64_t hp, int lv, int exp, int rcnt, int texp, int gold, int ms, int mps, int rs, int pr,
                          bool lastWave);
    void ClearForTest();

private:
    void OnStart() override;

    bool IsPlayingNodeOf(DungeonType type) const;
    std::vector<int>& RecentBosses();
    void StoreEventLoot(const DropItemData& drop);
    void BeginFirstWave();
    void PinHp(int64_t fullHp);
    Shared<Common::StageWaveInfo> ChooseWaveList(const DungeonNode& node);
    Shared<Common::StageWaveInfo> DrawWaveList(const DungeonNode& node, std::vector<int>& played);

    bool isGoldHotTime = false;
};
