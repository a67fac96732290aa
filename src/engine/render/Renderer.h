#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

class Drawable;
class SceneObject;
class Window;

// Turns the scene into a frame: sorts what is shown and has each drawable add its shapes. Only Draw needs a window.
class Renderer {
public:
    // What the main camera sees now. Good until the next call.
    const DrawList& BuildFrame();
    void Draw(Window& window);

private:
    struct Entry {
        int Layer, Order;
        float Depth;
        uint64_t ShowNumber;
        Drawable* Target;

        auto operator<=>(const Entry&) const = default;
    };

    void CollectInOrder();
    bool IsDrawnByHost(const Drawable& drawable) const;

    TextureCache textures;
    DrawList list{textures};
    std::vector<Entry> entries;
    std::vector<const SceneObject*> hosts;
};
