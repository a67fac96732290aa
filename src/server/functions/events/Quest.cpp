// Claiming the rewards of the lasting and the daily quests.
#include "base/text/Format.h"
#include "rules/items/RewardCodes.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"

namespace Server {
namespace {

constexpr int RewardSlots = 2;

void RequireEarned(Profile& player, const TableRow& quest, bool isDaily) {
    Require(!Holds(Quests::Claimed(player, isDaily), quest.Id()), JNetResult::AlreadyDone);
    if (quest["condition_type"] == "quest_clear")
        Require(Holds(Quests::Claimed(player), quest.Int("condition_value")), JNetResult::SyncError, "out of turn");

    // What the hero wears reaches the server only with a later battle, so this one is taken on trust.
    if (quest["type"] == "pge") Quests::Reach(player, "pge", quest.Int("value"));
    const int progress = Quests::Counters(player, isDaily)[quest["type"]].Or(0).AsInt();
    Require(progress >= quest.Int("value"), JNetResult::SyncError, "the quest is not finished");
}

// The value of an item, a pet or a costume is its id, then two digits of grade, pieces or level.
void GrantReward(Profile& player, const std::string& reward, int value) {
    Call& call = player.Call;
    const int id = RewardCodes::IdOf(value), detail = RewardCodes::DetailOf(value);
    if (reward == "equipment") {
        const Value item = call.Request.At("equipment");
        Require(item["eid"] == id && item["grade"] == detail, JNetResult::StrangeEquipment, "not the quest's item");
        call.Reply.Set("new_id", Inventory::AddRolledItem(player, item, {detail, detail}));
    } else if (reward == "gacha_l") {
        Inventory::AddRolledItem(player, call.Request.At("equipments")[0], Inventory::SpecialChestItem);
    } else if (reward == "pet") {
        Inventory::AddPetPieces(player, id, detail);
        AddTo(ChildObject(call.Reply, "added_pets"), ToText(id), detail);
    } else if (reward == "costume") {
        Inventory::AddCostume(player, id, detail);
    } else if (reward != "x") {
        Wallet::Grant(player, reward, value);
    }
}

void Claim(Profile& player, int qid) {
    const TableRow quest = player.Call.Tables["quest"].Row(qid);
    const bool isDaily = quest["category"] == "daily";
    RequireEarned(player, quest, isDaily);

    Quests::Claimed(player, isDaily).Push(qid);
    if (isDaily) AddTo(Quests::Counters(player, true), "all", 1);
    Wallet::Grant(player, "pexp", quest.Int("sub_value"));
    for (int slot = 1; slot <= RewardSlots; ++slot)
        GrantReward(player, quest[Format("reward_type_{0}", slot)], quest.Int(Format("reward_value_{0}", slot)));
}

} // namespace

PLAYER_FUNCTION(done_quest) {
    player.QuestsKey = "event";
    Claim(player, call.Request.At("qid").AsInt());
}

PLAYER_FUNCTION(done_all_quests) {
    player.QuestsKey = "event";
    for (const Value& qid : call.List("qids"))
        Claim(player, qid.AsInt());
}

} // namespace Server
