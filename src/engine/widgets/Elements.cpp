// The widgets' tags in templates (docs/ui.md): their short attributes, and where one goes when nothing is said.
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ClipRect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayout.h"

#include <stdexcept>

namespace {

// The bar is 8 thick and the content leaves 12 for it, a gap of 4.
constexpr float BarThickness = 8, BarRoom = 12;

// Needs a LayoutElement on the object, which each kind declared at the end of the file brings.
LayoutElement& ElementOf(SceneObject& object) {
    return *object.ComponentPointer<LayoutElement>();
}

// Wanted may be a base class: for Graphic and Image, a graphic of another kind that is already
// there is kept and no Image is added.
template <class Wanted, class Made = Wanted>
Wanted& Ensure(SceneObject& object) {
    if (Wanted* present = object.ComponentPointer<Wanted>()) return *present;
    return *object.AddComponent<Made>();
}

void SetLayout(SceneObject& object, std::string_view kind) {
    // The row, column and grid elements bring their layout with them, so a `layout` attribute on
    // one of those ends here.
    if (object.ComponentPointer<LayoutGroup>()) throw std::runtime_error("it already has a layout");
    if (kind == "row")
        object.AddComponent<RowLayout>();
    else if (kind == "column")
        object.AddComponent<ColumnLayout>();
    else if (kind == "grid")
        object.AddComponent<GridLayout>();
    else
        throw std::runtime_error("a layout is row, column or grid");
}

float ParseSize(std::string_view text) {
    if (text == "auto") return LayoutElement::FromContent;
    return text == "fill" ? LayoutElement::FromParent : ParseFloat(text);
}

// Notes what the placing attributes mean for layout. Returns true only for what the rectangle itself cannot read.
bool NotePlacement(LayoutElement& element, std::string_view name, std::string_view value) {
    // `fill` takes the element out of its parent's layout, while `fillx` and `filly` leave it in
    // and only set a preferred size.
    if (name == "fill" || name == "anchor" || name == "anchors") element.SetFloats(true);
    if (name == "fill" || name == "fillx") element.SetPreferredWidth(LayoutElement::FromParent);
    if (name == "fill" || name == "filly") element.SetPreferredHeight(LayoutElement::FromParent);
    if (name != "size" && name != "width" && name != "height") return false;

    const std::vector<std::string> words = SplitNonEmpty(value, ' ');
    // A single word is both front and back, so "200" means 200 x 200. "fill 40" takes its width
    // from the parent and is 40 high.
    if (words.empty() || words.size() > 2) throw std::runtime_error("a size is one or two values");
    const float first = ParseSize(words.front()), last = ParseSize(words.back());
    if (name != "height") element.SetPreferredWidth(first);
    if (name != "width") element.SetPreferredHeight(last);
    // FromContent and FromParent are negative. Such words are no numbers that a rectangle could
    // take, so the attribute counts as handled; plain numbers are noted here and still left to the
    // rectangle.
    return first < 0 || last < 0;
}

// Some attributes bring the component that they belong to.
bool SetWidgetAttribute(SceneObject& object, std::string_view name, std::string_view value) {
    // These bring the component but do not set the value. The call ends in NotePlacement, which
    // returns false for them, so the attribute is still open to be read elsewhere.
    if (name == "sprite" || name == "color") Ensure<Graphic, Image>(object);
    if (name == "alpha") Ensure<CanvasGroup>(object);
    if (name == "onclick") Ensure<Button>(object);

    if (name == "blocks")
        Ensure<Graphic, Image>(object).BlocksPointer = ParseBool(value);
    else if (name == "clip")
        Ensure<ClipRect>(object).SetEnabled(ParseBool(value));
    else if (name == "layout")
        SetLayout(object, value);
    else
        return NotePlacement(ElementOf(object), name, value);
    return true;
}

bool SetCanvasAttribute(SceneObject& object, std::string_view name, std::string_view value) {
    if (name != "layer") return SetWidgetAttribute(object, name, value);
    object.GetComponent<Canvas>()->Layer = ParseEnum<SortingLayer>(value);
    return true;
}

bool SetScrollAttribute(SceneObject& object, std::string_view name, std::string_view value) {
    ScrollView& scroll = *object.GetComponent<ScrollView>();
    if (name == "bar") {
        // The enabled flag only carries the choice until PlaceBar turns it into the active state
        // of the bar's object.
        object.Find("ScrollBar")->GetComponent<ScrollBar>()->SetEnabled(ParseBool(value));
    } else if (name == "direction") {
        if (value != "vertical" && value != "horizontal" && value != "both")
            throw std::runtime_error("a direction is vertical, horizontal or both");
        // Each axis is ruled out by the other's name, so "both" leaves the two of them on.
        scroll.Horizontal = value != "vertical";
        scroll.Vertical = value != "horizontal";
    } else {
        return SetWidgetAttribute(object, name, value);
    }
    return true;
}

// A rectangle while it is being placed, one axis at a time.
struct Spot {
    explicit Spot(const RectTransform& rect)
        : AnchorMin(rect.AnchorMin()), AnchorMax(rect.AnchorMax()), Pivot(rect.Pivot()),
          Position(rect.AnchoredPosition()), Size(rect.SizeDelta()) {}

