// The shape of the map.
#include "game/battle/flow/chapter/DungeonMaker.h"

#include "base/math/Random.h"
#include "game/framework/JLog.h"
#include "game/framework/JRandom.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "rules/modes/ChapterBounds.h"

using Common::JRandom;

namespace {

// The pictures of a path, which the server knows too.
constexpr int PathArtCount = ChapterBounds::PathArts;
// The same for each open node, so their odds are even whatever the positive value; a full node
// weighs 0.
constexpr int OpenNodeWeight = 10;
constexpr DungeonType Surprises[] = {DungeonType::normal,      DungeonType::elite,     DungeonType::bonus_gold,
                                     DungeonType::bonus_stone, DungeonType::supporter, DungeonType::shop};

// How many paths each node gets: one, and the rest at random up to the cap. Past that the first node takes them.
std::vector<int> SharePaths(int paths, int nodes, int cap) {
    // Each node starts with one path, so none is cut off. With a cap of 1 the nodes are full at
    // once and start without weight.
    std::vector<int> shares(nodes, 1), weights(nodes, cap > 1 ? OpenNodeWeight : 0);
    // Connect passes the wider floor as `paths`, so the surplus is never negative. For 5 paths, 3
    // nodes and a cap of 2, it is 2: two different nodes get a second path, as the first winner is
    // full by the next draw.
    for (int surplus = paths - nodes; surplus > 0; --surplus) {
        const int node = JRandom::SelectIdxByRate(weights);
        if (++shares[node] >= cap) weights[node] = 0;
    }
    return shares;
}

// Elites are four times as likely on hell.
int EliteFactor() {
    constexpr int Hell = 3, FactorOnHell = 4;
    return JDungeonData::Instance && JDungeonData::Instance->CurDiff == Hell ? FactorOnHell : 1;
}

// SelectDungeonTypeRate may answer `random`, which is settled here and never lands on a node. A
// running event fixes the kind, xmas_dungeon before magic_dungeon; otherwise each entry of
// Surprises is equally likely.
DungeonType DrawType(const StageRate& rate) {
    const DungeonType type = DungeonMaker::SelectDungeonTypeRate(rate);
    if (type != DungeonType::random) return type;
    if (LimitedEventData::IsRunning(LimitedEvent::xmas_dungeon)) return DungeonType::christmas;
    if (LimitedEventData::IsRunning(LimitedEvent::magic_dungeon)) return DungeonType::magic_jewellery;
    return Surprises[Random::Range(0, Count(Surprises))];
}

float DrawAround(float center, float reach) {
    return Random::Range(center - reach, center + reach);
}

} // namespace

// Draws by weight, so the rates need not add up to 100: normal 60 and elite 10 become 60 and 40 on
// hell, an elite in two of five draws. The result can be `random`, which DrawType resolves.
DungeonType DungeonMaker::SelectDungeonTypeRate(const StageRate& rate) {
    const std::pair<DungeonType, int> candidates[] = {
        {DungeonType::normal, rate.RateNormalStage},
        {DungeonType::elite, rate.RateEliteStage * EliteFactor()},
        {DungeonType::boss, rate.RateBossStage},
        {DungeonType::boss_rush, rate.RateBossRushStage},
        {DungeonType::boss_single, rate.RateBossSingleStage},
        {DungeonType::supporter, rate.RateSupporterStage},
        {DungeonType::bonus_gold, rate.RateBonusGoldStage},
        {DungeonType::bonus_stone, rate.RateBonusStoneStage},
        {DungeonType::bonus_soulstone, rate.RateBonusSoulStoneStage},
        {DungeonType::bonus_pet, rate.RateBonusPetStage},
        {DungeonType::shop, rate.RateShopStage},
        {DungeonType::random, rate.RateIconToRandom},
    };
    std::vector<DungeonType> kinds;
    std::vector<int> weights;
    for (const auto& [kind, weight] : candidates) {
        // Only kinds with a positive weight take part; if none is left, the floor gets normal
        // stages.
        if (weight <= 0) continue;
        kinds.push_back(kind);
        weights.push_back(weight);
    }
    return kinds.empty() ? DungeonType::normal : JRandom::SelectByRate(kinds, weights);
}

