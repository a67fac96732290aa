#include "drive/LayoutCheck.h"

#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "drive/Driver.h"
#include "drive/Targets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ClipRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/pointer/HitTest.h"
#include "engine/widgets/pointer/PointerHandler.h"
#include "game/framework/text/OrvikTrans.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <ranges>
#include <unordered_map>

namespace {

// Less than this many pixels is a shared edge or a rounding, not a fault.
constexpr float Tolerance = 2;
// How long a screen that has been looked at must then stand still.
constexpr float StillTime = 1;
// A text that had to shrink by a quarter of its font size or more to fit its rectangle, as far as a line may shrink
// before it wraps, reads as squeezed beside its neighbours.
constexpr float SmallestFitting = 0.76f;
// A caption shown this much smaller than its like beside it, the same label of the cell or row next to it, reads as
// squeezed though it may have shrunk less than a quarter.
constexpr float SmallestBesidePeers = 0.9f;
// How far a popup's title ribbon keeps inside the sides of its window, so that its tails do not hang past the frame.
constexpr float RibbonInset = 8;

struct Piece {
    SceneObject* Object;
    // Screen pixels, cut to whatever clips the object.
    Bounds Area;
};

Bounds Intersection(const Bounds& a, const Bounds& b) {
    return {{std::max(a.Min.X, b.Min.X), std::max(a.Min.Y, b.Min.Y)},
            {std::min(a.Max.X, b.Max.X), std::min(a.Max.Y, b.Max.Y)}};
}

bool IsEmpty(const Bounds& area) {
    return area.Width() <= 0 || area.Height() <= 0;
}

bool Contains(const Bounds& outer, const Bounds& inner) {
    return inner.Min.X >= outer.Min.X - Tolerance && inner.Min.Y >= outer.Min.Y - Tolerance &&
           inner.Max.X <= outer.Max.X + Tolerance && inner.Max.Y <= outer.Max.Y + Tolerance;
}

// Screen pixels of a part of the object, given in world units, cut to whatever clips it.
Bounds ScreenArea(SceneObject& object, Bounds world) {
    const View view = Camera::MainView();
    for (SceneObject* above = object.ParentPointer(); above; above = above->ParentPointer()) {
        if (const auto* clip = above->ComponentPointer<ClipRect>(); clip && clip->IsShown() && above->HasRect())
            world = Intersection(world, above->Rect().WorldBounds());
        if (const auto* canvas = above->ComponentPointer<Canvas>(); canvas && canvas->SortsAlone()) break;
    }
    if (IsEmpty(world)) return {};
    const Vec2 a = Targets::Flipped(view.WorldToScreen(world.Min)), b = Targets::Flipped(view.WorldToScreen(world.Max));
    return {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
}

Bounds ScreenArea(SceneObject& object) {
    return ScreenArea(object, object.Rect().WorldBounds());
}

// Where a text's letters stand, rather than the whole of its rectangle.
Bounds InkArea(Text& text) {
    SceneObject& object = text.Object();
    const Bounds ink = text.InkBounds();
    const Vec2 a = object.ToWorld({ink.Min.X, ink.Min.Y, 0}).XY(), b = object.ToWorld({ink.Max.X, ink.Max.Y, 0}).XY();
    return ScreenArea(object, {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}});
}

// A slider that cannot be moved is a gauge, which a tap does nothing to.
bool IsControl(const SceneObject& object) {
    for (Component* component : object.Components()) {
        if (!component->IsShown() || !dynamic_cast<PointerHandler*>(component)) continue;
        if (const auto* slider = dynamic_cast<const Slider*>(component); slider && !slider->IsInteractable()) continue;
        return true;
    }
    return false;
}

bool IsOnScreenCanvas(SceneObject& object) {
    const Ref<Canvas> canvas = Canvas::RootOf(object);
    return canvas && canvas->Mode == CanvasMode::Screen;
}

SceneObject* ControlAround(SceneObject* object) {
    while (object && !IsControl(*object))
        object = object->ParentPointer();
    return object;
}

Bounds ScreenBounds() {
    return {{}, Camera::MainView().PixelSize};
}

// Whether a tap somewhere on the part of it that the screen shows reaches it: one below a popup, or hidden whole behind
// another control, is not in play.
bool IsInPlay(SceneObject& object, const Bounds& area) {
    const Bounds shown = Intersection(area, ScreenBounds());
    if (IsEmpty(shown)) return false;
    SceneObject* own = ControlAround(&object);
    for (float u : {0.1f, 0.5f, 0.9f})
        for (float v : {0.1f, 0.5f, 0.9f}) {
            const Vec2 point(shown.Min.X + shown.Width() * u, shown.Min.Y + shown.Height() * v);
            const Ref<SceneObject> hit = HitTest::ObjectAt(Targets::Flipped(point));
            if (hit && (hit->IsWithin(object) || ControlAround(hit.Get()) == own)) return true;
        }
    return false;
}

// A tap catcher as wide or as high as the screen, such as a dimmer, may reach past it.
bool SpansTheScreen(const Bounds& area) {
    const Bounds screen = ScreenBounds();
    return (area.Min.X <= screen.Min.X && area.Max.X >= screen.Max.X) ||
           (area.Min.Y <= screen.Min.Y && area.Max.Y >= screen.Max.Y);
}

void CollectControls(SceneObject& object, std::vector<Piece>& found) {
    if (!object.IsActive()) return;
    if (object.HasRect() && IsControl(object) && HitTest::IsVisible(object))
        if (Bounds area = ScreenArea(object); !IsEmpty(area) && IsInPlay(object, area))
            found.push_back({&object, area});
    for (SceneObject* child : object.ChildPointers())
        CollectControls(*child, found);
}

std::string Name(const Piece& piece) {
    std::string name = piece.Object->Path();
    if (const Ref<Text> label = piece.Object->GetComponent<Text>())
        name += " \"" + Replace(label->PlainText(), "\n", "\\n") + '"';
    return name + Format(" at {0:0},{1:0} {2:0}x{3:0}", piece.Area.Min.X, piece.Area.Min.Y, piece.Area.Width(),
                         piece.Area.Height());
}

bool IsOffScreen(const Bounds& area) {
    return !Contains(ScreenBounds(), area);
}

// What the canvases draw that hides what lies below it: a graphic, other than a text, at least half opaque.
struct Cover {
    SceneObject* Object;
    Bounds Area;
};

// Each object on the canvases gets its place in the order of drawing, from the back: a parent before its children,
// a child before the next.
struct Drawing {
    std::unordered_map<const SceneObject*, size_t> Order;
    // In the order of drawing.
    std::vector<Cover> Covers;

