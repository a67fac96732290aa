/*
 * Fits root screen canvases to the main camera's view and draws each canvas with the widgets below
 * it. Shown canvases register in a shared list, which the Layout system walks to fit them before
 * the layouts are updated. Draw goes down the tree, handing fades, shading, press scaling and
 * clipping to the children, and leaves out nested canvases that have a layer of their own.
 * FrontToBack orders the same list by layer, order and SortY.
 */
#include "engine/widgets/Canvas.h"

#include "base/StaticReset.h"
#include "engine/frame/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ClipRect.h"
#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/layout/LayoutElement.h"

#include <algorithm>
#include <cmath>
#include <tuple>

COMPONENT(Canvas, Drawable, Mode, ReferenceSize, match)

namespace {

// Badges and glows stick out of an item; it is skipped only when this far outside a scroll view.
constexpr Vec2 CullMargin{64, 64};

// In the order in which they were shown, which decides between canvases that sort equal.
std::vector<Ref<Canvas>> shownCanvases;

// What an object inherits from those above it while they are drawn.
struct Inherited {
    Affine Press;
    Shading Shade;
    // -1 outside any clip. The clipping object sets 0, its children get 1 and their children 2,
    // the level at which culling begins: in a scroll view the content is 1 and its items 2.
    int DepthInClip = -1;
};

Affine ScaledAbout(Vec2 center, float scale) {
    // The offset keeps the centre in place: at scale 0.9 about 100 it is 10, so 100 stays at 90 +
    // 10 = 100 while 200 moves to 190.
    return {{scale, 0}, {0, scale}, center * (1 - scale)};
}

// Applies the object's group and control to it and to what lies below. False when none of that can be seen.
bool ApplyLook(SceneObject& object, DrawList& list, Inherited& inherited) {
    for (Component* component : object.Components()) {
        if (!component->IsShown()) continue;
        if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
            if (group->Alpha <= 0) return false;
            list.Fade(std::min(group->Alpha, 1.f));
        } else if (const auto* control = dynamic_cast<Selectable*>(component)) {
            const Shading own = control->CurrentShading();
            inherited.Shade = {inherited.Shade.Tint * own.Tint, inherited.Shade.Grey || own.Grey};
            // WorldBounds knows nothing of the presses above, so the object's own scaling is
            // applied first and the inherited one after it.
            if (const float scale = control->CurrentScale(); scale != 1)
                inherited.Press = inherited.Press * ScaledAbout(object.Rect().WorldBounds().Center(), scale);
        }
    }
    return true;
}

void DrawComponents(SceneObject& object, DrawList& list, Inherited& inherited) {
    for (Component* component : object.Components()) {
        if (!component->IsShown()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            list.SetTransform(inherited.Press * object.WorldTransform());
            graphic->Draw(list, graphic->KeepsColor ? Shading{} : inherited.Shade);
        } else if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            // A Canvas is passed over here because Draw has already begun from its object;
            // rendering it again would recurse without end.
            if (drawable->Layer == SortingLayer::Auto && !drawable->DrawsDescendants()) drawable->Render(list);
        }
    }
    // Clipping starts after the object's own components are drawn, so it cuts only what lies
    // below.
    if (const auto* clip = object.ComponentPointer<ClipRect>(); clip && clip->IsShown()) {
        list.SetTransform(inherited.Press * object.WorldTransform());
        list.Clip(object.Rect().LocalBounds());
        inherited.DepthInClip = 0;
    }
}

bool IsScrolledAway(SceneObject& object, DrawList& list, const Inherited& inherited) {
    // Skipping an object drops its whole subtree, children that stick out further included.
    if (inherited.DepthInClip < 2 || !object.HasRect()) return false;
    const Bounds bounds = object.Rect().LocalBounds();
    list.SetTransform(object.WorldTransform());
    return !list.IsVisible({bounds.Min - CullMargin, bounds.Max + CullMargin});
}

// `inherited` is a copy, so what one object adds reaches its children and not its siblings.
// Restore does the same for the fades and clips kept by the list.
void DrawTree(SceneObject& object, DrawList& list, Inherited inherited) {
    const DrawList::State outer = list.CurrentState();
    if (!IsScrolledAway(object, list, inherited) && ApplyLook(object, list, inherited)) {
        DrawComponents(object, list, inherited);
        if (inherited.DepthInClip >= 0) ++inherited.DepthInClip;
        for (SceneObject* child : object.ChildPointers()) {
            if (!child->IsActive()) continue;
            const Canvas* nested = child->ComponentPointer<Canvas>();
            if (!nested || nested->Layer == SortingLayer::Auto) DrawTree(*child, list, inherited);
        }
    }
    list.Restore(outer);
}

