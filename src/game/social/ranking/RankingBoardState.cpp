/*
 * Keeps the loaded stretch of a ranking board, decides which places to ask for next and looks up
 * the reward of a place. CalcRequestListBound sets the first window, PageFor moves it when
 * scrolling reaches an end, and ApplyReply joins the returned rows to the lists. Bounds are
 * indexes from 0 while a row's grade counts from 1, so index 15 is place 16.
 */
#include "game/social/ranking/RankingBoardState.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "game/framework/text/OrvikTrans.h"
#include "rules/tables/Table.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int PlacesOfTheirOwn = 10; // the first places have reward rows of their own
constexpr const char* FallbackRewardRow = "20";

// "10%" gives 10.
std::optional<float> ShareBound(std::string_view text) {
    if (!text.ends_with('%')) return std::nullopt;
    return TryParseFloat(text.substr(0, text.size() - 1));
}

// Both ends are included. A row whose start or end is not a number holds no place.
bool HoldsPlace(const TableRow& row, int grade) {
    const std::optional<int> start = TryParseInt(row["start_grade"]), end = TryParseInt(row["end_grade"]);
    return start && end && *start <= grade && grade <= *end;
}

// A share row has an empty start and takes its lower bound from the row whose id is one less, so
// ids must be consecutive. After a row ending at "10%", one ending at "30%" holds 10 to 30; a
// share of exactly 10 fits both, and the earlier row wins in ForGrade.
bool HoldsShare(const Table& rewards, const TableRow& row, float share) {
    const std::string& end = row["end_grade"];
    if (end == "x" || !row["start_grade"].empty()) return false;
    const std::optional<float> upper = ShareBound(end);
    if (!upper) return false;
    float lower = 0;
    const TableRow previous = rewards.Find(row.Id() - 1);
    if (previous && previous["start_grade"].empty()) lower = ShareBound(previous["end_grade"]).value_or(0);
    return lower <= share && share <= *upper;
}

} // namespace

void RankingLists::Clear() {
    RankingDataList.clear();
    RankingBaseDataList.clear();
    RankerEquipList.clear();
    RankerCostumeEquipList.clear();
}

// Index i has to mean the same player in all four lists, so each gets the whole page at the same
// end. The page keeps its own order in front as well.
void RankingLists::Place(std::vector<RankingEntry> page, bool inFront) {
    const auto at = [inFront](auto& list) { return inFront ? list.begin() : list.end(); };
    std::vector<RankingData> rows;
    std::vector<RankingBaseData> bases;
    std::vector<EquipList> equips;
    std::vector<CostumeList> costumes;
    for (RankingEntry& entry : page) {
        rows.push_back(std::move(entry.Row));
        bases.push_back(std::move(entry.Statistics));
        equips.push_back(std::move(entry.Outfit.Equipments));
        costumes.push_back(std::move(entry.Outfit.Costumes));
    }
    RankingDataList.insert(at(RankingDataList), rows.begin(), rows.end());
    RankingBaseDataList.insert(at(RankingBaseDataList), bases.begin(), bases.end());
    RankerEquipList.insert(at(RankerEquipList), equips.begin(), equips.end());
    RankerCostumeEquipList.insert(at(RankerCostumeEquipList), costumes.begin(), costumes.end());
}

// Searches by grade, not by index. The pointer goes into the list and holds only until the list
// changes.
const RankingData* RankingLists::Find(int grade) const {
    const auto found =
        std::ranges::find_if(RankingDataList, [grade](const RankingData& row) { return row.grade == grade; });
    return found == RankingDataList.end() ? nullptr : &*found;
}

void RankingBoardState::CalcRequestListBound(int rank) {
    constexpr int ShownAbove = 4, LowestWindowPlace = 8;
    // Rank 20 gives index 15, so four places show above it. Ranks 5 to 8 all give 3, and ranks up
    // to 4 give 0.
    const int min = rank <= ShownAbove ? 0 : std::max(rank, LowestWindowPlace) - ShownAbove - 1;
    const int max = min + RequestRankDataCount - 1;
    Bounds = {.MinRankGrade = min, .MaxRankGrade = max, .CurMinIndex = min, .CurMaxIndex = max};
}