    void Add(SceneObject& object) {
        Order.emplace(&object, Order.size());
        if (const auto* graphic = object.ComponentPointer<Graphic>();
            graphic && graphic->IsShown() && !dynamic_cast<const Text*>(graphic) && object.HasRect() &&
            graphic->Color.A * graphic->FadeAlpha() * CanvasGroup::AlphaOf(&object) >= 0.5f &&
            HitTest::IsVisible(object))
            if (const Bounds area = ScreenArea(object); !IsEmpty(area)) Covers.push_back({&object, area});
        for (SceneObject* child : object.ChildPointers())
            if (const auto* canvas = child->ComponentPointer<Canvas>();
                child->IsActive() && !(canvas && canvas->SortsAlone()))
                Add(*child);
    }

    size_t OrderOf(const SceneObject& object) const {
        const auto found = Order.find(&object);
        return found == Order.end() ? 0 : found->second;
    }

    // Whether the text shows somewhere inside the area, what the control draws aside: nothing drawn after it, such as
    // a popup or a panel, hides it there.
    bool Shows(SceneObject& text, const Bounds& area, const SceneObject& control) const {
        const size_t drawn = OrderOf(text);
        for (float u : {0.1f, 0.5f, 0.9f})
            for (float v : {0.1f, 0.5f, 0.9f}) {
                const Vec2 point(area.Min.X + area.Width() * u, area.Min.Y + area.Height() * v);
                const bool hidden = std::ranges::any_of(Covers, [&](const Cover& cover) {
                    return OrderOf(*cover.Object) > drawn && cover.Area.Contains(point) &&
                           !cover.Object->IsWithin(control) && !cover.Object->IsWithin(text);
                });
                if (!hidden) return true;
            }
        return false;
    }
};

Drawing Drawn() {
    Drawing drawing;
    for (Canvas* canvas : std::views::reverse(Canvas::FrontToBack()))
        drawing.Add(canvas->Object());
    return drawing;
}

std::vector<Piece> ControlsInPlay() {
    std::vector<Piece> controls;
    for (SceneObject* root : Scenes::Roots())
        CollectControls(*root, controls);
    std::erase_if(controls, [](const Piece& piece) { return !IsOnScreenCanvas(*piece.Object); });
    return controls;
}

// The control that a text outside any control belongs to: the one control of the smallest widget around it that has
// any, as an offer's icon is the badge's beside it. The texts of a widget of several controls belong to none of them,
// and a canvas is a screen rather than a widget.
SceneObject* WidgetControl(SceneObject& text, const std::vector<Piece>& controls) {
    for (SceneObject* above = text.ParentPointer(); above && !above->ComponentPointer<Canvas>();
         above = above->ParentPointer()) {
        std::vector<SceneObject*> inside;
        for (const Piece& control : controls)
            if (control.Object->IsWithin(*above)) inside.push_back(control.Object);
        std::erase_if(inside, [&](SceneObject* object) {
            return std::ranges::any_of(inside,
                                       [&](SceneObject* other) { return other != object && object->IsWithin(*other); });
        });
        if (!inside.empty()) return inside.size() == 1 ? inside.front() : nullptr;
    }
    return nullptr;
}

// A canvas that holds no control, as one of toasts or of the numbers that fly to the top bar after a purchase, passes
// over the screen and lets every tap through.
bool IsOverlay(SceneObject& text, const std::vector<Piece>& controls) {
    const Ref<Canvas> canvas = Canvas::RootOf(text);
    return canvas && std::ranges::none_of(
                         controls, [&](const Piece& control) { return control.Object->IsWithin(canvas->Object()); });
}

// A text that shows over a touch area not its own, where a tap on the words lands on another widget.
std::vector<std::string> TextFaults(const std::vector<Piece>& controls) {
    const Drawing drawing = Drawn();
    std::vector<std::string> faults;
    for (const Ref<Text>& label : HitTest::VisibleTexts()) {
        const Piece text{&label->Object(), Intersection(InkArea(*label), ScreenBounds())};
        if (IsEmpty(text.Area) || !IsOnScreenCanvas(*text.Object) || IsOverlay(*text.Object, controls)) continue;
        SceneObject* own = ControlAround(text.Object) ? nullptr : WidgetControl(*text.Object, controls);
        for (const Piece& control : controls) {
            if (text.Object->IsWithin(*control.Object) || (own && control.Object->IsWithin(*own))) continue;
            const Bounds shared = Intersection(text.Area, control.Area);
            if (shared.Width() <= Tolerance || shared.Height() <= Tolerance) continue;
            // A text that lies whole inside a touch area is part of what it shows, as a caption that its button's
            // tap area covers or a line on a dimmer, or it lies below that popup.
            if (Contains(control.Area, text.Area)) continue;
            if (!drawing.Shows(*text.Object, shared, *control.Object)) continue;
            faults.push_back("a text over another's touch area: " + Name(text) + " over " + Name(control));
        }
    }
    return faults;
}

// A popup's title ribbon that reaches the sides of its window or past them.
void CollectOverhangs(SceneObject& object, std::vector<std::string>& faults) {
    if (!object.IsActive()) return;
    if (const Ref<SceneObject> window = object.Find("Window"); window && window->HasRect())
        if (const Ref<SceneObject> ribbon = object.Find("Ribbon"); ribbon && ribbon->IsActive() && ribbon->HasRect()) {
            const Bounds frame = ScreenArea(*window), title = ScreenArea(*ribbon);
            const Ref<Canvas> canvas = Canvas::RootOf(*ribbon);
            const float scale = canvas ? canvas->ScaleFactor() : 1;
            if (!IsEmpty(title) && IsOnScreenCanvas(*ribbon) &&
                (title.Min.X < frame.Min.X + RibbonInset * scale || title.Max.X > frame.Max.X - RibbonInset * scale))
                faults.push_back("a title ribbon over the sides of its window: " + Name({ribbon.Get(), title}));
        }
    for (SceneObject* child : object.ChildPointers())
        CollectOverhangs(*child, faults);
}

// A count or an amount, as an icon's "+330,000", narrows to fit its icon as numbers do; a caption has words.
bool HasLetters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
}