// The weights keep the order of the entries, since SelectByRate matches the two lists by index.
int DungeonMaker::SelectNumberRate(const std::vector<NumberRate>& rates) {
    std::vector<int> weights;
    for (const NumberRate& entry : rates)
        weights.push_back(entry.rate);
    return JRandom::SelectByRate(rates, weights).num;
}

void DungeonMaker::AddFloor(int size) {
    // Read before the new floor is appended, so that a node's depth equals its floor's index in
    // NodesByFloor. CurIdx runs on across the floors, so no two nodes of a map share an idx.
    const int depth = Count(NodesByFloor);
    Floor& floor = NodesByFloor.emplace_back();
    for (int place = 0; place < size; ++place)
        floor.push_back(MakeShared<DungeonNode>(DungeonNode{.idx = CurIdx++, .depth = depth, .ypos = place}));
}

// Has to come before the middle floors, as each of those takes its size from the floor before it.
void DungeonMaker::MakeFirstFloor() {
    AddFloor(SelectNumberRate(StartNodeCountRate));
}

void DungeonMaker::MakeMiddleFloor() {
    // With a MaxFloor of 10 the middle floors are 1 to 8, and floor 9 is left to MakeFinalFloor.
    // The last of them may not outgrow its predecessor.
    const int lastMiddle = MaxFloor - 2;
    for (int depth = 1; depth <= lastMiddle; ++depth)
        AddFloor(DrawFloorSize(Count(NodesByFloor.back()), depth < lastMiddle));
}

void DungeonMaker::MakeFinalFloor() {
    AddFloor(1);
}

int DungeonMaker::DrawFloorSize(int previous, bool mayGrow) {
    // A positive delta bounds the change in size; otherwise the path limits do. A previous size of
    // 3 and a delta of 1 give 2 to 4, then narrowed to MinNodeInFloor and MaxNodeInFloor.
    const int delta = MaxDeltaNodeFromPrevFloor;
    const int fewest = Max(MinNodeInFloor, delta > 0 ? previous - delta : Divide(previous, MaxPathIn));
    const int most = Min(MaxNodeInFloor, delta > 0 ? previous + delta : previous * MaxPathOut);

    int size = Random::Range(fewest, most + 1);
    // The count goes up only when the size repeats, because && stops at the first false. With a
    // limit of 2 the first repeat passes, and the second in a row is drawn again.
    const bool isMonotonous = size == previous && ++ContinuoisSameNodeCount >= MaxAllowedSameContinuousNodeCount;
    if (isMonotonous) size = DrawOtherSize(previous, fewest, most);
    if (size != previous) ContinuoisSameNodeCount = 0;
    // A last middle floor that came out larger is redrawn from `fewest` up to the previous size.
    return size > previous && !mayGrow ? Random::Range(fewest, previous + 1) : size;
}

int DungeonMaker::DrawOtherSize(int previous, int fewest, int most) const {
    // Leaves out the previous size, which is the one that has repeated too often. When the range
    // holds a single size there is nothing else to draw, hence the message and one node.
    if (fewest < most) return JRandom::SelectNumberInRange(fewest, most, {previous});
    JLog::Simple("[Error!] There are {0} consecutive of the same count nodes. "
                 "Edit MaxAllowedSameContinuousNodeCount value!",
                 MaxAllowedSameContinuousNodeCount);
    return 1;
}

void DungeonMaker::MakeAllPathes() {
    // Needs all floors in place. With a MaxFloor of 10 this links floors 0-1 up to 7-8; the loop
    // below then leads each node of floor 8 to the single final node, whatever MaxPathIn says.
    for (int depth = 0; depth < MaxFloor - 2; ++depth)
        Connect(NodesByFloor[depth], NodesByFloor[depth + 1]);
    for (const Shared<DungeonNode>& node : At(NodesByFloor, MaxFloor - 2))
        node->neighbor.push_back(NodesByFloor.back().front()->idx);
}

