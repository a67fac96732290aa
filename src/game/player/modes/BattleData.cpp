/*
 * Keeps what a run must remember between waves and answers questions about it. A record enters
 * itself in BattleDataMgr under its own mode on its first frame, and Init clears it for a new run.
 * ClearWave overwrites the hero and the loot with the latest totals, while the score, the drops
 * and the skill timers are written by their own calls. The score is one running sum; the bonus
 * test and the gauge are both worked out from it and the threshold list, which must therefore stay
 * in rising order.
 */
#include "game/player/modes/BattleData.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/DropItemData.h"
#include "game/player/modes/ReplyFields.h"

COMPONENT(BattleData, Component)

namespace {

constexpr int MaxDrops = 9;
constexpr const char* DataObjectName = "data";

// The greatest threshold that the score has reached, or 0.
int BandStart(const std::vector<int>& thresholds, int score) {
    // The last match wins, and it is the greatest only because the thresholds rise: a score of 12
    // passes 1, 3, 6 and 10 and gives 10.
    int start = 0;
    for (int threshold : thresholds)
        if (threshold <= score) start = threshold;
    return start;
}

} // namespace

void BattleData::OnStart() {
    Register();
}

SceneObject& BattleData::DataObject() {
    const Ref<SceneObject> existing = Scenes::Find(DataObjectName);
    return existing ? *existing : *SceneObject::Create(DataObjectName);
}

// Runs from OnStart and also from CreateForTest; whichever comes second finds the entry taken and
// changes nothing.
void BattleData::Register() {
    Ref<BattleData>& entry = BattleDataMgr::Instance->DicBattleData[CurBattleType()];
    if (!entry) entry = this;
}

// Needs CurStageWaveInfo to be set and, with the default index, a Wave of at least 1: wave 1 reads
// entry 0.
const Common::WaveInfo& BattleData::CurWaveInfo() const {
    return At(CurStageWaveInfo->Waves, GetCurWaveInfoIndex());
}

void BattleData::Init() {
    ResetTallies();
    Lv = 1;
    Exp = CurScore = PR = 0;
    UsedExtra = UsedExtra2 = 0;
    // ResetTallies leaves the essences alone, so they are cleared here.
    Essence_1 = Essence_2 = Essence_3 = Essence_4 = Essence_5 = 0;
}

void BattleData::ResetTallies() {
    Wave = 1;
    TotalExp = Gold = SkillStone = MagicPowerStone = MythicStone = Elixir = AnotherPiece = 0;
    MagicStone_1 = MagicStone_2 = MagicStone_3 = MagicStone_4 = MagicStone_5 = 0;
    EventBall = EventPetPaper = EventBingoCoin = 0;
    EventXmasBall = EventXmasSock = EventXmasStar = 0;
    EventJewelSapphire = EventJewelEmerald = EventJewelRuby = 0;
    EventMiracleBlood = EventMiracleTeeth = EventMiracleChain = 0;
    UsedCash = UsedGold = 0;
    Dropped.clear();
    DroppedPet.clear();
    UsedSpecialOptions.clear();
    AddQuestValues(0, 0, 0, 0, 0);
}

void BattleData::ClearWave(int64_t hp, int lv, int exp, int texp, int, const DropItemData& drop, int, bool) {
    StoreHero(hp, lv, exp, texp);
    RS = PR = 0;
    StoreCommonLoot(drop);
    MythicStone = drop.MythicStone;
    AnotherPiece = drop.AnotherPiece;
    EventBingoCoin = drop.EventBingoCoin;
}

void BattleData::StoreHero(int64_t hp, int lv, int exp, int texp) {
    Hp = hp;
    Lv = lv;
    Exp = exp;
    TotalExp = texp;
}

// Leaves MythicStone, AnotherPiece and EventBingoCoin to the caller; ClearWave sets those itself.
// The values are assigned, not added, since the drop already holds totals.
void BattleData::StoreCommonLoot(const DropItemData& drop) {
    Gold = drop.Gold;
    SkillStone = drop.SkillStone;
    MagicPowerStone = drop.MagicPowerStone;
    MagicStone_1 = drop.Stone_1;
    MagicStone_2 = drop.Stone_2;
    MagicStone_3 = drop.Stone_3;
    MagicStone_4 = drop.Stone_4;
    MagicStone_5 = drop.Stone_5;
    Elixir = drop.Elixir;
    EventBall = drop.EventBall;
    EventPetPaper = drop.EventPaper;
}

