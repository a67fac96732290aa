// The record of a run in one battle mode. Every wave is a fresh load of the battle scene, so the record carries the
// hero and the loot from wave to wave; after the finish it holds the figures that the result screens show. There is one
// record of each kind, all on the lasting object "data", and BattleDataMgr hands out that of the mode being played.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "game/player/modes/BattleType.h"
#include "game/player/modes/chapter/DungeonType.h"
#include "game/player/modes/waves/WaveInfo.h"

class Value;
struct DropItemData;
struct EquipData;
struct Pet;

namespace Common {
enum class StatType : int;
}

// In seconds.
struct SpecialSkillRemainTimeData {
    float remainCoolTime = 0;
    float remainDurationTime = 0;
};

class BattleData : public WholeRunComponent {
public:
    // The hero
    int64_t Hp = 0;
    int Lv = 0;
    int Exp = 0;
    int TotalExp = 0;
    int RS = 0; // the seed of the skill cards
    int PR = 0; // how often the potions have been reinforced
    int UsedExtra = 0, UsedExtra2 = 0;
    OrderedMap<std::string, SpecialSkillRemainTimeData> SpecialSkillCoolTimes;
    OrderedMap<Common::StatType, int> UsedSpecialOptions;

    // The stage
    int Wave = 0; // from 1
    DungeonType CurDungeonType = DungeonType::normal;
    Shared<Common::StageWaveInfo> CurStageWaveInfo;

    // Loot and spending
    int Gold = 0;
    int SkillStone = 0;
    int MagicPowerStone = 0;
    int MagicStone_1 = 0, MagicStone_2 = 0, MagicStone_3 = 0, MagicStone_4 = 0, MagicStone_5 = 0;
    int Essence_1 = 0, Essence_2 = 0, Essence_3 = 0, Essence_4 = 0, Essence_5 = 0;
    int MythicStone = 0;
    int Elixir = 0;
    int AnotherPiece = 0;
    int EventBall = 0;
    int EventPetPaper = 0;
    int EventXmasBall = 0, EventXmasSock = 0, EventXmasStar = 0;
    int EventJewelSapphire = 0, EventJewelEmerald = 0, EventJewelRuby = 0;
    int EventMiracleBlood = 0, EventMiracleTeeth = 0, EventMiracleChain = 0;
    int EventBingoCoin = 0;
    int UsedCash = 0, UsedGold = 0;
    std::vector<Shared<EquipData>> Dropped;
    std::vector<Shared<Pet>> DroppedPet;
    OrderedMap<std::string, std::vector<int>> DroppedItems; // ids by kind of resource, one entry a unit

    // The special score. Each threshold that it crosses grants a choice of special skills.
    int CurScore = 0;
    std::vector<int> SpecialSkillGetterArray = {1, 3, 6, 10, 15, 21, 28, 36, 45, 55};
    bool HasSpecialSkillBonus = false; // the last addition crossed a threshold
    int SpecialSkillBonusLevel = 1;    // which one, from 1

    // What quests count
    int QuestDiedMonsterCount = 0, QuestDiedBossCount = 0;
    int QuestGotSpecialSkill = 0, QuestGotSubSkill = 0, QuestUseExtraSkill = 0;

    // The last finish, and the account before and after it
    int TotalUser = 0, MyRank = 0;
    int OldUserLv = 0, NewUserLv = 0;
    int OldUserExp = 0, NewUserExp = 0, GotUserExp = 0;
    int OldUserStamina = 0, OldBossPoint = 0, OldAnotherPiece = 0;

    virtual BattleType CurBattleType() const = 0;
    virtual int GetCurWaveInfoIndex() const { return Wave - 1; }
    const Common::WaveInfo& CurWaveInfo() const;
    // The resource path of a wave's map. The empty text leaves the choice to MapMgr.
    virtual std::string GetMap(int wave) { return {}; }

    // Begins a run. The hit points, the seed, the skill timers, the stage and the last results stay.
    virtual void Init();
    // The drop holds the run's totals. Only a chapter run keeps the seed and the potion count.
    virtual void ClearWave(int64_t hp, int lv, int exp, int texp, int pr, const DropItemData& drop, int rs,
                           bool lastWave);
    // Takes a finish reply's "clear_data"; null does nothing.
    virtual void ApplyClearData(const Value& data);
    // Replaces the counters.
    void AddQuestValues(int diedMonster, int diedBoss, int gotSpecialSkill, int gotSubSkill, int useExtraSkill);

    // True when a threshold was crossed; of several, only the first is reported.
    virtual bool AddGameScore(int score);
    // The gauge: the width of the band between thresholds that holds the score, and how far into it the score is.
    virtual int GetNeedSpecialScore() const;
    virtual int GetCurSpecialScoreExp() const;
    bool IsOverSpecialSkillExp() const;
    int GetGameScore() const { return CurScore; }

    virtual bool EnableToDropEquipmentPetPiece() const;
    // Past the run's limit a drop is refused. The second gives the number of drops to show.
    virtual bool DropEquipment(const Shared<EquipData>& data);
    virtual int DropPetPiece(const Shared<Pet>& data);

    // By the extra skill's slot.
    void UseExtraSkill(int idx) { ++(idx == 0 ? UsedExtra : UsedExtra2); }
    void ClearExtraSkill(int idx) { (idx == 0 ? UsedExtra : UsedExtra2) = 0; }
    int GetUsedExtra(int idx) const { return idx == 0 ? UsedExtra : UsedExtra2; }

    void IncUsedSpecialStatOption(Common::StatType type);
    int GetUsedSpecialOptionCount(Common::StatType type) const;

    void SetSpecialSkillRemainTimes(const std::string& sid, float coolTime, float durationTime);
    float GetSpecialSkillCoolTimes(const std::string& sid) const;
    float GetSpecialSkillDurationTimes(const std::string& sid) const;
    void ClearSpecialSkillDurationTime(const std::string& sid);
    void ClearSpecialSkillCoolTimes();

protected:
    void OnStart() override;

    static SceneObject& DataObject();
    // Enters the record in BattleDataMgr, unless a living one of its mode is there.
    void Register();

    void StoreHero(int64_t hp, int lv, int exp, int texp);
    // The kinds of loot that every mode keeps.
    void StoreCommonLoot(const DropItemData& drop);
    // Empties the loot, the spending and the counters that a finish request reports.
    void ResetTallies();
};

// Gives a kind of record its `Instance`. T is the kind itself.
template <class T, class Base = BattleData>
class ModeRecord : public Base {
public:
    static inline Ref<T> Instance;

    // For a battle that was opened without the title scene.
    static void CreateForTest() {
        const Ref<T> record = Base::DataObject().template AddComponent<T>();
        record->Wave = record->Lv = 1;
        record->Register();
    }
    // Destroys the object "data", and with it every record.
    void DestroyForced() {
        Destroy(this->Object());
        Instance = nullptr;
    }

protected:
    void OnCreate() override {
        this->TakeOverFrom(Instance);
        Instance = static_cast<T*>(this);
    }
    void OnDestroy() override { Instance = nullptr; }
};
