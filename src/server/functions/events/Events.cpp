// The goal events: a goal row pays once the player's counter has reached its target, and a gauge of milestones
// fills as goals are claimed; and the exchanges of the exchange events and the miracle transmutation. Every reward,
// price, target and limit comes from content/server/events.json and the stored account; the request only names the
// event, the row or milestone that the player pressed and, for an exchange, how many at once.
#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/RewardCodes.h"
#include "server/functions/events/EventDraws.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Rewards.h"
#include "server/player/Wallet.h"
#include "server/world/LimitedEvents.h"

namespace Server {
namespace {

// The fields of a goal event: its gauge counter, the claims of each row, the goal rows, the counters' bases, the
// milestones claimed, and the gauge rows. A goal row's cells are the reward, its value, the claim limit, the counter
// and the target; a gauge row's are the reward, its value, an unused cell, and at its end the threshold.
enum GoalField { Gauge = 0, Claims = 1, GoalRows = 2, Bases = 3, StepsTaken = 4, GaugeRows = 5 };

struct GoalEvent {
    std::string Name;
    Value Fields;

    static GoalEvent Of(const Profile& player, const std::string& name) {
        const Value kinds = player.Call.Documents["events"];
        Require(kinds.Has(name), JNetResult::NoItem, "no such event");
        const Value fields = kinds.At(name)["fields"];
        Require(fields.Size() > GaugeRows && fields[GoalRows].IsObject() && fields[GaugeRows].IsObject(),
                JNetResult::NoItem, "not a goal event");
        Require(LimitedEvents::IsRunning(player, name), JNetResult::SyncError, "the event is not running");
        return {name, fields};
    }
    std::string Key(GoalField field) const { return Fields[field].AsText(); }
};

// Levels, the best abyss stage and the passive skills count as they stand, as do the skill levels bought; other
// deeds count from the event's base, which the game subtracts the same way.
int64_t GoalProgress(Profile& player, const GoalEvent& event, const std::string& counter) {
    if (counter == "ulv") return player.Get("ulv");
    const int64_t count = Quests::Counters(player)[counter].Or(0).AsInt64();
    if (counter == "adepth" || counter == "pss" || counter == "lss" || counter == "lsps") return count;
    const Value bases = player.Section("event_values")[event.Key(Bases)];
    return count - (bases.IsObject() ? bases[counter].Or(0).AsInt64() : 0);
}

bool IsStanding(const std::string& counter) {
    return counter == "ulv" || counter == "adepth" || counter == "pss" || counter == "lss" || counter == "lsps";
}

// Pays a row's reward and returns what the reward popup shows. Pet tickets hatch a pet of the normal or the
// special egg at once; other keys are plain amounts, which Wallet refuses when it does not know them.
Value Pay(Profile& player, const std::string& type, int value) {
    if (type == "pet_n" || type == "pet_l") {
        Value shown = Value::Object();
        for (int i = 0; i < Max(value, 1); ++i) {
            const int puid = Inventory::DrawPet(player, type == "pet_l");
            Inventory::AddPetPieces(player, puid, 1);
            shown.Set("pet_g", RewardCodes::Pack(puid, 1));
        }
        return shown;
    }
    // Chests, equipment, costumes and currencies are paid as any reward row pays them.
    return Rewards::Deliver(player, type, value);
}

// A goal row: once its counter has reached the target, and while its claims are below the limit. A row without a
// limit may be claimed again each time its counter gains the target once more: a claim raises the counter's base by
// the target. A standing counter (a level, a best) cannot gain it again, so such a row is claimed once. Each goal
// claimed adds one to the gauge.
void ClaimGoal(Profile& player, const GoalEvent& event, int idx) {
    const Value row = event.Fields[GoalRows][ToText(idx)];
    Require(row.IsArray() && row.Size() >= 5, JNetResult::NoItem, "no such goal");
    const std::string counter = row[3].AsText();
    const int limit = row[2].AsInt(), target = row[4].AsInt();
    const Value values = player.Section("event_values");
    const Value claims = ChildObject(values, event.Key(Claims));
    const int claimed = claims[ToText(idx)].Or(0).AsInt();
    const int effectiveLimit = limit > 0 ? limit : IsStanding(counter) ? 1 : 0;
    Require(effectiveLimit == 0 || claimed < effectiveLimit, JNetResult::AlreadyDone, "the goal is claimed");
    Require(GoalProgress(player, event, counter) >= target, JNetResult::SyncError, "the goal is not reached");
    if (limit == 0 && !IsStanding(counter)) AddTo(ChildObject(values, event.Key(Bases)), counter, target);
    claims.Set(ToText(idx), claimed + 1);
    AddTo(values, event.Key(Gauge), 1);
    player.Call.Reply.Set("rewards", Value::Array({Pay(player, row[0].AsText(), row[1].AsInt())}));
}

// A milestone of the gauge: the next one in order, once the gauge has reached its threshold.
void ClaimMilestone(Profile& player, const GoalEvent& event, int idx) {
    const Value row = event.Fields[GaugeRows][ToText(idx)];
    Require(row.IsArray() && row.Size() >= 5, JNetResult::NoItem, "no such milestone");
    const Value values = player.Section("event_values");
    const int taken = values[event.Key(StepsTaken)].Or(0).AsInt();
    Require(idx > taken, JNetResult::AlreadyDone, "the milestone is claimed");
    Require(idx == taken + 1, JNetResult::SyncError, "an earlier milestone is not claimed");
    Require(values[event.Key(Gauge)].Or(0).AsInt64() >= row[4].AsInt(), JNetResult::SyncError,
            "the milestone is not reached");
    values.Set(event.Key(StepsTaken), idx);
    player.Call.Reply.Set("rewards", Value::Array({Pay(player, row[0].AsText(), row[1].AsInt())}));
}

} // namespace

PLAYER_FUNCTION(event_quest_reward) {
    const std::string name = call.Request.At("event_name").AsText();
    const int idx = call.Request.At("idx").AsInt();
    if (EventDraws::ClaimBingoLine(player, name, idx)) return;
    const GoalEvent event = GoalEvent::Of(player, name);
    if (call.Flag("ismileage"))
        ClaimMilestone(player, event, idx);
    else
        ClaimGoal(player, event, idx);
}

// The exchange events and the miracle transmutation: a row of the event's exchange table is bought "total" times at
// once. The price is in the event's currencies or, for the miracle event, in its materials; the limit of a row counts
// every exchange of it in this run of the event. The reward of a row is paid "total" times.
namespace {

// The fields of an exchange event: its three currencies, the exchanges made of each row and the exchange rows; the
// miracle event keeps its two rare materials after them. An exchange row's cells are the reward, its value, the
// limit, the price's currency (or the materials, joined by ";") and the price.
enum ExchangeField { ExchangesMade = 3, ExchangeRows = 4 };
constexpr const char* Miracle = "miracle_drop";
constexpr int MaxExchangesAtOnce = 10000;
// The first six recipes of the miracle event are its normal ones; the bonus ones open once those are used up.
constexpr int NormalRecipes = 6;
// A bonus recipe makes one of these, at even odds.
constexpr const char* RareMaterials[] = {"ed14", "ee14"};

struct ExchangeRow {
    std::string Reward, Price;
    int Amount = 0, Limit = 0, Cost = 0;

