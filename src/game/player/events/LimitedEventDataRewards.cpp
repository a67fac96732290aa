// What the events have to claim. A record that the server has not sent yet reads as an empty one.
#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "rules/events/EventBoardRules.h"
#include "rules/events/LimitedEventRules.h"

#include <algorithm>

using enum LimitedEvent;

namespace {

// Places among an event's value keys.
constexpr int Progress = 0, Taken = 1, DrawCost = 2, MainRecord = 3, GaugeStepsTaken = 4, BossKills = 5;
// Where the player's stock of each material is found among the value keys of miracle_drop. The
// places are not consecutive: place 3, for one, is MainRecord, which counts the recipes taken.
const OrderedMap<std::string, int> MaterialPlaces = {{"ea14", 0}, {"eb14", 1}, {"ec14", 2}, {"ed14", 5}, {"ee14", 6}};

// This key sits in the same record as the counts by row id, but is no row of the reward table.
constexpr const char* BoardResets = "init_count";
constexpr int MaterialsWorthAHint = 2;

int Cell(const EventRow& row, std::string_view column) {
    return ParseInt(row.at(column));
}

int BoardLimit(const std::string& rid) {
    return Tables::GetAsInt("event_gacha_reward", rid, "limit");
}

} // namespace

int LimitedEventData::GetValueAsRewardGetCount(LimitedEvent event, int rid, int index) const {
    return GetValueAsRewardGetCount(event, ToText(rid), index);
}

int LimitedEventData::GetValueAsRewardGetCount(LimitedEvent event, const std::string& rid, int index) const {
    const int count = RecordAt(event, index)[rid].Or(0).AsInt();
    // With a limit of 5, a recorded count of 7 reads as 5. The reset counter is exempt, as it has
    // no limit to look up.
    return event == drop_gball && rid != BoardResets ? Min(count, BoardLimit(rid)) : count;
}

bool LimitedEventData::IsLimitGetReward(LimitedEvent event, const std::string& rid) const {
    if (event != drop_gball) return false;
    const int limit = BoardLimit(rid);
    // Read straight from the record, because GetValueAsRewardGetCount would cap the count and hide
    // that it is above the limit.
    const int count = RecordAt(event, MainRecord)[rid].Or(0).AsInt();
    // A limit of 0 means none. With a limit of 3, a count of 2 gives false and 4 gives true, and
    // only exactly 3 goes on to the board's own list.
    if (limit == 0 || count != limit) return limit != 0 && count > limit;
    // The last one allowed still shows as won on the board that gave it.
    return !Contains(RecordAt(event, Taken).AsList<std::string>(), rid);
}

int LimitedEventData::GetValueAsBossBattleCount(const std::string& key) const {
    return Min(RecordAt(fight_boss, BossKills)[key].Or(0).AsInt(), BossBattleData::FIGHT_BOSS_EVENT_MAX_KILLCOUNT);
}

bool LimitedEventData::HasGetReward(LimitedEvent event) const {
    if (!IsEnable(event)) return false;
    switch (event) {
    case drop_gball:
    case oh_my_pet: return HasBoardReward(event);
    case bingo_quest: return HasBingoReward();
    case xmas_drop:
    case magic_drop: return HasExchange(event);
    case miracle_drop: return HasRecipe();
    case start_grow_event: return HasGaugeReward() || HasGrowthReward(event);
    case grow_event: return HasGrowthReward(event);
    // Events without a case of their own are taken as mileage events, and give false when they
    // have no track.
    default: return HasMileageReward(event);
    }
}

bool LimitedEventData::CanAffordDraw(LimitedEvent event) const {
    // The key at DrawCost is itself the price, a plain number, and not the name of a value.
    return NumberAt(event, Progress) >= ParseInt(KeyAt(event, DrawCost));
}

bool LimitedEventData::HasBoardReward(LimitedEvent event) const {
    // While the board can still be reset, only the price of a draw matters. After 4 resets it is
    // the last board, which has something left as long as fewer rewards were taken than the table
    // lists for this event.
    if (RecordAt(event, MainRecord)[BoardResets].Or(0).AsInt() < GachaRewardEventMaxResetCount)
        return CanAffordDraw(event);
    const std::string name = EnumName(event);
    const auto isOnBoard = [&](const TableRow& row) { return row["eventtype"] == name; };
    return RecordAt(event, Taken).Size() < std::ranges::count_if(Tables::Get("event_gacha_reward"), isOnBoard);
}

