#include "rules/modes/ChapterBounds.h"

#include "base/math/Numeric.h"

#include <algorithm>

namespace ChapterBounds {

const char* MapFault(std::span<const MapNode> nodes, int floors) {
    if (floors < 1) return "the chapter has no floors";
    std::vector<int> onFloor(size_t(floors), 0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const MapNode& node = nodes[i];
        if (node.Idx != int(i)) return "the nodes are not numbered in order";
        if (node.Depth < 0 || node.Depth >= floors) return "a node lies beyond the chapter's floors";
        if (++onFloor[size_t(node.Depth)] > MostNodesOnAFloor) return "a floor holds too many nodes";
    }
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
            if (next < 0 || next >= int(nodes.size()) || nodes[size_t(next)].Depth != node.Depth + 1)
                return "a path leads elsewhere than to the next floor";
            if (std::count(node.Neighbors.begin(), node.Neighbors.end(), next) > 1) return "two paths join two nodes";
        }
    }
    return nullptr;
}

RunLoot::Reach OfFloors(const TableRow& chapter, int64_t floors) {
    return {Max<int64_t>(floors, 1), chapter.Float("gold_multi"), RunLoot::NodeKept, Max<int64_t>(floors, 1)};
}

Bank MostBanked(const TableSet& tables, const TableRow& chapter, int64_t floors) {
    const RunLoot::Reach reach = OfFloors(chapter, floors);
    return {
        RunLoot::MostOfOneKind(tables, reach), RunLoot::MostCounted(reach),        RunLoot::MostItems(reach),
        RunLoot::MostPetPieces(reach),         RunLoot::MostItemsAndPieces(reach), RunLoot::MostPiecesOfOnePet(reach),
        RunLoot::MostHeroExp(tables, reach)};
}

} // namespace ChapterBounds
