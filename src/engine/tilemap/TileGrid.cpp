/*
 * Keeps tiles in one vector, column by column, and fills it from text. `stored` is the block of
 * cells that the vector covers, and `used`, which lies within it, the block that has been filled.
 * Set grows both as needed, and ParseField ends with Fit, which cuts the vector back to `used`.
 */
#include "engine/tilemap/TileGrid.h"

#include "base/data/Record.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

// Cells kept free around a new tile, so that filling a map does not copy it at every row.
constexpr Vec2Int Slack{16, 16};

Vec2Int ParseCell(std::string text) {
    std::ranges::replace(text, ',', ' ');
    Vec2Int cell;
    FieldTypeOf<Vec2Int>.Parse(&cell, text);
    return cell;
}

void FillRow(TileGrid& grid, Vec2Int cell, const std::string& row, const std::map<char, Tile>& legend) {
    for (char letter : row) {
        const auto entry = legend.find(letter);
        if (entry == legend.end()) throw std::runtime_error(std::string("no tile is given for '") + letter + "'");
        grid.Set(cell, entry->second);
        ++cell.X;
    }
}

} // namespace

void CellRange::Include(Vec2Int cell) {
    if (IsEmpty()) Min = Max = cell;
    Min = {std::min(Min.X, cell.X), std::min(Min.Y, cell.Y)};
    Max = {std::max(Max.X, cell.X), std::max(Max.Y, cell.Y)};
}

void TileGrid::Set(Vec2Int cell, Tile tile) {
    // An empty tile outside `stored` equals what At gives there, so clearing does not grow the
    // grid.
    if (tile == At(cell)) return;
    if (!stored.Contains(cell)) MakeRoomFor(cell);
    tiles[IndexOf(cell)] = tile;
    used.Include(cell);
    reach = Union(reach, tile.Reach());
}

void TileGrid::MakeRoomFor(Vec2Int cell) {
    // IndexOf depends on `stored`, so the old tiles are read through a copy that still has the old
    // block. A first tile at (0, 0) makes the block (-16, -16) to (16, 16), which is 33 * 33 =
    // 1089 tiles.
    const TileGrid old = *this;
    stored.Include(cell - Slack);
    stored.Include(cell + Slack);
    tiles.assign(IndexOf(stored.Max) + 1, Tile());
    for (Vec2Int filled : old.FilledCells())
        tiles[IndexOf(filled)] = old.At(filled);
}

void TileGrid::Fit() {
    if (stored.Min == used.Min && stored.Max == used.Max) return;
    const TileGrid old = *this;
    stored = used;
    // A new vector, as assign would keep the old capacity.
    tiles = std::vector<Tile>(stored.IsEmpty() ? 0 : IndexOf(stored.Max) + 1);
    for (Vec2Int filled : old.FilledCells())
        tiles[IndexOf(filled)] = old.At(filled);
}

std::vector<Vec2Int> TileGrid::FilledCells() const {
    std::vector<Vec2Int> cells;
    for (int x = used.Min.X; x <= used.Max.X; ++x)
        for (int y = used.Min.Y; y <= used.Max.Y; ++y)
            if (At({x, y})) cells.push_back({x, y});
    return cells;
}

void ParseField(TileGrid& grid, std::string_view text) {
    grid = {};
    std::map<char, Tile> legend{{'.', Tile()}};
    Vec2Int rowStart;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        // A letter needs its tile before the first row that uses it. In a word of one letter
        // word[1] is the terminating zero, so it is read as a row.
        if (word[0] == '@') {
            rowStart = ParseCell(word.substr(1));
        } else if (word[1] == '=') {
            legend[word[0]] = Tile::Load(word.substr(2));
        } else {
            FillRow(grid, rowStart, word, legend);
            --rowStart.Y;
        }
    }
    grid.Fit();
}
