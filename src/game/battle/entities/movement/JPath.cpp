#include "game/battle/entities/movement/JPath.h"

#include "base/StaticReset.h"
#include "base/data/Lists.h"
#include "engine/tilemap/Tilemap.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/flow/GameMgr.h"

#include <algorithm>
#include <tuple>

namespace Entity {
namespace {

constexpr int UsualSearchCount = 100;
// So many enemies move at once in the dimension mode that their searches are cut short.
constexpr int DodgeSearchCount = 25;
constexpr int HopelessRoundCount = 90;

bool AnyHasTile(const std::vector<Ref<Tilemap>>& tilemaps, int x, int y) {
    for (const Ref<Tilemap>& tilemap : tilemaps)
        if (tilemap->HasTile({x, y})) return true;
    return false;
}

// The nodes that a search has met, by their cells, so that looking one up costs the same however many it has met: a
// table with room for twice as many cells, whose slots count as empty unless they were filled in the current search,
// so that beginning the next one clears nothing. Searches do not nest, so one index serves them all.
class NodeIndex {
public:
    enum Stage : uint8_t { Open, Done };

    void Clear() {
        filled = 0;
        if (++search != 0) return;
        std::ranges::fill(slots, Slot{});
        search = 1;
    }
    // The place of the cell's node among the path finder's, or -1 if it has not been met or is at the other stage.
    int Find(int x, int y, Stage stage) const {
        const Slot& slot = slots[SlotOf(x, y)];
        return slot.Search == search && slot.Stage == stage ? slot.Node : -1;
    }
    // Adds the cell's node at this stage, or moves it there.
    void Note(int x, int y, int node, Stage stage) {
        if (2 * (filled + 1) > slots.size()) Grow();
        Slot& slot = slots[SlotOf(x, y)];
        if (slot.Search != search) ++filled;
        slot = {x, y, search, stage, node};
    }

private:
    struct Slot {
        int X = 0, Y = 0;
        uint32_t Search = 0;
        Stage Stage = Open;
        int Node = -1;
    };

    // The cell's slot, or the empty one where it would go.
    size_t SlotOf(int x, int y) const {
        const size_t mask = slots.size() - 1;
        size_t at = (uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u) & mask;
        while (slots[at].Search == search && (slots[at].X != x || slots[at].Y != y))
            at = (at + 1) & mask;
        return at;
    }
    void Grow() {
        std::vector<Slot> old(2 * slots.size());
        old.swap(slots);
        for (const Slot& slot : old)
            if (slot.Search == search) slots[SlotOf(slot.X, slot.Y)] = slot;
    }

    static constexpr size_t FirstSize = 1024;
    std::vector<Slot> slots = std::vector<Slot>(FirstSize);
    size_t filled = 0;
    uint32_t search = 1;
};

NodeIndex searched;
STATIC_RESET(searched = {});

// Which of the cells around one hold a blocking tile, each asked of the tile maps once, when first needed.
class Surroundings {
public:
    Surroundings(const JPath& path, int x, int y) : path(path), x(x), y(y) {}

    // A diagonal step never cuts a corner.
    bool CanStep(int dx, int dy) {
        if (IsBlocked(dx, dy)) return false;
        return dx == 0 || dy == 0 || !(IsBlocked(dx, 0) || IsBlocked(0, dy));
    }

private:
    enum Cell : int8_t { Unknown, Free, Blocked };

    bool IsBlocked(int dx, int dy) {
        Cell& cell = cells[dx + 1][dy + 1];
        if (cell == Unknown) cell = path.HasTile(x + dx, y + dy) ? Blocked : Free;
        return cell == Blocked;
    }