    // Size is relative to the parent's, and Position is that of the pivot. Margins of 10 and 30
    // with a pivot of 0.5 give a size of -40 and a position of 10 - 20 = -10: in a parent 200
    // wide, the element spans 10 to 170.
    void Stretch(float Vec2::* axis, float lowMargin, float highMargin) {
        AnchorMin.*axis = 0;
        AnchorMax.*axis = 1;
        Size.*axis = -lowMargin - highMargin;
        Position.*axis = lowMargin + Size.*axis * Pivot.*axis;
    }
    // The pivot moves with the anchors, so at 0 or 1 the element's edge meets the parent's.
    void Pin(float Vec2::* axis, float anchor) { AnchorMin.*axis = AnchorMax.*axis = Pivot.*axis = anchor; }
    bool IsStretched(float Vec2::* axis) const { return AnchorMin.*axis != AnchorMax.*axis; }
    void ApplyTo(RectTransform& rect) const { rect.Set(AnchorMin, AnchorMax, Pivot, Position, Size); }

    Vec2 AnchorMin, AnchorMax, Pivot, Position, Size;
};

void SizeFromContent(LayoutElement& element, float Vec2::* axis) {
    // Sizes given in numbers stay as they are; only a wish to fill the parent is replaced.
    if (element.Preferred().*axis != LayoutElement::FromParent) return;
    if (axis == &Vec2::X)
        element.SetPreferredWidth(LayoutElement::FromContent);
    else
        element.SetPreferredHeight(LayoutElement::FromContent);
}

// Outside a layout, an axis without a size fills the parent, unless the element is placed along it: then it fits
// its content.
void PlaceFreely(LayoutElement& element, Spot& spot, Insets padding) {
    const Vec2 low(padding.Left, padding.Bottom), high(padding.Right, padding.Top), center(0.5f, 0.5f);
    // An anchor of (0.5, 0.5) counts as a placement only on an element that floats. On others it
    // is taken as no placement, and the axis may still fill the parent.
    const bool isPinnedToCenter = element.Floats() && spot.AnchorMin == center;
    for (float Vec2::* axis : {&Vec2::X, &Vec2::Y}) {
        if (spot.IsStretched(axis)) continue;
        const bool isPlaced = isPinnedToCenter || spot.AnchorMin.*axis != 0.5f || spot.Position.*axis != 0;
        // A placed axis keeps its position. An unplaced one that fills is stretched between the
        // paddings, and one with a size of its own is centred between them: 20 on the left and 0
        // on the right shift it by 10.
        if (isPlaced)
            SizeFromContent(element, axis);
        else if (element.Preferred().*axis == LayoutElement::FromParent)
            spot.Stretch(axis, low.*axis, high.*axis);
        else if (!element.Floats())
            spot.Position.*axis = (low.*axis - high.*axis) / 2;
    }
}

// It starts at the top left, is as long as it needs along the scrolling, and fills the view across it.
void PlaceAsContent(LayoutElement& element, Spot& spot, const ScrollView& scroll) {
    // Reads the active state that PlaceBar sets, so the bar has to be placed before the content.
    const float barRoom = scroll.Bar && scroll.Bar->Object().IsActiveSelf() ? BarRoom : 0;
    if (scroll.Horizontal) {
        spot.Pin(&Vec2::X, 0);
        SizeFromContent(element, &Vec2::X);
    } else if (element.Preferred().X == LayoutElement::FromParent) {
        // Scrolling only vertically, the content leaves room at the right, where PlaceBar puts a
        // vertical bar. The horizontal case below leaves it at the bottom.
        spot.Stretch(&Vec2::X, 0, barRoom);
    }
    if (scroll.Vertical) {
        spot.Pin(&Vec2::Y, 1);
        SizeFromContent(element, &Vec2::Y);
    } else if (element.Preferred().Y == LayoutElement::FromParent) {
        spot.Stretch(&Vec2::Y, barRoom, 0);
    }
}

void FinishWidget(SceneObject& object) {
    // An object that handles clicks or drags has to receive the pointer, so its graphic blocks it
    // whatever `blocks` said. Without a handler the attribute's value stands.
    if (auto* graphic = object.ComponentPointer<Graphic>())
        graphic->BlocksPointer |= object.ComponentPointer<PointerHandler>() || object.ComponentPointer<DragHandler>();

    LayoutElement& element = ElementOf(object);
    const SceneObject* parent = object.ParentPointer();
    const auto* scroll = parent ? parent->ComponentPointer<ScrollView>() : nullptr;
    const auto* outer = parent ? parent->ComponentPointer<LayoutElement>() : nullptr;
    Spot spot(object.Rect());
    element.AcceptRect();
    // Content is set by FinishScroll, so a scroll view has to be finished before its children for
    // this to match. A child that does not float in a parent with a LayoutGroup takes neither
    // branch: its place is left to that layout.
    if (scroll && scroll->Content().Get() == &object)
        PlaceAsContent(element, spot, *scroll);
    else if (element.Floats() || !parent || !parent->ComponentPointer<LayoutGroup>())
        PlaceFreely(element, spot, outer ? outer->Padding() : Insets());
    spot.ApplyTo(object.Rect());
    element.AcceptRect();
}

void FinishCanvas(SceneObject& object) {
    Canvas& canvas = *object.GetComponent<Canvas>();
    // A nested canvas with neither layer nor order stays on Auto and is drawn as part of the outer
    // one. An order other than 0 would have no effect there, so it brings the UI layer with it.
    if (canvas.Layer == SortingLayer::Auto && (canvas.IsRoot() || canvas.Order != 0)) canvas.Layer = SortingLayer::UI;
    if (!canvas.IsRoot()) FinishWidget(object);
}

void PlaceBar(ScrollBar& bar, bool vertical) {
    float Vec2::*along = vertical ? &Vec2::Y : &Vec2::X, Vec2::*across = vertical ? &Vec2::X : &Vec2::Y;
    Spot spot(bar.Rect());
    spot.Stretch(along, 0, 0);
    // A vertical bar sits at the right edge and a horizontal one at the bottom. A view that
    // scrolls both ways gets a vertical bar, as the caller passes scroll.Vertical.
    spot.Pin(across, vertical ? 1 : 0);
    spot.Size.*across = BarThickness;
    spot.ApplyTo(bar.Rect());
    bar.Vertical = vertical;
    // The flag must be read before it is set again: with `bar` false the object becomes inactive,
    // while the component itself ends up enabled in either case.
    bar.Object().SetActive(bar.IsEnabled());
    bar.SetEnabled(true);
}

// The content is the first child that does not float.
void FinishScroll(SceneObject& object) {
    FinishWidget(object);
    ScrollView& scroll = *object.GetComponent<ScrollView>();
    // The bar comes before the content is chosen, and each child's attributes must have been read
    // by now, since they decide whether it floats.
    if (scroll.Bar) PlaceBar(*scroll.Bar, scroll.Vertical);
    for (SceneObject* child : object.ChildPointers()) {
        const auto* element = child->ComponentPointer<LayoutElement>();
        // Once content is set, later children are passed over, as is content that was there
        // before.
        if (!scroll.Content() && element && !element->Floats()) scroll.SetContent(child);
    }
    if (!scroll.Content()) throw std::runtime_error("a scroll view needs a child without anchor or fill to scroll");
}

ElementKind Widget(std::vector<std::string_view> components) {
    // LayoutElement is added to each kind made here because SetWidgetAttribute and FinishWidget
    // use it unchecked. The names are views, so they must outlive the kind, as string literals do.
    components.insert(components.begin(), "LayoutElement");
    return {true, std::move(components), SetWidgetAttribute, FinishWidget};
}

} // namespace

// Kinds that list an Image have a graphic from the start, so `sprite`, `color` and `blocks` act on
// that one. A panel has none until one of these attributes adds it.
ELEMENT(panel, Widget({}))
ELEMENT(row, Widget({"RowLayout"}))
ELEMENT(column, Widget({"ColumnLayout"}))
ELEMENT(grid, Widget({"GridLayout"}))
ELEMENT(text, Widget({"Text"}))
ELEMENT(image, Widget({"Image"}))
ELEMENT(button, Widget({"Image", "Button"}))
ELEMENT(toggle, Widget({"Image", "Toggle"}))
ELEMENT(slider, Widget({"Slider"}))
ELEMENT(input, Widget({"Image", "InputField"}))
ELEMENT(dropdown, Widget({"Image", "Dropdown"}))
ELEMENT(scroll, true, {"LayoutElement", "Image", "ScrollView", "ClipRect"}, SetScrollAttribute, FinishScroll)
ELEMENT(canvas, true, {"Canvas", "LayoutElement"}, SetCanvasAttribute, FinishCanvas)
