/*
 * Builds the JSON-like requests of a chapter run from the shared JDungeonData instance and hands
 * each, with its two callbacks, to Send or SendStart. A run goes from MakeDungeon to a finish for
 * its nodes, or to ClearDungeon when it is given up. The small helpers each write one group of
 * keys, and the two finishes combine them differently: FinishGame reports the node's loot at once,
 * while FinishGameForSkipStage gathers it in the run's bank first. Because the bank lives in the
 * run and not in the request, the order of banking and reporting matters there.
 */
#include "game/backend/requests/battle/ChapterRequests.h"

#include "game/backend/requests/battle/BattleFragments.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipType.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/BattleGold.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"

namespace Common::JNet {

namespace {

// Values of `isClear` in both finishes. A defeat, 0, has no name here and is recognised by being
// neither of these.
constexpr int NodeCleared = 1, ChapterCleared = 2;
// Grades asked of Gacha::GachaSpecial for the first-clear item: FinishGame passes 3 and
// FinishGameForSkipStage passes 0.
constexpr int FirstClearGrade = 3, AnyGrade = 0;

// The instance is dereferenced without a test, so it must exist before any request here is built.
// The reference is not const because MakeDungeon stores the seed through it and BankOnce fills the
// bank.
JDungeonData& Run() {
    return *JDungeonData::Instance;
}

// The numbers are part of the request format, so a new DungeonType falls under 4 until it gets a
// branch of its own. The bonus test covers a group of types and comes before the boss test.
int NodeKindCode(DungeonType type) {
    if (type == DungeonType::normal) return 0;
    if (type == DungeonType::elite) return 1;
    if (IsBonusType(type)) return 2;
    return type == DungeonType::boss ? 3 : 4;
}

// An index without a node leaves "dtype" out of the request altogether instead of sending a
// default code.
void AddNodeKind(const Value& request, int idx) {
    if (const Shared<DungeonNode> node = Run().FindNode(idx)) request.Add("dtype", NodeKindCode(node->type));
}

void AddStageResult(const Value& request, int isClear, int isGiveup, int sid, int wave) {
    AddAll(request, {{"clear", isClear}, {"is_giveup", isGiveup}, {"sid", sid}, {"wave", wave}});
}

// Event stages count as bonus stages in the flag, so "stype" is what still tells the two apart.
void AddStageKind(const Value& request) {
    const JDungeonData& run = Run();
    request.Add("is_bonus_stage", int(run.IsBonusStage() || run.IsEventStage()));
    request.Add("stype", EnumName(run.CurDungeonType));
}

void AddGoldMulti(const Value& request) {
    request.Add("gold_multi", BattleGold::GetGoldMulti(Run().CurChapter(), Run().OrgDiff));
}

// The run's record, what was spent and scored, and the quest counters.
void AddRunState(const Value& request, int isClear) {
    // The flag to ToCloudData is false only for a cleared node with more to come. A defeat (0) and
    // a cleared chapter (2) both pass true, as MakeDungeon and ClearDungeon do.
    const JDungeonData& run = Run();
    run.ToCloudData(request, isClear != NodeCleared);
    AddAll(request, {{"used_cash", run.UsedCash}, {"used_gold", run.UsedGold}, {"score", run.GetGameScore()}});
    AddQuestCounters(request, run);
}

// The item is drawn on the client at the moment the request is built, and only for `isClear` 2.
// With 0 or 1 nothing is drawn and the key is absent.
void AddFirstClearItem(const Value& request, int isClear, int grade) {
    if (isClear == ChapterCleared)
        request.Add("equipment_first_clear", Value::Array({ItemToParam(*Gacha::GachaSpecial(false, grade))}));
}

// The loot of the node being played.
DropData NodeLoot(int gold, int exp) {
    // Only gold and experience come from the caller; everything else is read from the run as it
    // stands now, so this must be called while the run still holds the node's drops.
    const JDungeonData& run = Run();
    // Designated initialisers must follow the order in which DropData declares its fields, so
    // reordering that struct means reordering this list.
    return {
        .gold = gold,
        .skillStone = run.SkillStone,
        .magicPowerStone = run.MagicPowerStone,
        .magicStone_1 = run.MagicStone_1,
        .magicStone_2 = run.MagicStone_2,
        .magicStone_3 = run.MagicStone_3,
        .magicStone_4 = run.MagicStone_4,
        .magicStone_5 = run.MagicStone_5,
        .mythicStone = run.MythicStone,
        .elixir = run.Elixir,
        .exp = exp,
        .droppedEquipmentsEids = DroppedItemKinds(run),
        .items = DroppedItemParams(run).Items(),
        .Pets = DroppedPetIds(run),
        .Event_petpaper = run.EventPetPaper,
        .Event_ball = run.EventBall,
        .Event_ornament_ball = run.EventXmasBall,
        .Event_ornament_sock = run.EventXmasSock,
        .Event_ornament_star = run.EventXmasStar,
        .Event_ornament_sapphire = run.EventJewelSapphire,
        .Event_ornament_emerald = run.EventJewelEmerald,
        .Event_ornament_ruby = run.EventJewelRuby,
        .Event_bingo = run.EventBingoCoin,
    };
}

// Writes to a finish request and also to the entries of BankOnce, so a key renamed here changes
// the bank's key as well. The five magic stones are matched to ShownMagicStones by position.
void AddCurrencies(const Value& to, const DropData& loot) {
    AddAll(to, {{"gold", loot.gold}, {"sstone", loot.skillStone}, {"mps", loot.magicPowerStone}});
    AddEachPart(to, CurrencyKeys::ShownMagicStones,
                {loot.magicStone_1, loot.magicStone_2, loot.magicStone_3, loot.magicStone_4, loot.magicStone_5});
    AddAll(to, {{"mts", loot.mythicStone}, {"el", loot.elixir}, {"uexp", loot.exp}});
}

// "equipments" holds the full item parameters, "dropped_equipments" only the kinds. BankOnce
// stores both under these same names.
void AddLootLists(const Value& to, const DropData& loot) {
    AddAll(to, {{"equipments", loot.items}, {"dropped_equipments", loot.droppedEquipmentsEids}});
    to.Add("dropped_pets", loot.Pets);
}

// Pets are reported as a count here, while AddLootLists sends their ids. The order inside each
// braced list says which ornament or jewel is meant, and must match the numbered keys in BankOnce.
void AddStageEvents(const Value& request, const DropData& loot) {
    EventPayload()
        .AddPetPieces(Count(loot.Pets))
        .AddTokens(loot.Event_ball, loot.Event_petpaper)
        .Add(LimitedEvent::xmas_drop, {loot.Event_ornament_ball, loot.Event_ornament_sock, loot.Event_ornament_star})
        .Add(LimitedEvent::magic_drop,
             {loot.Event_ornament_sapphire, loot.Event_ornament_emerald, loot.Event_ornament_ruby})
        .AddUnlisted(LimitedEvent::bingo_dungeon, loot.Event_bingo)
        .WriteTo(request);
}

// The bank, or nothing at all for a node that is cleared but not the last; an event that runs is listed either way.
void SetFinishDropData(const Value& request, bool IsEmptyData) {
    // One branch is a temporary and the other an lvalue, so the conditional yields a new DropData,
    // whose life the const reference extends to the end of the function. The bank is therefore
    // copied, not changed.
    const DropData& sent = IsEmptyData ? DropData() : Run().DropData;
    AddCurrencies(request, sent);
    AddLootLists(request, sent);
    AddStageEvents(request, sent);
}

// A failed finish is built and sent again, and must not bank the node a second time.
void BankOnce(const DropData& loot) {
    if (Run().IsAddDropData) return;
    // Collecting the loot in a Value first lets the request helpers be reused; the loop below then
    // passes every member to the bank by key. The event keys are the bank's own and differ from
    // those in a request.
    const Value entries = Value::Object();
    AddCurrencies(entries, loot);
    AddAll(entries, {{"dropped_equipments", loot.droppedEquipmentsEids}, {"equipments", loot.items}});
    AddAll(entries, {{"dropped_pets", loot.Pets}, {"dropGball", loot.Event_ball}, {"ohMyPet", loot.Event_petpaper}});
    AddNumbered(entries, "xmasDrop_", {loot.Event_ornament_ball, loot.Event_ornament_sock, loot.Event_ornament_star});
    AddNumbered(entries, "jewel_",
                {loot.Event_ornament_sapphire, loot.Event_ornament_emerald, loot.Event_ornament_ruby});
    entries.Add("bingo", loot.Event_bingo);

    for (const auto& [key, value] : entries.Members())
        Run().AddDropData(key, value);
    // Saving comes after the loop so that the stored bank holds the whole node, and the flag is
    // raised last, once adding and saving are done.
    Run().SaveDropData();
    Run().IsAddDropData = true;
}

} // namespace

// The seed is stored in the run before it is sent as "drs", so the run and the server work with
// the same number.
void MakeDungeon(bool isNormal, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Run().DungeonRandomSeed = JRandom::GetRandomSeed();
    const Value request = Value::Object();
    Run().ToCloudData(request, true);
    AddAll(request, {{"drs", Run().DungeonRandomSeed}, {"skip_stage", int(isNormal)}});

    // Energy is counted here only for a run without the map screen; otherwise StartGame counts the
    // amount it is given. The payload is written in both cases.
    EventPayload events;
    if (isNormal) events.AddEnergy(JDungeonData::ENERGY_PER_PLAYING_ONCE_NORMAL);
    events.WriteTo(request);
    Send("make_dungeon", request, callback, errorCallback);
}

// `selected` is sent as it is and also serves as the index by which AddNodeKind finds the node.
void StartGame(int energy, int selected, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"energy", energy}, {"selected", selected}});
    AddNodeKind(request, selected);
    // Despite its name, the server takes this to be about the wings.
    request.Add("use_weapon", JEquipmentData::Instance->FindEquipped(int(EquipType::wing)) ? 1 : 0);
    AddChangedLoadout(request);
    EventPayload().AddEnergy(energy).WriteTo(request);
    SendStart("start_game", request, callback, errorCallback);
}

