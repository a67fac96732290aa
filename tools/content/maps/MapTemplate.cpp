/*
 * Turns a finished terrain and its population into the XML text of one map template. A Writer
 * appends to a single string: first the markers and enemies, then the tile layers. Layer walks the
 * same diamond-shaped cells for each of them and asks a method which character belongs in a cell.
 * The detail and scenery methods draw from the caller's random generator, so the order of layers
 * and cells is part of the result.
 */
#include "content/maps/MapTemplate.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace {

// Layer also trims rows by the literal ".", so the two must change together.
constexpr char NoTile = '.';
// The surroundings reach further still, and fill the widest and the tallest window.
constexpr Vec2 SurroundingsMargin{3, 3}, LeastSurroundings{9.5f, 5.5f};
constexpr float TallSceneryChance = 0.62f, LowSceneryChance = 0.13f, DetailChance = 0.11f;
// Tall scenery covers this many cells above its own.
constexpr int TallSceneryCells = 2;
// It stands on every third row, which staggers it.
constexpr int TallSceneryRows = 3;

std::string Pair(Vec2 point) {
    return Format("{0} {1}", point.X, point.Y);
}

std::string SpawnPoints(std::string_view name, const std::vector<Vec2>& points) {
    std::string xml;
    for (Vec2 point : points)
        xml += Format("<object name=\"{0}\" pos=\"{1}\"><EnemyRegenPoint/></object>\n", name, Pair(point));
    return xml;
}

std::string Enemies(const Population& population) {
    std::string xml;
    for (const Placement& enemy : population.Enemies)
        xml += Format("<object name=\"{0}\" pos=\"{1}\"/>\n", enemy.Name, Pair(enemy.Position));
    // Without boss points the spawn points are written loose, and special points are left out.
    // With them, Root_Monster refers to its points by name: the ordinary and special ones are
    // wrapped in groups, while the boss points themselves bear the name "boss".
    if (population.BossPoints.empty()) return xml + SpawnPoints("point", population.SpawnPoints);

    return xml + "<Root_Monster EnemyPoints=\"#points\" SpecialEnemyPoints=\"#special\" BossEnemyPoints=\"#boss\"/>\n" +
           Format("<object name=\"points\">\n{0}</object>\n<object name=\"special\">\n{1}</object>\n{2}",
                  SpawnPoints("point", population.SpawnPoints), SpawnPoints("point", population.SpecialPoints),
                  SpawnPoints("boss", population.BossPoints));
}

class Writer {
public:
    Writer(const Terrain& terrain, const std::string& tileSet, RandomGenerator& random)
        : terrain(terrain), tiles("tiles/" + tileSet), random(random) {
        // A HalfSize of 6 by 4 asks for 9 by 7, and the least width raises that to a reach of 9.5
        // by 7.
        const Vec2 wanted = terrain.Plan.HalfSize + SurroundingsMargin;
        reach = {Max(wanted.X, LeastSurroundings.X), Max(wanted.Y, LeastSurroundings.Y)};
    }

    std::string Write(const Population& population) {
        xml = Format("<object base=\"Map/base\">\n<GameMap FillingTile_1=\"{0}/pit\"/>\n", tiles);
        WriteMarkers();
        Edit("enemies", Enemies(population));
        // Spawn points give up their first enemies when the hero is noticed, wherever on the map that is.
        if (!population.SpawnPoints.empty())
            xml += Format("<object name=\"trigger\"><RegenTrigger Radius=\"{0}\"/></object>\n", Terrain::Extent);
        Edit("ground_base", Layer("f=*/floor", &Writer::FloorAt));
        Edit("ground_detail", Layer("p=*/path d=*/detail", &Writer::DetailAt));
        Edit("level1_ground", Layer("b=*/block", &Writer::BlockAt));
        Edit("ground_digged_1", Layer("#=solid", &Writer::DugAt));
        Edit("no_visitable", Layer("#=solid", &Writer::OutsideAt));
        Edit("wall", Layer("#=solid", &Writer::WallAt));
        Add(R"(name="surroundings" order="-2")", Layer("#=*/outside", &Writer::OutsideAt));
        Add(R"(name="banks" order="-1")", Layer("#=*/bank", &Writer::BankAt));
        Add(R"(name="scenery" raised="true")", Layer("T=*/tall l=*/low", &Writer::SceneryAt));
        return xml + "</object>\n";
    }

private:
    void WriteMarkers() {
        // Each limit marker carries one coordinate and leaves the other at 0. A HalfSize of 6 by 4
        // gives x from -8.6 to 8.6 and y from -4.9 to 6.8, as the top margin is the larger.
        const Bounds corners = terrain.Plan.CameraCorners();
        const std::pair<const char*, Vec2> markers[] = {
            {"StartPos", terrain.Plan.Start}, {"PortalPos", terrain.Plan.Portal}, {"minX", {corners.Min.X, 0}},
            {"maxX", {corners.Max.X, 0}},     {"minY", {0, corners.Min.Y}},       {"maxY", {0, corners.Max.Y}}};
        for (const auto& [name, position] : markers)
            xml += Format("<edit target=\"{0}\" pos=\"{1}\"/>\n", name, Pair(position));
    }

