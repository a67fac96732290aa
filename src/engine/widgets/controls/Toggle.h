#pragma once

#include "engine/widgets/controls/Selectable.h"

class ToggleGroup;

// A check box, switch or tab. It belongs to the group that it was given, or else to the nearest one above it.
class Toggle : public Selectable {
public:
    // Raised on a real change only, by a tap or from code.
    Event<bool> OnValueChanged;
    // Shown only while it is on, and only while it is off.
    Ref<SceneObject> OnMark, OffMark;

    bool IsOn() const { return on; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnSilently(bool value) { Set(value, false); }
    Ref<ToggleGroup> Group() const;
    void SetGroup(const Ref<ToggleGroup>& value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    friend Reflect<Toggle>;

    void Set(bool value, bool notify);
    void ShowMarks();

    bool on = false;
    Ref<ToggleGroup> group;
};

// At most one of its toggles is on; the old one goes off before the new one's event. Code may switch them all off.
class ToggleGroup : public Component {
public:
    // Whether a tap on the toggle that is on switches it off.
    bool AllowSwitchOff = false;

    std::vector<Ref<Toggle>> Toggles() const;
    Ref<Toggle> ActiveToggle() const;
    void SetAllOff();

private:
    friend Toggle;

    std::vector<Ref<Toggle>> joined;
};
