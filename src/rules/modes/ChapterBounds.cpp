/*
 * Checks a run's map and remembered lists against what the game can produce, and works out the
 * most loot that a number of floors can bank. RunListsFault and MapFault return the text of the
 * first rule broken, or null when none is, so the order of the checks decides which text a caller
 * sees. MostBanked turns the floors into a RunLoot::Reach through OfFloors and lets RunLoot apply
 * every cap.
 */
#include "rules/modes/ChapterBounds.h"

#include "base/math/Numeric.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace ChapterBounds {

namespace {

// A list is played once before any of its set comes again, and a set's lists all played start the record anew: each
// code stands once at most.
bool AreWaveLists(const std::vector<int>& codes, std::span<const int> listsOfSet) {
    // The sum of the sets' sizes is the cap: 23 codes for the normal waves and 9 for the elite
    // ones.
    if (codes.size() > size_t(std::accumulate(listsOfSet.begin(), listsOfSet.end(), 0))) return false;
    for (const int code : codes) {
        const int set = code / 10, place = code % 10;
        // Code 21 is place 1 of set 2, and places count from 0, so a normal set of four lists ends
        // at place 3. The set is checked before it serves as an index.
        if (code < 0 || set < 1 || set > int(listsOfSet.size()) || place >= listsOfSet[size_t(set - 1)]) return false;
    }
    return true;
}

} // namespace

const char* RunListsFault(const RunLists& lists, const TableSet& tables, const TableRow& chapter) {
    if (lists.SkillCards.size() > size_t(RememberedSkillCards)) return "too many skill cards remembered";
    for (const int kind : lists.SkillCards)
        if (kind != 0 && kind != 1) return "a skill card of no kind";

    // The bosses met are forgotten once they cover the chapter's pool before the next boss is drawn from it, while a
    // boss node's boss, or an event's, joins them without a draw: at most one a floor.
    std::set<int> bosses = {0};
    // A boss may come from any chapter of the table, while the number of bosses met is bounded by
    // this chapter's own row.
    for (const TableRow& row : tables["chapter"]) {
        bosses.insert(row.Int("boss_id"));
        for (const int id : row.Ints("boss_ids"))
            bosses.insert(id);
    }
    // A pool of 6 bosses in a chapter of 10 floors allows 16. A negative floor count becomes 0
    // before the cast, which would otherwise make it huge.
    const size_t mostMet = chapter.Ints("boss_ids").size() + size_t(Max(chapter.Int("floors"), 0));
    for (const std::vector<int>* met : {&lists.Bosses, &lists.EliteBosses}) {
        if (met->size() > mostMet) return "too many bosses met";
        for (const int id : *met)
            if (!bosses.contains(id)) return "a boss met is none of the chapters'";
    }

    if (!AreWaveLists(lists.NormalWaves, NormalWaveLists)) return "a normal wave list is none of the game's";
    if (!AreWaveLists(lists.EliteWaves, EliteWaveLists)) return "an elite wave list is none of the game's";
    return nullptr;
}

const char* MapFault(std::span<const MapNode> nodes, int floors) {
    // With at least one floor `onFloor` is never empty, which the call of back() below needs.
    if (floors < 1) return "the chapter has no floors";
    std::vector<int> onFloor(size_t(floors), 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const MapNode& node = nodes[i];
        // The index has to equal the position, because the second loop looks neighbours up by
        // position.
        if (node.Idx != int(i)) return "the nodes are not numbered in order";
        if (node.Depth < 0 || node.Depth >= floors) return "a node lies beyond the chapter's floors";
        if (++onFloor[size_t(node.Depth)] > MostNodesOnAFloor) return "a floor holds too many nodes";
    }
    // An empty list of nodes ends here, as the first floor then counts none.
    for (const int count : onFloor)
        if (count == 0) return "a floor of the chapter has no node";
    if (onFloor.back() != 1) return "the last floor holds more than one node";

    for (const MapNode& node : nodes) {
        const bool isLast = node.Depth == floors - 1;
        const int links = int(node.Neighbors.size());
        if (isLast ? links != 0 : links < 1 || links > MostPathsOut) return "a node leads to too many or too few nodes";
        if (int(node.PathArts.size()) != links) return "a path has no picture, or a picture no path";
        for (const int art : node.PathArts)
            if (art < 0 || art >= PathArts) return "a path's picture is none of the maker's";
        for (int k = 0; k < links; ++k) {
            const int next = node.Neighbors[size_t(k)];
            // The range is tested first, so that `nodes` is read only at a valid index. Asking for
            // exactly the next depth also rules out loops and paths back.
            if (next < 0 || next >= int(nodes.size()) || nodes[size_t(next)].Depth != node.Depth + 1)
                return "a path leads elsewhere than to the next floor";
            if (std::count(node.Neighbors.begin(), node.Neighbors.end(), next) > 1) return "two paths join two nodes";
        }
    }
    return nullptr;
}

RunLoot::Reach OfFloors(const TableRow& chapter, int64_t floors) {
    // Each floor counts as one node's record, so the floors stand for the records too, and a count
    // below 1 becomes 1 in both places.
    return {Max<int64_t>(floors, 1), chapter.Float("gold_multi"), RunLoot::NodeKept, Max<int64_t>(floors, 1)};
}

Bank MostBanked(const TableSet& tables, const TableRow& chapter, int64_t floors) {
    const RunLoot::Reach reach = OfFloors(chapter, floors);
    // The values follow the order of Bank's fields; all are int64_t, so a swap would still
    // compile. Ten floors give 90 items, 500 pet pieces and 540 of both together, less than the
    // two limits added up.
    return {RunLoot::MostOfOneKind(tables, reach),
            RunLoot::MostCounted(reach),
            RunLoot::MostKept(reach, &RunLoot::Kept::Items),
            RunLoot::MostKept(reach, &RunLoot::Kept::PetPieces),
            RunLoot::MostKept(reach, &RunLoot::Kept::ItemsAndPieces),
            RunLoot::MostKept(reach, &RunLoot::Kept::PiecesOfOnePet),
            RunLoot::MostHeroExp(tables, reach)};
}

} // namespace ChapterBounds
