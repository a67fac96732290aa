/*
 * Wraps pictures owned elsewhere in small handles and answers questions of size, pivot and area in
 * a form that suits a world with y up. Load and Recolored get their pictures from the ArtLibrary,
 * while White has one of its own. An atlas is only a folder name, kept if the folder holds
 * pictures, and it looks its sprites up on each call.
 */
#include "engine/render/Sprite.h"

#include "base/text/Format.h"
#include "engine/render/art/ArtLibrary.h"
#include "engine/render/art/Picture.h"

Sprite Sprite::Load(std::string_view path) {
    return Sprite(ArtLibrary::Main().Find(path));
}

Sprite Sprite::White() {
    // One static picture serves all white sprites, so they compare equal. The rectangle reaches 4
    // beyond each side of the view, so that no softened edge falls inside the picture.
    static const Picture white{.Path = "white",
                               .Size = {4, 4},
                               .ViewSize = {4, 4},
                               .PivotPoint = {2, 2},
                               .Shapes = R"(<rect x="-4" y="-4" width="12" height="12" fill="#fff"/>)"};
    return Sprite(&white);
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return picture ? picture->Path : none;
}

std::string Sprite::Name() const {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    return Path().substr(Path().rfind('/') + 1);
}

Vec2 Sprite::Size() const {
    return picture ? picture->Size : Vec2{0, 0};
}

Vec2 Sprite::Pivot() const {
    if (!picture) return {0.5f, 0.5f};
    // Art has y down, so the vertical part is turned over. In a view of 100 by 200 from (0, 0), a
    // pivot point at (50, 200) becomes (0.5, 0), the middle of the bottom edge.
    return {(picture->PivotPoint.X - picture->ViewOrigin.X) / picture->ViewSize.X,
            1 - (picture->PivotPoint.Y - picture->ViewOrigin.Y) / picture->ViewSize.Y};
}

SliceBorder Sprite::Border() const {
    return picture ? picture->Border : SliceBorder{};
}

Bounds Sprite::Area(float pixelsPerUnit) const {
    // At 100 pixels to a unit, a picture of 200 by 100 with pivot (0.5, 0) covers (-1, 0) to (1,
    // 1).
    Vec2 size = Size() / pixelsPerUnit, corner = -Pivot() * size;
    return {corner, corner + size};
}

Sprite Sprite::Recolored(std::string_view swaps) const {
    return picture ? Sprite(&ArtLibrary::Main().Recolored(*picture, swaps)) : *this;
}

SpriteAtlas SpriteAtlas::Load(std::string_view folder) {
    SpriteAtlas atlas;
    if (!ArtLibrary::Main().PathsIn(folder).empty()) atlas.folder = folder;
    return atlas;
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    return *this ? Sprite::Load(folder + '/' + std::string(name)) : Sprite();
}

std::vector<Sprite> SpriteAtlas::Sprites() const {
    std::vector<Sprite> sprites;
    if (*this)
        for (const std::string& path : ArtLibrary::Main().PathsIn(folder))
            sprites.push_back(Sprite::Load(path));
    return sprites;
}

void ParseField(Sprite& sprite, std::string_view text) {
    std::string_view path = text.substr(0, text.find(' '));
    // The white square does not come from the ArtLibrary, so its path is recognised here.
    sprite = path == Sprite::White().Path() ? Sprite::White() : Sprite::Load(path);
    if (!sprite && !text.empty()) Fail("there is no picture {0}", path);
    // In "ui/coin #5fc8ff=#ff7a3c" the path ends at the first blank, and the remainder, with that
    // blank, goes on as the swaps.
    if (path != text) sprite = sprite.Recolored(text.substr(path.size()));
}

void ParseField(SpriteAtlas& atlas, std::string_view folder) {
    atlas = SpriteAtlas::Load(folder);
    if (!atlas && !folder.empty()) Fail("there are no pictures in {0}", folder);
}
