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
    // The cell's node, or none if it has not been met or is at the other stage.
    JGridF* Find(int x, int y, Stage stage) const {
        const Slot& slot = slots[SlotOf(x, y)];
        return slot.Search == search && slot.Stage == stage ? slot.Node : nullptr;
    }
    // Adds the node at this stage, or moves it there.
    void Note(JGridF& node, Stage stage) {
        if (2 * (filled + 1) > slots.size()) Grow();
        Slot& slot = slots[SlotOf(node.x, node.y)];
        if (slot.Search != search) ++filled;
        slot = {node.x, node.y, search, stage, &node};
    }

private:
    struct Slot {
        int X = 0, Y = 0;
        uint32_t Search = 0;
        Stage Stage = Open;
        JGridF* Node = nullptr;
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

void ReturnNodes(std::vector<Shared<JGridF>>& nodes) {
    for (Shared<JGridF>& node : nodes)
        JGridPool::Push(std::move(node));
    nodes.clear();
}

} // namespace

Shared<JPath> JPath::Create() {
    return JPathPool::Pop();
}

void JPath::Init() {
    ReturnNodes(done);
    ReturnNodes(doing);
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
    RecordWorldPathes(*done.back());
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

Shared<JGridF> JPath::CreateGrid(int x, int y, const JGridF* parent) const {
    const int g = parent ? parent->g + CalcGFrom(parent->x, parent->y, x, y) : 0;
    const int h = CalcH(x, y);
    const Shared<JGridF> node = JGridPool::Pop();
    *node = {x, y, g, h, g + h, parent ? parent->x : x, parent ? parent->y : y};
    return node;
}

Shared<JGridF> JPath::TakeMostPromising() {
    Shared<JGridF>* best = &doing.front();
    for (Shared<JGridF>& node : doing)
        if (IsMorePromising(*node, **best)) best = &node;
    std::swap(*best, doing.back());
    const Shared<JGridF> taken = std::move(doing.back());
    doing.pop_back();
    return taken;
}

bool JPath::Travel(const Shared<JGridF>& node) {
    done.push_back(node);
    searched.Note(*node, NodeIndex::Done);
    if (node->x != endX || node->y != endY) {
        GetEnableGrid(*node);
        return false;
    }
    if (minH < node->h) PrependToResult({endX, endY});
    return true;
}

void JPath::GetEnableGrid(const JGridF& cur) {
    Surroundings around(*this, cur.x, cur.y);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = cur.x + dx, y = cur.y + dy;
            if (searched.Find(x, y, NodeIndex::Done) || !around.CanStep(dx, dy)) continue;
            JGridF* known = searched.Find(x, y, NodeIndex::Open);
            const int cost = cur.g + CalcGFrom(cur.x, cur.y, x, y);
            if (!known) {
                doing.push_back(CreateGrid(x, y, &cur));
                searched.Note(*doing.back(), NodeIndex::Open);
            } else if (cost <= known->g)
                *known = {x, y, cost, known->h, cost + known->h, cur.x, cur.y};
        }
    }
}

void JPath::RecordWorldPathes(const JGridF& last) {
    for (const JGridF* node = &last; node->x != startX || node->y != startY;
         node = searched.Find(node->parent_x, node->parent_y, NodeIndex::Done))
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