void FinishGame(int isClear, int isGiveup, int sid, int wave, int gold, int exp, const ReplyCallback& callback,
                const ErrorCallback& errorCallback) {
    const JUser& user = *JUser::Instance;
    // Taken once, so that the currencies, the lists and the event counts below all describe the
    // same loot.
    const DropData loot = NodeLoot(gold, exp);
    const Value request = Value::Object();
    AddStageResult(request, isClear, isGiveup, sid, wave);
    AddCurrencies(request, loot);
    request.Add("hid", JUser::MainHeroId);
    AddStageKind(request);
    // The stored purchase value is sent only for a user with IsBuyLegendary set; for others it is
    // 0.
    request.Add("lpat", user.IsBuyLegendary ? user.AvailableLegendaryPurchase : 0);
    AddUsedEquipments(request, GearForm::Worn);
    AddGoldMulti(request);
    request.Add("is_subscribing", SubscriptionCount());
    AddLootLists(request, loot);
    AddRunState(request, isClear);
    AddFirstClearItem(request, isClear, FirstClearGrade);
    AddStageEvents(request, loot);
    request.Add("chapter_bonus_state", Run().GetStateTenNumber(isClear));
    Send("finish_game", request, callback, errorCallback);
}

// Each cleared node's loot is banked and reported as nothing; the end of the run reports the bank.
void FinishGameForSkipStage(int isClear, int isGiveup, int sid, int wave, int gold, int exp,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"skip_stage", int(JGamePlay::SkipsStageSelect())}});
    AddStageResult(request, isClear, isGiveup, sid, wave);
    request.Add("hid", JUser::MainHeroId);
    AddStageKind(request);
    AddUsedEquipments(request, GearForm::Worn);
    AddGoldMulti(request);
    request.Add("is_subscribing", SubscriptionCount());
    AddRunState(request, isClear);
    // This finish has no node parameter, so the index comes from the run's own selection.
    AddNodeKind(request, Run().Selected);
    AddFirstClearItem(request, isClear, AnyGrade);

    // Banking must precede SetFinishDropData, or the chapter's last node would be missing from the
    // report. If nodes worth 100 and 150 gold are cleared and the third is lost with 80, the first
    // two finishes report 0 and the third reports 250: a defeat adds nothing but still sends the
    // bank.
    if (isClear == NodeCleared || isClear == ChapterCleared) BankOnce(NodeLoot(gold, exp));
    SetFinishDropData(request, isClear == NodeCleared);
    request.Add("chapter_bonus_state", Run().GetStateTenNumber(isClear));
    Send("finish_game", request, callback, errorCallback);
}