// Each node of the narrower floor takes the next few of the wider one, so no paths cross.
void DungeonMaker::Connect(const Floor& from, const Floor& to) const {
    // Floors of equal size do not merge: each node then leads straight on to the one in the same
    // place.
    const bool merges = to.size() < from.size();
    const Floor &narrow = merges ? to : from, &wide = merges ? from : to;
    // The cap belongs to the narrow side: paths into a node when floors merge, paths out of it
    // when they fan out.
    const std::vector<int> shares = SharePaths(Count(wide), Count(narrow), merges ? MaxPathIn : MaxPathOut);

    // Runs once along the wide floor and is never reset. The shares add up to that floor's size,
    // so each of its nodes gets exactly one path: from 2 nodes to 3 with shares 2 and 1, the first
    // leads to places 0 and 1, the second to 2.
    int next = 0;
    for (int place = 0; place < Count(narrow); ++place) {
        for (int left = shares[place]; left > 0; --left) {
            DungeonNode &hub = *narrow[place], &spoke = *wide[next++];
            if (merges)
                spoke.neighbor.push_back(hub.idx);
            else
                hub.neighbor.push_back(spoke.idx);
        }
    }
}

void DungeonMaker::SetDungeonType() {
    for (int depth = 0; depth < Count(NodesByFloor); ++depth) {
        // StageRate counts floors from 1, depth from 0. A floor without an entry keeps the types
        // its nodes have; on the others each node draws for itself.
        const int entry = FindIndex(StageRateByFloor, [&](const StageRate& rate) { return rate.Floor == depth + 1; });
        if (entry < 0) continue;
        for (const Shared<DungeonNode>& node : NodesByFloor[depth])
            node->type = DrawType(StageRateByFloor[entry]);
    }
}

void DungeonMaker::SetNodesPos() {
    for (int depth = 0; depth < Count(NodesByFloor); ++depth) {
        const Floor& floor = NodesByFloor[depth];
        const bool isFinal = depth == MaxFloor - 1;
        // The middle of the floor's band: an OffsetFloor of 200 puts floor 0 at 100 and floor 1 at
        // 300.
        float line = OffsetFloor * float(depth) + OffsetFloor / 2;
        if (isFinal && !UseFixedNodePos) line += LastFloorAdderOffset;

        // Goes up in place, because DrawPlaceAlong may read the position just given to the node
        // before.
        for (int place = 0; place < Count(floor); ++place) {
            const float along = DrawPlaceAlong(floor, place, isFinal);
            floor[place]->pos = IsVertical ? Vec2(along, line) : Vec2(line, along);
        }
    }
}

// Scatters a node around its even place from GetBaseXPos. The tests go from special to general, so
// their order matters; only a vertical map's floor of several nodes gets past the fourth.
float DungeonMaker::DrawPlaceAlong(const Floor& floor, int place, bool isFinal) const {
    const float base = GetBaseXPos(place, Count(floor)), spacing = MinSpacingSameFloor;
    if (UseFixedNodePos) return base;
    if (isFinal) return DrawAround(base, spacing);
    if (!IsVertical) return DrawAround(base, spacing / 2);
    if (floor.size() == 1) return DrawAround(base, 2 * spacing);
    if (place == 0) return Random::Range(PaddingStartPos, base + 1.5f * spacing);
    const bool isLast = place == Count(floor) - 1;
    // Starts one spacing past the node before, whose X is the coordinate along the floor since the
    // map is vertical here. With that node at 130, a spacing of 40 and a base of 200, the range is
    // 170 to 220, or 170 to 200 for the last node.
    return Random::Range(floor[place - 1]->pos.X + spacing, isLast ? base : base + 0.5f * spacing);
}

// Spreads the nodes evenly between the paddings: a MapHeight of 600, a padding of 50 and 3 nodes
// give 50, 300 and 550. A lone node stands in the middle, which also avoids dividing by zero.
float DungeonMaker::GetBaseXPos(int idx, int count) const {
    if (count < 2) return MapHeight / 2;
    return PaddingStartPos + (MapHeight - 2 * PaddingStartPos) / float(count - 1) * float(idx);
}

// Run this after the paths are made: it adds one picture per neighbor, so that path_idxes and
// neighbor share their indexes.
void DungeonMaker::SetPathRandomIdx() {
    for (const Shared<DungeonNode>& node : Nodes)
        for (size_t path = 0; path < node->neighbor.size(); ++path)
            node->path_idxes.push_back(Random::Range(0, PathArtCount));
}
