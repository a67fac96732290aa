/*
 * Keeps every shown drawable in one shared list, updated by OnShow and OnHide, and wraps each
 * drawing in Render so that an exception is logged there and does not reach the caller.
 */
#include "engine/render/Drawable.h"

#include "base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Reflect.h"

COMPONENT(Drawable, Component, AS("Sort", Layer), Order, SortOffset, Masked)

namespace {

std::vector<Drawable*> shownDrawables;
uint64_t showCount = 0;

} // namespace

const std::vector<Drawable*>& Drawable::AllShown() {
    return shownDrawables;
}

void Drawable::Render(DrawList& list) {
    DrawList::State saved = list.CurrentState();
    try {
        if (const SpriteMask* mask = Masked ? SpriteMask::Covering(*this) : nullptr) mask->Apply(list);
        Draw(list);
    } catch (...) {
        Log::CaughtException("drawing " + Describe());
    }
    // Outside the try, so that the mask's clip and transform are undone after an exception too.
    list.Restore(saved);
}

float Drawable::SortY() const {
    return Position().Y + SortOffset;
}

void Drawable::OnShow() {
    listIndex = static_cast<int>(shownDrawables.size());
    showNumber = ++showCount;
    shownDrawables.push_back(this);
}

void Drawable::OnHide() {
    if (listIndex < 0) return;
    // The last entry fills the gap, which avoids shifting the others. When this is the last entry
    // it replaces itself, so its own index may be cleared only at the end.
    shownDrawables[listIndex] = shownDrawables.back();
    shownDrawables[listIndex]->listIndex = listIndex;
    shownDrawables.pop_back();
    listIndex = -1;
}