bool RankingBoardState::PageFor(bool up, int value, int size) {
    const RankingBounds before = Bounds;
    const std::vector<RankingData>& rows = Ranks->RankingDataList;
    if (up) {
        // Goes on only from the last loaded row, and not when that is the last of the board.
        if (value + 1 == size || Ranks->Count() != value + 1) return false;
        Bounds.CurMinIndex = Bounds.MaxRankGrade + 1;
        // With pages of 20, a window ending at 34 on a board of 50 asks for 35 to 49.
        Bounds.MaxRankGrade = std::min(Bounds.MaxRankGrade + RequestRankDataCount, size - 1);
        Bounds.CurMaxIndex = Bounds.MaxRankGrade;
        BoundsBeforePage = before;
        return true;
    }
    // The last test compares the loaded rows with the bounds: once a page in front has been asked
    // for, MinRankGrade is lower than the first row, and no second request starts until the rows
    // arrive.
    if (value != 0 || rows.empty() || rows[0].grade == 1 || rows[0].grade != Bounds.MinRankGrade + 1) return false;
    Bounds.CurMaxIndex = Bounds.MinRankGrade - 1;
    // With pages of 20, a window starting at 15 asks for 0 to 14 only.
    Bounds.MinRankGrade = std::max(Bounds.MinRankGrade - RequestRankDataCount, 0);
    Bounds.CurMinIndex = Bounds.MinRankGrade;
    BoundsBeforePage = before;
    return true;
}

void RankingBoardState::ApplyReply(const Value& reply, int min, bool addRequest) {
    std::vector<RankingEntry> page = RankingReply::ReadSlice(reply, Kind, min);
    std::vector<RankingEntry> top = RankingReply::ReadTop(reply, Kind);
    if (!page.empty()) {
        // Rows loaded from place 16 put a page from place 1 in front and one from place 36 at the
        // end.
        const bool inFront = !Ranks->Empty() && Ranks->RankingDataList[0].grade >= page[0].Row.grade;
        Ranks->Place(std::move(page), inFront);
    }
    // Added to what is there; Clear() is what empties the list.
    Top.Place(std::move(top), false);
    if (!addRequest) RankingReply::ApplyOwnRow(My, reply, Kind);
    CurrentRefreshTime = RefreshRankingTime;
}

void RankingBoardState::Clear() {
    Ranks->Clear();
    Top.Clear();
}

// The tick that takes the time below 0 still leaves the flag false, and the next one raises it. At
// exactly 0 the flag stays as it was.
void RankingBoardState::Tick(float deltaTime) {
    if (CurrentRefreshTime > 0) {
        CurrentRefreshTime -= deltaTime;
        RefreshTimeout = false;
    } else if (CurrentRefreshTime < 0) {
        RefreshTimeout = true;
    }
}

int RankingRewards::ForGrade(const Table& rewards, int grade, int total, std::string_view column) {
    if (grade == 0) return 0;
    // A percentage: place 50 of 1000 is 5.
    const float share = float(grade) / float(total) * 100;
    for (const TableRow& row : rewards) {
        const bool matches = grade <= PlacesOfTheirOwn ? HoldsPlace(row, grade) : HoldsShare(rewards, row, share);
        if (matches) return row.Int(column);
    }
    // Reached also by shares beyond the last "%" row, since HoldsShare passes over a row ending in
    // "x".
    return rewards.Row(FallbackRewardRow).Int(column);
}

// "1" and "1" give "1", "4" and "10" give "4~10", and an end of "x" gives the start with the word
// for "or below".
std::string RankingRewards::GradeText(const std::string& start, const std::string& end) {
    if (start == end) return start;
    if (end != "x") return Format("{0}~{1}", start, end);
    return Format("{0} {1}", start, OrvikTrans::Str("이하"));
}