    void Edit(std::string_view target, const std::string& body) {
        xml += Format("<edit target=\"{0}\">\n{1}</edit>\n", target, body);
    }

    void Add(std::string_view attributes, const std::string& body) {
        xml += Format("<tilemap {0}>\n{1}</tilemap>\n", attributes, body);
    }

    // A star in the legend stands for the tile set's folder.
    std::string Layer(std::string_view legend, char (Writer::*tileAt)(Vec2Int)) {
        // CellCenter puts a cell at x = (X - Y) / 2 and y = (X + Y + 1) / 4, so the reach bounds X
        // - Y by twice its width and X + Y by four times its height. A reach of 9.5 by 7 gives 19
        // and 28, and rows from 23 down to -23.
        const int halfWidth = int(reach.X * 2), halfHeight = int(reach.Y * 4), last = (halfWidth + halfHeight) / 2;
        std::string text = Replace(legend, "*", tiles) + "\n";
        for (int y = last; y >= -last; --y) {
            // The row's ends are the tighter of the two bounds. In row 23 of that example, left is
            // 4 and right is 5.
            const int left = Max(y - halfWidth, -y - halfHeight), right = Min(y + halfWidth, halfHeight - y);
            std::string row;
            for (int x = left; x <= right; ++x)
                row += (this->*tileAt)({x, y});
            // Empty cells at both ends are cut and the start moves along: "..ff.f." from column -3
            // is written from column -1 as "ff.f". Rows without a tile are left out, though their
            // cells were still asked and may have used random draws.
            const size_t first = row.find_first_not_of(NoTile);
            if (first != std::string::npos) text += Format("@{0},{1} {2}\n", left + int(first), y, Trim(row, "."));
        }
        return text;
    }

    char FloorAt(Vec2Int cell) { return terrain.IsInside(cell) ? 'f' : NoTile; }
    // Serves both the barred cells and the visible surroundings, so the two cover the same ground.
    char OutsideAt(Vec2Int cell) { return terrain.IsInside(cell) ? NoTile : '#'; }
    char BlockAt(Vec2Int cell) { return terrain.At(cell) == Ground::Block ? 'b' : NoTile; }

    // Dug ground bars the cell above it, which is also where a pit's picture shows the hole.
    char DugAt(Vec2Int cell) { return terrain.At(cell + Above) == Ground::Pit ? '#' : NoTile; }

    char DetailAt(Vec2Int cell) {
        if (terrain.At(cell) == Ground::Path) return 'p';
        // Only plain floor takes a random draw; the test before it stops blocks, pits and the
        // outside.
        return terrain.At(cell) == Ground::Floor && random.Value() < DetailChance ? 'd' : NoTile;
    }

    // Shots fly at the height of a body, so the wall stands one cell further off along the top.
    char WallAt(Vec2Int cell) {
        // Subtracting a step looks down the screen, so a cell just above the floor's upper edge
        // still finds floor and stays free of wall.
        for (Vec2Int step : {Vec2Int{}, {1, 0}, {0, 1}, Above})
            if (terrain.IsInside(cell - step)) return NoTile;
        return '#';
    }

    char BankAt(Vec2Int cell) {
        // The two neighbours looked at lie below the cell, to its left and right. A bank therefore
        // marks floor along the lower edges only.
        const bool isSheltered = terrain.IsInside(cell - Vec2Int{1, 0}) && terrain.IsInside(cell - Vec2Int{0, 1});
        return terrain.IsInside(cell) && !isSheltered ? '#' : NoTile;
    }

    char SceneryAt(Vec2Int cell) {
        // Returns before the draw, so cells on or just below the floor use up no random number.
        if (IsNearFloor(cell)) return NoTile;
        const float roll = random.Value();
        // One roll decides both kinds: below 0.13 is low scenery, above 0.38 is tall where there
        // is room, and between them the cell stays empty. The ranges must not overlap, or low
        // scenery would take from the tall.
        if (roll < LowSceneryChance) return 'l';
        // Cells with the same X + Y stand at one height on the screen. Negative sums work too,
        // since a multiple of three leaves 0 whatever its sign.
        const bool hasRoom = (cell.X + cell.Y) % TallSceneryRows == 0 && !WouldHideFloor(cell);
        return hasRoom && roll > 1 - TallSceneryChance ? 'T' : NoTile;
    }

    bool IsNearFloor(Vec2Int cell) const {
        // Adds the steps where WallAt subtracts them, and so finds floor above the cell, not below
        // it.
        for (Vec2Int step : {Vec2Int{}, {1, 0}, {0, 1}, Above})
            if (terrain.IsInside(cell + step)) return true;
        return false;
    }

    bool WouldHideFloor(Vec2Int cell) const {
        // Two steps along both axes lead straight up the screen: x stays the same and y grows by
        // 1.
        return terrain.IsInside(cell + Vec2Int{TallSceneryCells, TallSceneryCells});
    }

    const Terrain& terrain;
    const std::string tiles;
    // The caller's generator, already advanced by the layout and population, not a copy.
    RandomGenerator& random;
    Vec2 reach;
    std::string xml;
};

} // namespace

std::string WriteMapTemplate(const Terrain& terrain, const Population& population, const std::string& tileSet,
                             RandomGenerator& random) {
    return Writer(terrain, tileSet, random).Write(population);
}