bool LimitedEventData::HasBingoReward() const {
    // One line for each row and each column, and two diagonals: a size of 5 would give 12.
    constexpr int Size = EventBoardRules::BingoSize, Lines = Size * 2 + 2;
    const Value board = RecordAt(bingo_quest, MainRecord);
    // This counter starts at 1 and not at 0, hence <= where HasBoardReward has <. Draws are paid
    // with the progress of bingo_dungeon, so that event has to be in the schedule as well.
    if (board["bgc"].Or(1).AsInt() <= GachaRewardEventMaxResetCount) return CanAffordDraw(bingo_dungeon);
    std::vector<std::string> lines = board["line"].AsList<std::string>();
    // Padding with empty texts makes a missing or short list count as lines not yet claimed. A
    // claimed line holds the size plus one.
    lines.resize(Lines);
    return std::ranges::count(lines, ToText(Size + 1)) < Lines;
}

bool LimitedEventData::HasExchange(LimitedEvent event) const {
    for (const auto& [id, row] : EventGachaRewardDatas.at(EnumName(event))) {
        const int limit = Cell(row, "limit");
        // A limit of 0 leaves the row open however often it was taken.
        if (limit != 0 && GetValueAsRewardGetCount(event, id, MainRecord) >= limit) continue;
        const int place = LimitedEventRules::ExchangeCurrencyPlace(row.at("ctype"));
        // A negative place means that the currency is not among the event's values, and the row is
        // passed over.
        if (place >= 0 && NumberAt(event, place) >= Cell(row, "cvalue")) return true;
    }
    return false;
}

bool LimitedEventData::HasRecipe() const {
    for (const auto& [id, row] : EventGachaRewardDatas.at(EnumName(miracle_drop))) {
        if (GetValueAsRewardGetCount(miracle_drop, id, MainRecord) >= Cell(row, "limit")) continue;
        const std::vector<std::string> recipe = Split(row.at("ctype"), ';');
        int met = 0;
        for (const auto& [material, place] : MaterialPlaces) {
            // The recipe names a material once for each piece needed. "ea14;ea14;eb14" needs two
            // of the first and one of the second: a stock of 2 and 1 meets both materials, and a
            // stock of 1 and 1 meets only the second.
            const int64_t need = std::ranges::count(recipe, material);
            if (need > 0 && NumberAt(miracle_drop, place) >= need) ++met;
        }
        // This is a hint and not a check of the whole recipe: two materials in sufficient number
        // are enough.
        if (met >= MaterialsWorthAHint) return true;
    }
    return false;
}

bool LimitedEventData::HasGaugeReward() const {
    const EventRows& steps = EventGagueDatas.at(EnumName(start_grow_event));
    const int progress = NumberAt(start_grow_event, Progress);
    int reached = 0;
    // The steps must have the ids "1", "2" and so on without a gap. With steps at 10, 20 and 30
    // and a progress of 25, two are reached, which leaves a reward if only one was taken.
    while (reached < Count(steps) && Cell(steps.at(ToText(reached + 1)), "qcount") <= progress)
        ++reached;
    return reached > NumberAt(start_grow_event, GaugeStepsTaken);
}

bool LimitedEventData::HasGrowthReward(LimitedEvent event) const {
    for (const auto& [id, row] : EventGachaRewardDatas.at(EnumName(event))) {
        const int limit = Cell(row, "limit");
        // The takes are counted under Taken here, because MainRecord holds the counters from the
        // event's start, which GrowthProgress subtracts.
        if (limit > 0 && GetValueAsRewardGetCount(event, id, Taken) >= limit) continue;
        if (GrowthProgress(event, row.at("qvalue")) >= Cell(row, "qcount")) return true;
    }
    return false;
}

// Levels count as they stand, and deeds only from the event's start.
int LimitedEventData::GrowthProgress(LimitedEvent event, const std::string& quest) const {
    const JUser& user = *JUser::Instance;
    if (quest == "adepth") return user.AbyssMaxClearStage;
    if (quest == "ulv") return user.Level;
    if (quest == "pss") return Count(user.PotentialSkills);
    const int counter = JEventData::Instance->GetQuestValue(quest);
    if (quest == "lsps" || quest == "lss") return counter;
    // A counter of 120 that stood at 100 at the start gives 20. Without a recorded start the whole
    // counter counts.
    return counter - GetValueAsRewardGetCount(event, quest, MainRecord);
}

bool LimitedEventData::HasMileageReward(LimitedEvent event) const {
    const AccumulateEventData* track = AccumulateEventDatas.TryGet(event);
    if (!track) return false;
    // The number of steps taken is also the index of the next one. With steps at 10, 30 and 60,
    // one taken and a progress of 35, the next needs 30 and is ready. With all three taken, the
    // size test ends it before the lookup.
    const int step = NumberAt(event, Taken);
    return step < Count(track->use) && NumberAt(event, Progress) >= At(track->use, step);
}
