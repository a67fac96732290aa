/*
 * Keeps captions and a chosen index, shows the choice in a label, and opens a copy of a list
 * template to pick from. Open fills the copy, measures it, places it and then scrolls to the
 * choice; the order matters, since the height comes from the filled rows and the scrolling needs
 * the final size. `openList` is set while a list is open and keeps a second one from opening.
 * Picking an option, tapping the blocker or hiding the control removes the list.
 */
#include "engine/widgets/controls/Dropdown.h"

#include "base/Hooks.h"
#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/LayoutElement.h"

COMPONENT(Dropdown, Selectable, OnValueChanged, OPTIONAL(Label), ListTemplate, options, translate, value)

namespace {

constexpr float ListGap = 4;

} // namespace

std::vector<std::string> Dropdown::Options() const {
    std::vector<std::string> captions = options;
    if (translate)
        for (std::string& caption : captions)
            caption = Text::Translate(caption);
    return captions;
}

void Dropdown::SetOptions(std::vector<std::string> captions) {
    options = std::move(captions);
    translate = false;
    // Holds the old choice to the new captions without an event: choice 4 becomes 1 when two
    // options are left.
    SetValueSilently(value);
}

void Dropdown::SetOption(int index, std::string caption) {
    // Starts from the captions as shown, because SetOptions turns translation off for the whole
    // list. The raw ones would lose their translation.
    std::vector<std::string> captions = Options();
    At(captions, index) = std::move(caption);
    SetOptions(std::move(captions));
}

void Dropdown::AddOption(std::string caption) {
    std::vector<std::string> captions = Options();
    captions.push_back(std::move(caption));
    SetOptions(std::move(captions));
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping: with three options and choice 2, asking for 7 gives 2 again and
    // raises nothing.
    if (value != before) OnValueChanged(value);
}

void Dropdown::SetValueSilently(int index) {
    // Without options the index is 0, which is not valid either, so ShowChoice checks it and
    // leaves the label empty.
    value = Clamp(index, 0, Max(0, Count(options) - 1));
    ShowChoice();
}

void Dropdown::ShowChoice() {
    if (Label) Label->SetText(IsIndexOf(options, value) ? Options()[value] : "");
}

void Dropdown::Open() {
    if (openList || options.empty()) return;
    openList = Instantiate(ListTemplate, Canvas::RootOf(Object())->Object());
    openList->FindDescendant("Blocker")->GetComponent<Button>()->OnClick.Add({this, [this] { Close(); }});
    const Ref<SceneObject> list = openList->FindDescendant("List");
    const Ref<ScrollView> scroll = list->FindInChildren<ScrollView>();
    FillList(*scroll->Content());
    // Measured at the control's width, which PlaceList then gives to the list.
    const float contentHeight = scroll->Content()->GetComponent<LayoutElement>()->MeasureHeight(Rect().Width());
    PlaceList(*list, contentHeight + list->GetComponent<LayoutElement>()->Padding().Total().Y);
    // Reflection can also fill in `value`, past the clamp in SetValueSilently, so it is clamped
    // again here.
    scroll->ScrollIntoView(scroll->Content()->Child(Clamp(value, 0, Count(options) - 1)));
    if (HOOK_IS_FILLED(Dropdown::ListOpened, "the game", "an open list closes only by a tap"))
        ListOpened(*this, *openList);
}

void Dropdown::FillList(SceneObject& content) {
    const Ref<Toggle> model = content.FindDescendant("Option")->GetComponent<Toggle>();
    const std::vector<std::string> captions = Options();
    for (int index = 0; index < Count(captions); ++index) {
        const Ref<Toggle> option = Instantiate(model, content);
        option->Object().FindInChildren<Text>()->SetText(captions[index]);
        // Set before the handler is added, so that marking the current choice does not count as
        // picking it.
        option->SetIsOn(index == value);
        // Tapping the current choice changes its toggle too: the list closes, and SetValue finds
        // the same index and raises nothing. Closing comes first, so handlers of the dropdown's
        // event find no open list.
        option->OnValueChanged.Add({this, [this, index] {
                                        Close();
                                        SetValue(index);
                                    }});
    }
    // Removed at once, because Open goes on to measure the content and looks up the chosen row by
    // its index among the children.
    DestroyNow(model->Object());
}

// Below the control, or above it where there is more room. The template's height is the most that the list takes.
void Dropdown::PlaceList(SceneObject& list, float height) {
    const Bounds screen = openList->Rect().LocalBounds(), world = Rect().WorldBounds();
    const Bounds control{openList->ToLocal(world.Min).XY(), openList->ToLocal(world.Max).XY()};
    // Two gaps are taken off, one beside the control and one at the screen's edge. On a screen
    // from -300 to 300, a control from -120 to -80 has 172 below and 372 above. A list of 200 then
    // goes above, from -76 to 124.
    const float below = control.Min.Y - screen.Min.Y - 2 * ListGap, above = screen.Max.Y - control.Max.Y - 2 * ListGap;
    height = Min(Min(height, list.Rect().Height()), Max(below, above));
    const float offset = control.Height() / 2 + ListGap + height / 2;
    list.Rect().SetSize({control.Width(), height});
    // Below wins whenever the final height fits there, even with more room above.
    list.SetLocalPosition(control.Center() + Vec2(0, height <= below ? -offset : offset));
}

void Dropdown::Close() {
    if (!openList) return;
    openList->SetActive(false);
    // The reference is emptied before the list goes, so a further Close does nothing.
    Destroy(std::exchange(openList, {}));
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (IsInteractable()) Open();
}

void Dropdown::OnHide() {
    Selectable::OnHide();
    Destroy(std::exchange(openList, {}));
}