// The captions of a row of like cells, the same label at the same size in each, read as one size: one that had to
// shrink well below the others, while they wrap or fit at their own, looks squeezed beside them.
std::vector<std::string> PeerFaults() {
    struct Peers {
        std::vector<Piece> Texts;
        std::vector<float> Shown;
    };
    std::unordered_map<std::string, Peers> rows;
    for (const Ref<Text>& label : HitTest::VisibleTexts()) {
        SceneObject& object = label->Object();
        const SceneObject* cell = object.ParentPointer();
        const SceneObject* row = cell ? cell->ParentPointer() : nullptr;
        if (!row || !HasLetters(label->PlainText()) || label->FontSize() <= 0 || !IsOnScreenCanvas(object)) continue;
        const Piece text{&object, ScreenArea(object)};
        if (IsEmpty(text.Area)) continue;
        Peers& peers = rows[Format("{0}/{1}/{2}", reinterpret_cast<uintptr_t>(row), object.Name, label->FontSize())];
        peers.Texts.push_back(text);
        peers.Shown.push_back(label->ShownFontSize() / label->FontSize());
    }
    std::vector<std::string> faults;
    for (const auto& [key, peers] : rows) {
        if (peers.Texts.size() < 3) continue;
        const float largest = std::ranges::max(peers.Shown);
        for (size_t i = 0; i < peers.Texts.size(); ++i)
            if (peers.Shown[i] < largest * SmallestBesidePeers)
                faults.push_back(Format("a text squeezed to {0:0}% beside its like at {1:0}%: ", peers.Shown[i] * 100,
                                        largest * 100) +
                                 Name(peers.Texts[i]));
    }
    return faults;
}

} // namespace