void FitAndLayOut() {
    // Canvases come first, as layouts that fill them depend on their new size.
    Canvas::FitAllToScreen();
    LayoutElement::UpdateAll();
}

} // namespace

STATIC_RESET(shownCanvases.clear())
FRAME_SYSTEM(Layout, FitAndLayOut)

Ref<Canvas> Canvas::SortAlone(SceneObject& object, int order, SortingLayer layer) {
    Ref<Canvas> canvas = object.GetComponent<Canvas>();
    if (!canvas) canvas = object.AddComponent<Canvas>();
    canvas->Layer = layer;
    canvas->Order = order;
    return canvas;
}

Ref<Canvas> Canvas::CreateOverlay(std::string name, int order) {
    return SortAlone(*SceneObject::Create(std::move(name)), order, SortingLayer::Overlay);
}

Ref<Canvas> Canvas::RootOf(SceneObject& object) {
    // The walk goes on to the top and each canvas found replaces the last, which leaves the
    // outermost. Without any, the result is null.
    Canvas* outermost = nullptr;
    for (SceneObject* above = &object; above; above = above->ParentPointer())
        if (Canvas* canvas = above->ComponentPointer<Canvas>()) outermost = canvas;
    return outermost;
}

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : shownCanvases)
        if (canvas && canvas->SortsAlone()) canvases.push_back(canvas.Get());
    const auto depth = [](const Canvas* canvas) {
        const SortingLayer layer = canvas->Layer == SortingLayer::Auto ? SortingLayer::Default : canvas->Layer;
        return std::tuple(layer, canvas->Order, -canvas->SortY());
    };
    // Sorting back to front and then reversing puts the later shown of two equal canvases in
    // front. A stable descending sort would put the earlier one there.
    std::stable_sort(canvases.begin(), canvases.end(), [&](Canvas* a, Canvas* b) { return depth(a) < depth(b); });
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

void Canvas::FitAllToScreen() {
    // An index stays usable should the list grow while a canvas is being fitted.
    for (size_t i = 0; i < shownCanvases.size(); ++i)
        if (Canvas* canvas = shownCanvases[i].Get()) canvas->FitToScreen();
}

float Canvas::Match() const {
    const Vec2 screen = Screen::Size();
    // Compares the aspect ratios without dividing. A 2560 x 1080 screen is wider than 1280 x 720,
    // so the height is matched: the scale is 1.5 and the canvas about 1707 x 720 units.
    return match.value_or(screen.X * ReferenceSize.Y > screen.Y * ReferenceSize.X ? 1 : 0);
}

void Canvas::SetMatch(float value) {
    // An unset match differs from any value, so the first call pins it even if it equals the
    // automatic one.
    if (match == value) return;
    match = value;
    // An inactive canvas is fitted when it is next shown.
    if (Object().IsActive()) FitToScreen();
}

float Canvas::ScaleFactor() const {
    const Vec2 screen = Screen::Size();
    return std::lerp(screen.X / ReferenceSize.X, screen.Y / ReferenceSize.Y, Match());
}

bool Canvas::IsRoot() const {
    return RootOf(Object()).Get() == this;
}

void Canvas::Draw(DrawList& list) {
    const DrawList::State outer = list.CurrentState();
    // DrawTree begins at this object and so misses the groups above it. Their fade has to be
    // brought in here, or a canvas drawn by itself would ignore a faded parent.
    list.Fade(CanvasGroup::AlphaOf(Object().ParentPointer()));
    DrawTree(Object(), list, {});
    list.Restore(outer);
}

// Where layer and order are equal, a canvas lies in front of the one that holds it.
float Canvas::SortY() const {
    if (Mode == CanvasMode::World) return Drawable::SortY();
    float depth = 0;
    for (const SceneObject* above = Object().ParentPointer(); above; above = above->ParentPointer())
        ++depth;
    // Lower values lie further in front, so each level of nesting moves a canvas forward.
    return -depth;
}

void Canvas::OnCreate() {
    FitToScreen();
}

void Canvas::OnShow() {
    Drawable::OnShow();
    shownCanvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnHide() {
    Drawable::OnHide();
    std::erase(shownCanvases, Ref<Canvas>(this));
}

void Canvas::FitToScreen() {
    // A nested canvas is sized within its parent, and a world canvas keeps its place.
    if (Mode != CanvasMode::Screen || !IsRoot()) return;
    const View view = Camera::MainView();
    const float factor = ScaleFactor();
    // The factor is in pixels per canvas unit; dividing by the view's scale turns it into world
    // units. The checks below write only what has changed, as this runs again on each layout
    // update.
    const Vec3 scale = Vec3::All(factor / view.Scale());
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
    if (Position().XY() != view.Center) SetPosition(view.Center);
    if (const Vec2 size = Screen::Size() / factor; Rect().Size() != size) Rect().SetSize(size);
}
