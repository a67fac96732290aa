#pragma once

#include "engine/tilemap/Tile.h"

// A block of cells, both ends included. It starts out empty.
struct CellRange {
    Vec2Int Min{0, 0}, Max{-1, -1};

    bool IsEmpty() const { return Max.X < Min.X; }
    bool Contains(Vec2Int cell) const {
        return cell.X >= Min.X && cell.X <= Max.X && cell.Y >= Min.Y && cell.Y <= Max.Y;
    }
    void Include(Vec2Int cell);
};

// Tiles by cell, negative ones included. It grows as it is written to.
class TileGrid {
public:
    Tile At(Vec2Int cell) const { return stored.Contains(cell) ? tiles[IndexOf(cell)] : Tile(); }
    void Set(Vec2Int cell, Tile tile);
    // Gives back the room kept around the cells for more to come: every copy of a map holds only its own cells.
    void Fit();
    // In order of x, then y.
    std::vector<Vec2Int> FilledCells() const;
    // Holds every cell that has ever been filled.
    const CellRange& Used() const { return used; }
    // The area around a cell's centre that any tile's picture may cover.
    const Bounds& Reach() const { return reach; }

private:
    size_t IndexOf(Vec2Int cell) const {
        return static_cast<size_t>((cell.X - stored.Min.X) * (stored.Max.Y - stored.Min.Y + 1) + cell.Y - stored.Min.Y);
    }
    void MakeRoomFor(Vec2Int cell);

    std::vector<Tile> tiles;
    CellRange stored, used;
    Bounds reach;
};

// Reads words parted by blanks or line breaks (docs/physics.md): "g=tiles/grass" gives a letter its tile, "@-4,6" is
// the cell at which the next row begins, and anything else is a row, with '.' for no tile. Rows go down in y.
void ParseField(TileGrid& grid, std::string_view text);