std::vector<std::string> LayoutCheck::Faults() {
    const std::vector<Piece> controls = ControlsInPlay();

    std::vector<std::string> faults;
    for (const Piece& control : controls)
        if (IsOffScreen(control.Area) && !SpansTheScreen(control.Area))
            faults.push_back("off the screen: " + Name(control));
    for (const Ref<Text>& label : HitTest::VisibleTexts()) {
        const Piece text{&label->Object(), ScreenArea(label->Object())};
        if (!IsEmpty(text.Area) && IsOnScreenCanvas(*text.Object) && IsOffScreen(text.Area))
            faults.push_back("off the screen: " + Name(text));
    }
    for (size_t i = 0; i < controls.size(); ++i)
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Piece &a = controls[i], &b = controls[j];
            if (a.Object->IsWithin(*b.Object) || b.Object->IsWithin(*a.Object)) continue;
            const Bounds shared = Intersection(a.Area, b.Area);
            if (shared.Width() <= Tolerance || shared.Height() <= Tolerance) continue;
            if (Contains(a.Area, b.Area) || Contains(b.Area, a.Area)) continue;
            faults.push_back("overlapping touch areas: " + Name(a) + " and " + Name(b));
        }
    std::ranges::move(TextFaults(controls), std::back_inserter(faults));
    for (SceneObject* root : Scenes::Roots())
        CollectOverhangs(*root, faults);
    for (const Ref<Text>& label : HitTest::VisibleTexts()) {
        const Piece text{&label->Object(), ScreenArea(label->Object())};
        if (IsEmpty(text.Area) || !IsOnScreenCanvas(*text.Object) || label->PlainText().empty() ||
            label->FontSize() <= 0)
            continue;
        if (const float shown = label->ShownFontSize() / label->FontSize(); shown < SmallestFitting)
            faults.push_back(Format("a text squeezed to {0:0}% of its size: ", shown * 100) + Name(text));
    }
    std::ranges::move(PeerFaults(), std::back_inserter(faults));
    return faults;
}

