/*
 * Switches a toggle on or off, shows the matching mark and, when it goes on, switches off the
 * others in its group. A group gathers its members afresh on each request, from its children and
 * from toggles that joined it from elsewhere.
 */
#include "engine/widgets/controls/Toggle.h"

#include "engine/scene/Reflect.h"

#include <algorithm>

COMPONENT(Toggle, Selectable, OnValueChanged, OPTIONAL(OnMark), OPTIONAL(OffMark), on, OPTIONAL(group))
COMPONENT(ToggleGroup, Component, AllowSwitchOff)

Ref<ToggleGroup> Toggle::Group() const {
    return group ? group : Object().FindInParents<ToggleGroup>(Search::All);
}

void Toggle::SetGroup(const Ref<ToggleGroup>& value) {
    group = value;
    if (!group) return;
    // Dropping this toggle's earlier entry before adding it keeps it from being listed twice; dead
    // references go as well.
    std::erase_if(group->joined, [&](const Ref<Toggle>& member) { return !member || member.Get() == this; });
    group->joined.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    const Ref<ToggleGroup> own = Group();
    const bool mustStayOn = on && own && !own->AllowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!on);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    SetGroup(group);
    ShowMarks();
}

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    // Stored before the others are told. They are set to false, which skips the group step, so the
    // calls end there.
    on = value;
    ShowMarks();
    if (const Ref<ToggleGroup> own = Group(); own && value)
        for (const Ref<Toggle>& other : own->Toggles())
            if (other && other.Get() != this) other->Set(false, notify);
    if (notify) OnValueChanged(value);
}

void Toggle::ShowMarks() {
    if (OnMark) OnMark->SetActive(on);
    if (OffMark) OffMark->SetActive(!on);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    std::vector<Ref<Toggle>> members = Object().FindAllInChildren<Toggle>(Search::All);
    for (const Ref<Toggle>& toggle : joined)
        if (toggle && !toggle->Object().IsWithin(Object())) members.push_back(toggle);
    // Leaves out toggles that have since been given another group, or that have a nearer one above
    // them.
    std::erase_if(members, [&](const Ref<Toggle>& toggle) { return toggle->Group().Get() != this; });
    return members;
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle->IsOn()) return toggle;
    return {};
}

void ToggleGroup::SetAllOff() {
    for (const Ref<Toggle>& toggle : Toggles())
        if (toggle) toggle->SetIsOn(false);
}
