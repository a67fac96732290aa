#pragma once

#include "engine/render/Drawable.h"
#include "engine/tilemap/TileGrid.h"

// One layer of an isometric map. A cell is a diamond 1 wide and 0.5 high; x runs up to the right and y up to the left.
// Switching the component off only stops the drawing: the tiles can still be asked for, and still collide.
class Tilemap : public Drawable {
public:
    // Raised tiles sort by their own y among the actors. Flat ones are drawn all at once, on the Background layer
    // unless another is set.
    bool Raised = false;

    // From grid coordinates, in which a cell is a unit square, to the world.
    Affine GridToWorld() const;
    Vec2Int WorldToCell(Vec3 position) const;
    // The cell's bottom corner.
    Vec3 CellToWorld(Vec2Int cell) const;
    Vec3 CellCenter(Vec2Int cell) const;
    // The cells within CellBounds that may reach into an area of the world.
    CellRange CellsCovering(const Bounds& area) const;

    Tile GetTile(Vec2Int cell) const { return cells.At(cell); }
    bool HasTile(Vec2Int cell) const { return static_cast<bool>(cells.At(cell)); }
    // An empty tile clears the cell.
    void SetTile(Vec2Int cell, Tile tile);
    void ClearAllTiles();
    // Holds every tile. Clearing a cell does not shrink it.
    const CellRange& CellBounds() const { return cells.Used(); }
    // In order of x, then y.
    std::vector<Vec2Int> FilledCells() const { return cells.FilledCells(); }
    // Changes with every edit.
    uint32_t Version() const { return version; }

    void Draw(DrawList& list) override;
    // A row is the cells that stand side by side on the screen: those with x + y equal to its number.
    void DrawRows(DrawList& list, int first, int last) const;

private:
    friend Reflect<Tilemap>;

    void OnCreate() override;
    void OnStart() override { UpdateRows(); }
    void OnLateUpdate() override { UpdateRows(); }
    void UpdateRows();

    TileGrid cells;
    uint32_t version = 0;
    std::vector<Ref<class TileRow>> rows;
};