namespace {

// A pixel differs when one of its colours is off by more than this, and a picture when more than this many of its
// pixels differ: room for an edge drawn a shade apart, none for a changed letter, colour or place.
constexpr int ShadeTolerance = 16;
constexpr int DifferingPixelsAllowed = 16;

int DifferingPixels(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (size_t i = 0; i < a.Pixels.size(); ++i) {
        const Bitmap::Pixel p = a.Pixels[i], q = b.Pixels[i];
        if (std::abs(p.R - q.R) > ShadeTolerance || std::abs(p.G - q.G) > ShadeTolerance ||
            std::abs(p.B - q.B) > ShadeTolerance)
            ++differing;
    }
    return differing;
}

const std::string KeptFolder = Files::Join(BuildInfo::SourceFolder, "tests/play/tour/kept");
const std::string HowToRenew =
    "If the change is meant, renew the kept pictures with LUMENTALE_RENEW_PICTURES=1 ./run test -R tour/, and commit "
    "them with the change";

// The pictures named in the folder's list, one a line, which must be there: a kept picture that goes missing fails
// rather than passing unseen.
bool IsNamedAsKept(const std::string& file) {
    static const std::vector<std::string> named = [] {
        std::vector<std::string> names;
        for (const std::string& line : Split(Files::Read(Files::Join(KeptFolder, "pictures.txt")), '\n'))
            if (std::string name = Trim(line); !name.empty() && !name.starts_with('#')) names.push_back(name);
        return names;
    }();
    return std::ranges::find(named, file) != named.end();
}

// Compares the picture just saved with the kept one of its name, if the list names it.
void CompareWithKept(const std::string& file) {
    const std::string kept = Files::Join(KeptFolder, file);
    if (!IsNamedAsKept(file)) {
        if (Files::Exists(kept))
            Fail("{0} is kept but not named in {1}", kept, Files::Join(KeptFolder, "pictures.txt"));
        return;
    }
    if (const char* renew = std::getenv("LUMENTALE_RENEW_PICTURES"); renew && std::string_view(renew) == "1")
        return Files::Write(kept, Files::Read(file), Files::Durability::Cached);
    if (!Files::Exists(kept)) Fail("the kept picture {0} is missing. {1}", kept, HowToRenew);
    const Bitmap now = Bitmap::LoadPng(file), then = Bitmap::LoadPng(kept);
    const int differing = now.Width == then.Width && now.Height == then.Height ? DifferingPixels(now, then) : -1;
    if (differing >= 0 && differing <= DifferingPixelsAllowed) return;
    Fail("{0} no longer looks like the kept {1}: {2}. {3}", file, kept,
         differing < 0 ? Format("it is {0}x{1}, the kept one {2}x{3}", now.Width, now.Height, then.Width, then.Height)
                       : Format("{0} of its pixels differ", differing),
         HowToRenew);
}

} // namespace

// The picture first, so that a failure can be looked at.
void Tour::Look(Driver& driver, const std::string& name) {
    const std::string file =
        Format("{0}_{1}_{2}x{3}.png", name, OrvikTrans::Language, Screen::Width(), Screen::Height());
    driver.Screenshot().SavePng(file);
    CompareWithKept(file);
    std::vector<std::string> faults = LayoutCheck::Faults();
    for (std::string& move : LayoutCheck::Moves(driver, StillTime))
        faults.push_back(std::move(move));
    if (!faults.empty()) Fail("the layout of {0} fails:\n  {1}", file, Join("\n  ", faults));
}

std::vector<std::string> LayoutCheck::Moves(Driver& driver, float seconds) {
    const std::vector<Piece> before = ControlsInPlay();
    driver.RunSeconds(seconds);
    const std::vector<Piece> after = ControlsInPlay();
    std::vector<std::string> faults;
    for (const Piece& then : before)
        for (const Piece& now : after) {
            if (then.Object != now.Object) continue;
            // A control that bobs a little still takes a tap aimed at its middle; one that jumps away does not.
            if (now.Area.Contains(then.Area.Center())) continue;
            const Vec2 shift = now.Area.Center() - then.Area.Center();
            faults.push_back("moves under the finger: " + Name(then) + Format(" by {0:0},{1:0}", shift.X, shift.Y));
        }
    return faults;
}