    const JPath& path;
    int x, y;
    Cell cells[3][3] = {};
};

bool IsMorePromising(const JGridF& a, const JGridF& b) {
    return a.f != b.f ? a.f < b.f : std::tie(a.h, a.x, a.y) < std::tie(b.h, b.x, b.y);
}

} // namespace

Shared<JPath> JPath::Create() {
    return JPathPool::Pop();
}

void JPath::Init() {
    nodes.clear();
    doing.clear();
    lastDone = -1;
    paths.clear();
    worldPaths.clear();
    maps.clear();
    openedMaps.clear();
    unreachableMaps.clear();
    startX = startY = endX = endY = minH = 0;
    IsNoWay = false;
    MaxSearchCount = GameMgr::Instance && GameMgr::Instance->IsDodgeMode ? DodgeSearchCount : UsualSearchCount;
}

bool JPath::HasTile(int x, int y) const {
    return AnyHasTile(maps, x, y);
}

bool JPath::IsOpendTile(int x, int y) const {
    return AnyHasTile(openedMaps, x, y);
}

bool JPath::IsStandTile(int x, int y) const {
    return AnyHasTile(unreachableMaps, x, y);
}

Vec2Int JPath::CellAt(Vec3 position) const {
    return At(maps, 0)->WorldToCell(position);
}

Vec3 JPath::WorldPos(Vec2Int cell) const {
    return At(maps, 0)->CellToWorld(cell) + TILE_CENTER_OFFSET;
}

void JPath::Start(int x, int y, int toX, int toY, int range) {
    startX = x;
    startY = y;
    endX = toX;
    endY = toY;
    minH = range;
    searched.Clear();

    bool hasArrived = Travel(CreateGrid(x, y, nullptr));
    int round = 0;
    while (!hasArrived && round < MaxSearchCount) {
        ++round;
        if (doing.empty()) break;
        hasArrived = Travel(TakeMostPromising());
    }
    IsNoWay = round >= HopelessRoundCount;
    RecordWorldPathes(nodes[lastDone]);
}

int JPath::CalcGFrom(int fromX, int fromY, int toX, int toY) {
    const int dx = Abs(toX - fromX), dy = Abs(toY - fromY);
    const int diagonals = Min(dx, dy);
    return diagonals * G_DIA + (dx + dy - 2 * diagonals) * G;
}

// It overestimates diagonals, which trades the shortest way for a quicker search.
int JPath::CalcH(int x, int y) const {
    return G * (Abs(endX - x) + Abs(endY - y));
}

int JPath::CreateGrid(int x, int y, const JGridF* parent) {
    const int g = parent ? parent->g + CalcGFrom(parent->x, parent->y, x, y) : 0;
    const int h = CalcH(x, y);
    nodes.push_back({x, y, g, h, g + h, parent ? parent->x : x, parent ? parent->y : y});
    return static_cast<int>(nodes.size()) - 1;
}

// No two open nodes share a cell, so the most promising is one alone, in whatever order they are kept.
int JPath::TakeMostPromising() {
    int* best = &doing.front();
    for (int& node : doing)
        if (IsMorePromising(nodes[node], nodes[*best])) best = &node;
    std::swap(*best, doing.back());
    const int taken = doing.back();
    doing.pop_back();
    return taken;
}

bool JPath::Travel(int node) {
    lastDone = node;
    const JGridF& cell = nodes[node];
    searched.Note(cell.x, cell.y, node, NodeIndex::Done);
    if (cell.x != endX || cell.y != endY) {
        GetEnableGrid(cell);
        return false;
    }
    if (minH < cell.h) PrependToResult({endX, endY});
    return true;
}

// Takes the node by value: meeting a cell may move the nodes.
void JPath::GetEnableGrid(JGridF cur) {
    Surroundings around(*this, cur.x, cur.y);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = cur.x + dx, y = cur.y + dy;
            if (searched.Find(x, y, NodeIndex::Done) >= 0 || !around.CanStep(dx, dy)) continue;
            const int known = searched.Find(x, y, NodeIndex::Open);
            const int cost = cur.g + CalcGFrom(cur.x, cur.y, x, y);
            if (known < 0) {
                doing.push_back(CreateGrid(x, y, &cur));
                searched.Note(x, y, doing.back(), NodeIndex::Open);
            } else if (JGridF& open = nodes[known]; cost <= open.g)
                open = {x, y, cost, open.h, cost + open.h, cur.x, cur.y};
        }
    }
}

void JPath::RecordWorldPathes(const JGridF& last) {
    for (const JGridF* node = &last; node->x != startX || node->y != startY;
         node = &nodes[searched.Find(node->parent_x, node->parent_y, NodeIndex::Done)])
        if (node->h >= minH) PrependToResult({node->x, node->y});
}

void JPath::PrependToResult(Vec2Int cell) {
    paths.insert(paths.begin(), cell);
    worldPaths.insert(worldPaths.begin(), WorldPos(cell));
}

std::vector<Vec3> JPath::GetAroundTileWorldPos(int x, int y, int dist, bool isUnreachable,
                                               const std::vector<Vec2Int>& excepts) const {
    std::vector<Vec3> positions;
    for (int dy = -dist; dy <= dist; ++dy) {
        for (int dx = -dist; dx <= dist; ++dx) {
            const Vec2Int cell{x + dx, y + dy};
            if ((dx == 0 && dy == 0) || Contains(excepts, cell)) continue;
            const bool isBarred = isUnreachable ? IsStandTile(cell.X, cell.Y) : HasTile(cell.X, cell.Y);
            if (!isBarred && IsOpendTile(cell.X, cell.Y)) positions.push_back(WorldPos(cell));
        }
    }
    return positions;
}

std::vector<Vec3> JPath::GetAroundTileWorldFixedPos(int x, int y, int dist) const {
    return {WorldPos({x + dist, y - dist})};
}

} // namespace Entity