    static ExchangeRow Of(const Value& cells) {
        Require(cells.IsArray() && cells.Size() >= 5, JNetResult::NoItem, "no such exchange");
        return {cells[0].AsText(), cells[3].AsText(), cells[1].AsInt(), cells[2].AsInt(), cells[4].AsInt()};
    }
};

// The currency that a price names by a letter: "a", "b" or "c" is the event's first, second or third.
std::string CurrencyOf(const Value& fields, const std::string& price) {
    for (int place = 0; place < 3; ++place)
        if (price.find(char('a' + place)) != std::string::npos) return fields[place].AsText();
    Refuse(JNetResult::NoItem, "the exchange names no currency");
}

// What a transmutation takes: one of each material named, or two of a material named alone.
std::vector<std::string> MaterialsOf(const std::string& price) {
    std::vector<std::string> materials;
    for (std::string_view part : Split(price, ';'))
        materials.emplace_back(part);
    if (materials.size() == 1) materials.push_back(materials[0]);
    return materials;
}

bool AreNormalRecipesUsedUp(const Value& fields, const Value& made) {
    for (int id = 1; id <= NormalRecipes; ++id) {
        const Value cells = fields[ExchangeRows][ToText(id)];
        if (cells.IsArray() && cells[2].AsInt() - made[ToText(id)].Or(0).AsInt() >= 1) return false;
    }
    return true;
}

bool IsPackedReward(const std::string& reward) {
    return reward == "pet" || reward == "costume";
}

// A costume row pays the next level of a costume: the level below it must be owned first, and a level already owned
// is not sold again.
void RequireCostumeStep(const Profile& player, int code) {
    const int level = CostumeRules::StepOf(code);
    const Value owned = player.Section("costumes")[ToText(CostumeRules::CostumeOf(code))];
    const int ownedLevel = owned.IsNull() ? 0 : owned["lv"].Or(0).AsInt();
    Require(ownedLevel < level, JNetResult::AlreadyDone, "the costume is owned at that level");
    Require(level == 1 || ownedLevel >= level - 1, JNetResult::SyncError, "the level below is not owned");
}

Value PayExchange(Profile& player, const ExchangeRow& row, int total, bool isBonus) {
    const Value values = player.Section("event_values");
    if (isBonus) {
        const Value shown = Value::Object();
        for (int i = 0; i < total; ++i) {
            const char* made = RareMaterials[player.Call.Random.Range(0, 2)];
            AddTo(values, made, row.Amount);
            shown.Set(made, shown[made].Or(0).AsInt() + row.Amount);
        }
        return shown;
    }
    if (IsPackedReward(row.Reward)) return Rewards::Deliver(player, row.Reward, row.Amount);
    return Rewards::Deliver(player, row.Reward, row.Amount * total);
}

} // namespace

PLAYER_FUNCTION(event_exchange) {
    const std::string name = call.Request.At("event_name").AsText();
    const Value kinds = call.Documents["events"];
    Require(kinds.Has(name), JNetResult::NoItem, "no such event");
    const Value fields = kinds.At(name)["fields"];
    Require(fields.Size() > ExchangeRows && fields[ExchangeRows].IsObject(), JNetResult::NoItem, "not an exchange");
    Require(LimitedEvents::IsRunning(player, name), JNetResult::SyncError, "the event is not running");
    const int idx = call.Request.At("idx").AsInt();
    const int total = call.Number("total", 1, MaxExchangesAtOnce);
    const ExchangeRow row = ExchangeRow::Of(fields[ExchangeRows][ToText(idx)]);

    const Value values = player.Section("event_values");
    const Value made = ChildObject(values, fields[ExchangesMade].AsText());
    const int done = made[ToText(idx)].Or(0).AsInt();
    const bool isMiracle = name == Miracle;
    const bool isBonus = isMiracle && MaterialsOf(row.Price).size() == 2 && !Contains(row.Price, ";");
    if (isBonus)
        Require(AreNormalRecipesUsedUp(fields, made), JNetResult::SyncError, "the normal recipes are not used up");
    if (row.Limit > 0) Require(done + total <= row.Limit, JNetResult::AlreadyDone, "the exchange is used up");
    // A pet's or a costume's value packs its id with the pieces or the level, which do not multiply.
    if (IsPackedReward(row.Reward)) Require(total == 1, JNetResult::SyncError, "such a row is bought one at a time");
    if (row.Reward == "costume") RequireCostumeStep(player, row.Amount);

    // Every price is checked before any is taken, so that a refused exchange changes nothing.
    OrderedMap<std::string, int64_t> price;
    if (isMiracle)
        for (const std::string& material : MaterialsOf(row.Price))
            price[material] += int64_t(row.Cost) * total;
    else
        price[CurrencyOf(fields, row.Price)] += int64_t(row.Cost) * total;
    for (const auto& [currency, amount] : price)
        Require(values[currency].Or(0).AsInt64() >= amount, JNetResult::ShortOfEventEnergy, "not enough to exchange");
    for (const auto& [currency, amount] : price)
        values.Set(currency, values[currency].Or(0).AsInt64() - amount);

    made.Set(ToText(idx), done + total);
    call.Reply.Set("rewards", Value::Array({PayExchange(player, row, total, isBonus)}));
}

} // namespace Server