void BattleData::ApplyClearData(const Value& data) {
    const ReplyFields fields = {
        {"total", TotalUser},    {"cnt", MyRank},         {"old_lv", OldUserLv},   {"new_lv", NewUserLv},
        {"old_exp", OldUserExp}, {"new_exp", NewUserExp}, {"got_exp", GotUserExp},
    };
    fields.ApplyAll(data);
}

void BattleData::AddQuestValues(int diedMonster, int diedBoss, int gotSpecialSkill, int gotSubSkill,
                                int useExtraSkill) {
    QuestDiedMonsterCount = diedMonster;
    QuestDiedBossCount = diedBoss;
    QuestGotSpecialSkill = gotSpecialSkill;
    QuestGotSubSkill = gotSubSkill;
    QuestUseExtraSkill = useExtraSkill;
}

bool BattleData::AddGameScore(int score) {
    const int before = CurScore;
    CurScore += score;
    HasSpecialSkillBonus = false;
    // Stops at the first threshold crossed: going from 2 to 7 crosses both 3 and 6, but reports
    // only 3, as level 2.
    for (int i = 0; i < Count(SpecialSkillGetterArray) && !HasSpecialSkillBonus; ++i) {
        // Strict for the old score and inclusive for the new one: landing on 6 grants its bonus,
        // and the next addition, starting from 6, does not grant it again.
        HasSpecialSkillBonus = before < SpecialSkillGetterArray[i] && SpecialSkillGetterArray[i] <= CurScore;
        if (HasSpecialSkillBonus) SpecialSkillBonusLevel = i + 1;
    }
    return HasSpecialSkillBonus;
}

int BattleData::GetNeedSpecialScore() const {
    // With a score of 12 the next threshold is 15 and the band starts at 10, so the gauge is 5
    // wide and GetCurSpecialScoreExp gives 2.
    for (int threshold : SpecialSkillGetterArray)
        if (threshold > CurScore) return threshold - BandStart(SpecialSkillGetterArray, CurScore);
    return 1; // nothing is left to earn, but the gauge divides by this
}

int BattleData::GetCurSpecialScoreExp() const {
    return CurScore - BandStart(SpecialSkillGetterArray, CurScore);
}

bool BattleData::IsOverSpecialSkillExp() const {
    return CurScore >= SpecialSkillGetterArray.back();
}

// Equipment and pets share one limit: five of the one and four of the other fill it. Both drop
// methods ask this virtual test, so a mode that overrides it changes both.
bool BattleData::EnableToDropEquipmentPetPiece() const {
    return Count(Dropped) + Count(DroppedPet) < MaxDrops;
}

bool BattleData::DropEquipment(const Shared<EquipData>& data) {
    if (!EnableToDropEquipmentPetPiece()) return false;
    Dropped.push_back(data);
    return true;
}

int BattleData::DropPetPiece(const Shared<Pet>& data) {
    if (!EnableToDropEquipmentPetPiece()) return 0;
    DroppedPet.push_back(data);
    return 1;
}

void BattleData::IncUsedSpecialStatOption(Common::StatType type) {
    ++UsedSpecialOptions[type];
}

int BattleData::GetUsedSpecialOptionCount(Common::StatType type) const {
    return UsedSpecialOptions.GetOr(type);
}

void BattleData::SetSpecialSkillRemainTimes(const std::string& sid, float coolTime, float durationTime) {
    SpecialSkillCoolTimes[sid] = {coolTime, durationTime};
}

float BattleData::GetSpecialSkillCoolTimes(const std::string& sid) const {
    return SpecialSkillCoolTimes.GetOr(sid).remainCoolTime;
}

float BattleData::GetSpecialSkillDurationTimes(const std::string& sid) const {
    return SpecialSkillCoolTimes.GetOr(sid).remainDurationTime;
}

// Ends only the effect; the cool time stays as it was last set.
void BattleData::ClearSpecialSkillDurationTime(const std::string& sid) {
    SpecialSkillCoolTimes[sid].remainDurationTime = 0;
}

void BattleData::ClearSpecialSkillCoolTimes() {
    SpecialSkillCoolTimes.clear();
}
