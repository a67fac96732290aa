// Choosing a node and starting its battle. The run file is in JGamePlayFile.cpp.
#include "game/battle/flow/run/JGamePlay.h"

#include "base/math/Random.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/battle/flow/chapter/StageRule.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/framework/JRandom.h"
#include "game/framework/scenes/JScene.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"

COMPONENT(JGamePlay, Component, IsSkipStageSelect, IsAutoNextPlay, IsDodgeCheat, IsDontDamaged)

namespace {

Shared<DungeonNode> UnfinishedNode(const JDungeonData& run) {
    // The selected node counts as begun until its idx is among the cleared ones. Null means that
    // there is nothing to resume, either because the index is not on the map or because the node
    // was finished.
    const Shared<DungeonNode> node = run.FindNode(run.DropData.selectedNodeIdx);
    return node && !Contains(run.Cleared, node->idx) ? node : nullptr;
}

Shared<DungeonNode> DrawNextNode(const JDungeonData& run) {
    // Starting from -1 lets a run with nothing cleared draw from depth 0. If the deepest cleared
    // node has depth 2, the candidates are those of depth 3, which the message below calls floor 4
    // because floors count from 1.
    int deepest = -1;
    for (const Shared<DungeonNode>& node : run.Nodes)
        if (Contains(run.Cleared, node->idx)) deepest = Max(deepest, node->depth);
    const DungeonNodes next = Where(run.Nodes, [&](const auto& node) { return node->depth == deepest + 1; });
    if (next.empty()) Fail("the chapter's map has no floor {0}", deepest + 2);
    return Common::JRandom::Select(next);
}

// A node of type random always turns into the event's. Bonus nodes, and those that already have
// the event's type, do so at even odds, and the other types stay as they are.
float ChanceToBecome(DungeonType eventType, DungeonType type) {
    if (type == DungeonType::random) return 1;
    return IsBonusType(type) || type == eventType ? 0.5f : 0;
}

constexpr std::pair<DungeonType, const char*> StartEvents[] = {
    {DungeonType::normal, "EventStStart"},        {DungeonType::supporter, "EventSummoner"},
    {DungeonType::elite, "EventEliteStart"},      {DungeonType::bonus_gold, "EventGoldStStart"},
    {DungeonType::bonus_stone, "EventMsStStart"}, {DungeonType::shop, "EventMerchant"},
};

// The first battle of a new player, and the kind of node begun. A node that the map does not know is not told.
void TrackStart(const JDungeonData& run, int idx) {
    if (run.CurDiff <= 1 && JUser::Instance->MaxStage() < 1 && JEventData::Instance->GetQuestValue("br") < 1)
        Track("Event1st_stage");
    const Shared<DungeonNode> node = run.FindNode(idx);
    for (const auto& [type, name] : StartEvents)
        if (node && node->type == type) Track(name);
}

} // namespace

bool JGamePlay::SkipsStageSelect() {
    // The null checks must come first, since scenes ask this even when no run state has been made.
    return Instance && Instance->IsSkipStageSelect && JDungeonData::Instance && JDungeonData::Instance->CurDiff == 1;
}

void JGamePlay::PrepareStartGame(bool IsNet) {
    if (!JDungeonData::Instance) return;
    // A node already begun is resumed as it is, without a new draw. Only a fresh pick applies the
    // events, and it does so before drawing, so that the drawn node already has its final type.
    CurNode = UnfinishedNode(*JDungeonData::Instance);
    if (!CurNode) {
        if (LimitedEventData::IsRunning(LimitedEvent::xmas_dungeon)) RandomChristmas();
        if (LimitedEventData::IsRunning(LimitedEvent::magic_dungeon)) RandomMagicJewellery();
        CurNode = DrawNextNode(*JDungeonData::Instance);
    }
    CurFloor = CurNode->depth + 1;
    if (IsNet)
        _StartGame(CurNode->idx);
    else
        _StartGameWithOutNet(CurNode->idx);
}

void JGamePlay::_StartGame(int idx) {
    // The battle is entered from the reply, so the start is not saved and the scene does not
    // change until the server has answered. FullHealth() only builds the function here; the
    // measuring happens inside EnterBattle.
    const ReplyCallback onReply{this, [this, idx](const Value& reply) { EnterBattle(idx, &reply, FullHealth()); }};
    Common::JNet::StartGame(JDungeonData::ENERGY_PER_PLAYING_ONCE, idx, onReply, {});
}

void JGamePlay::_StartGameWithOutNet(int idx) {
    EnterBattle(idx, nullptr, FullHealth());
}

std::function<int64_t()> JGamePlay::FullHealth() {
    return [this] {
        UpdateValues();
        return volatilityHp;
    };
}

