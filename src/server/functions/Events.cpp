// The goal events: a goal row pays once the player's counter has reached its target, and a gauge of milestones
// fills as goals are claimed. Every reward, target and limit comes from content/server/events.json and the stored
// account; the request only names the event and the row or milestone that the player pressed.
#include "base/Format.h"
#include "base/Numeric.h"
#include "server/functions/EventDraws.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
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
            shown.Set("pet_g", puid * 100 + 1);
        }
        return shown;
    }
    Wallet::Grant(player, type, value);
    return Value::Object({{type, value}});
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

} // namespace Server