// Sends the popup's totals as given, without reading the run. Balls, pet papers and bingo coins
// travel as plain keys here, not through an EventPayload.
void GameFinishBonus(const FinishBonus& bonus, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object({
        {"skip_stage", bonus.onlyCount},
        {"gold", bonus.gold},
        {"sstone", bonus.ss},
        {"mps", bonus.mps},
        {"mts", bonus.mts},
    });
    AddEachPart(request, CurrencyKeys::ShownMagicStones, {bonus.ms_1, bonus.ms_2, bonus.ms_3, bonus.ms_4, bonus.ms_5});
    AddAll(request, {{"gball", bonus.gball},
                     {"pet_paper", bonus.petpaper},
                     {"pass_ad", bonus.passAd},
                     {"el", bonus.elixir},
                     {"bingo", bonus.bingo}});
    Send("finish_game_bonus", request, callback, errorCallback);
}

// Giving up uses the same arguments as a defeat: true for ToCloudData and 0 for the bonus state.
// No loot is reported.
void ClearDungeon(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object();
    Run().ToCloudData(request, true);
    AddAll(request, {{"sid", Run().CurFloor()}, {"chapter_bonus_state", Run().GetStateTenNumber(0)}});
    Send("clear", request, callback, errorCallback);
}

} // namespace Common::JNet
