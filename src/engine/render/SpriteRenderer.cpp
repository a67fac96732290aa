/*
 * Draws a sprite about its object's origin, either at its natural size or sliced to Size, and
 * gives templates a size attribute for the sliced form.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"

namespace {

bool SetSpriteAttribute(SceneObject& object, std::string_view name, std::string_view value) {
    if (name != "size") return false;
    // Relies on the sprite element having created its SpriteRenderer before attributes are set.
    SpriteRenderer& renderer = *object.GetComponent<SpriteRenderer>();
    FieldTypeOf<Vec2>.Parse(&renderer.Size, value);
    // Size has no effect unless the sprite is sliced.
    renderer.Sliced = true;
    return true;
}

} // namespace

COMPONENT(SpriteRenderer, Drawable, Sprite, Color, FlipX, FlipY, Additive, Flash, Sliced, Size)
ELEMENT(sprite, .Components = {"SpriteRenderer"}, .SetAttribute = SetSpriteAttribute)

Bounds SpriteRenderer::LocalBounds() const {
    if (!Sliced) return Sprite.Area();
    Vec2 corner = -Sprite.Pivot() * Size;
    return {corner, corner + Size};
}

void SpriteRenderer::Draw(DrawList& list) {
    Bounds area = LocalBounds();
    Vec2 flip(FlipX ? -1 : 1, FlipY ? -1 : 1);
    // Mirrors about the pivot: with FlipX, -1 to 2 becomes 1 to -2. Min then lies to the right of
    // Max, and the corners are passed on in that order.
    area = {area.Min * flip, area.Max * flip};
    Paint paint{Color, Additive, Flash};

    list.SetTransform(Object().WorldTransform());
    if (Sliced)
        list.AddSliced(Sprite, area, 1 / PixelsPerUnit, paint);
    else
        list.AddSprite(Sprite, area, paint);
}
