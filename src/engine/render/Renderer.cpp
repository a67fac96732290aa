/*
 * Gathers the shown drawables, leaves out those that a host such as a canvas draws itself, and
 * renders the sorted rest into one draw list. The hosts must be collected and sorted before the
 * entries, because IsDrawnByHost searches them by bisection.
 */
#include "engine/render/Renderer.h"

#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

#include <algorithm>
#include <cmath>

const DrawList& Renderer::BuildFrame() {
    CollectInOrder();
    list.Begin(Camera::MainView());
    for (const Entry& entry : entries)
        entry.Target->Render(list);
    return list;
}

void Renderer::Draw(Window& window) {
    Ref<Camera> camera = Camera::Main();
    window.Draw(BuildFrame(), textures, camera ? camera->Background : Camera::DefaultBackground);
}

void Renderer::CollectInOrder() {
    hosts.clear();
    for (const Drawable* drawable : Drawable::AllShown())
        if (drawable->DrawsDescendants()) hosts.push_back(&drawable->Object());
    std::ranges::sort(hosts);

    entries.clear();
    for (Drawable* drawable : Drawable::AllShown()) {
        if (IsDrawnByHost(*drawable)) continue;
        float y = drawable->SortY();
        // Entries compare field by field in the order of their declaration. Negating y puts 3
        // before 1, so the higher object is drawn first. A NaN would break the ordering that the
        // sort needs, so it counts as 0.
        entries.push_back({static_cast<int>(drawable->EffectiveLayer()), drawable->Order, std::isnan(y) ? 0 : -y,
                           drawable->showNumber, drawable});
    }
    std::sort(entries.begin(), entries.end());
}

bool Renderer::IsDrawnByHost(const Drawable& drawable) const {
    if (drawable.Layer != SortingLayer::Auto) return false;
    const SceneObject* object = &drawable.Object();
    // A host starts from its parent, or it would find itself and never be drawn.
    if (drawable.DrawsDescendants()) object = object->ParentPointer();
    for (; object; object = object->ParentPointer())
        if (std::ranges::binary_search(hosts, object)) return true;
    return false;
}
