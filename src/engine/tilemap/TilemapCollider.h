#pragma once

#include "engine/physics/Collider.h"

class Tilemap;

// All the tiles of the tile map on its object as one collider, which follows edits. Bodies slide along it without
// catching on the seams between cells, and one that finds itself inside can walk out.
class TilemapCollider : public Collider {
public:
    Shape WorldShape() const override;
    bool Overlaps(const Shape& shape) const override;
    std::optional<Impact> Intercept(const Sweep& sweep) const override;

    bool IsTerrain() const override { return true; }
    std::span<const Outline> Outlines() const override;
    uint32_t OutlineVersion() const override;

private:
    const Tilemap& Map() const;

    mutable Ref<Tilemap> map;
    mutable std::vector<Outline> outlines;
    mutable std::optional<uint32_t> tracedVersion;
};