void JGamePlay::EnterBattle(int idx, const Value* reply, const std::function<int64_t()>& fullHealth) {
    JDungeonData& run = *JDungeonData::Instance;
    // A null reply marks an offline start, which leaves the battle type and the account as they
    // were.
    if (reply) BattleDataMgr::Instance->StartChapter();
    JEquipmentData::Instance->RemoveEquipmentChangedStateFile();
    if (LimitedEventData::Instance) LimitedEventData::Instance->Refresh();
    TrackStart(run, idx);
    if (JPurchase::Instance) JPurchase::Instance->Init();
    if (reply) BattleReply(*reply).ApplyStartToAccount();

    // The health is measured here and not earlier because ApplyStartToAccount may just have
    // changed what it is computed from. The run has to be stored before NextScene, since the
    // battle scene works from this record.
    run.SaveWithStart(idx, fullHealth(), SkipsStageSelect());
    run.SetIsGoldHotTime(JUser::Instance->GetRemainGoldHotTime() > 0);
    if (UI_Root::Instance) UI_Root::Instance->ShowNetBackImage(false);
    JScene::Instance->NextScene("Game3");
}

void JGamePlay::RandomChristmas() {
    ConvertNodesTo(DungeonType::christmas);
}

void JGamePlay::RandomMagicJewellery() {
    ConvertNodesTo(DungeonType::magic_jewellery);
}

void JGamePlay::ConvertNodesTo(DungeonType eventType) {
    JDungeonData& run = *JDungeonData::Instance;
    // The first two floors, depths 0 and 1, keep their types in chapter 1 on difficulty 1.
    // Everywhere else no floor is spared.
    const int sparedFloors = run.CurDiff == 1 && run.CurChapter() == 1 ? 2 : 0;
    // Seeding with the map's own number makes the draws repeatable. The nodes must therefore be
    // visited in the same order each time.
    Random::InitState(run.DungeonRandomSeed);
    for (const Shared<DungeonNode>& node : run.Nodes) {
        // A spared node uses up no random number, while every other node uses exactly one, even
        // when its chance is 0. A node's draw thus does not depend on the types before it, and
        // repeating the conversion for one event gives the same map.
        if (node->depth < sparedFloors || Random::Value() >= ChanceToBecome(eventType, node->type)) continue;
        node->type = eventType;
        node->random = false;
    }
    // Reseeds the shared generator, or everything drawn afterwards, the next node included, would
    // follow from the map's seed.
    Random::InitState(Common::JRandom::GetRandomSeed());
}

void JGamePlay::UpdateValues() {
    // With a record missing, volatilityHp keeps its former value.
    if (!JUser::Instance || !JDungeonData::Instance || !JEquipmentData::Instance) return;
    JEquipmentData& items = *JEquipmentData::Instance;
    // The preset levels, the hero and the equipment have to be in place before the hp stat is read
    // below, as it is built from them.
    items.UpdatePresetBestLevelToParts();
    Common::JStat::SetHero(JUser::MainHeroId);
    Common::JStat::EquipAll(items.FindEquippedIdAll(JUser::MainHeroId));
    // Each level above the first adds one percent. At level 51 the factor is 1.5, so an hp stat of
    // 1000 with an in-game adder of 1 gives 1500.
    const float levelFactor = float(JUser::Instance->Level - 1) * 0.01f + 1;
    volatilityHp = FloorToInt64(JDungeonData::Instance->GetAdderHpByInGameSkill() * levelFactor *
                                Common::JStat::GetAsFloat(Common::StatType::hp));
    JUser::Instance->CalcStamina();
}

void JGamePlay::CheckTestMode() {
    if (!IsTestMode) return;
    SetStage(IsContinue ? TestData.cstage : Common::StageRule::GetFirstStage());
    CurWave = IsContinue ? TestData.cwave : 0;
}

void JGamePlay::SetStage(int stage) {
    CurStage = stage;
    CurChapter = Common::StageRule::GetChapterFromStageId(stage);
}

void JGamePlay::AddSelectedSkill(int skillSet) {
    LatestSelectedSkill.push_back(skillSet);
    // The oldest choice drops out when a fifth is added: 1, 0, 0, 1 followed by 1 becomes 0, 0, 1,
    // 1.
    if (Count(LatestSelectedSkill) > RememberedSkills) RemoveAt(LatestSelectedSkill, 0);
}

bool JGamePlay::LatestSkillIsAllSpecial() const {
    // True once four choices are known and none of them is 0. After 1, 1, 0, 1 neither this nor
    // LatestSkillIsAllSub holds, and with three choices both are false.
    return Count(LatestSelectedSkill) >= RememberedSkills && !Contains(LatestSelectedSkill, 0);
}

bool JGamePlay::LatestSkillIsAllSub() const {
    return Count(LatestSelectedSkill) >= RememberedSkills && !Contains(LatestSelectedSkill, 1);
}

void JGamePlay::DropEquipment(const Shared<EquipData>& data) {
    if (Count(Dropped) < MaxDropped) Dropped.push_back(data);
}
