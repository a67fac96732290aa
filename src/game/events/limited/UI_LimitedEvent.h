// The hub of the limited-time events: one tab per row of table "limited_event". Tab 1 is the new-player event, tab 2
// the attendance, and every further tab an event page built from the template that its row names.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class Text;
class Toggle;
class UI_NewUserEvent;
class UI_EventAttendance;

class UI_LimitedEvent : public Singleton<UI_LimitedEvent> {
public:
    Ref<Toggle> ResToggle;
    Ref<Text> TextTransTitle, TextTransRemainTime;
    std::string PathNewUser, PathAttendance;
    Ref<Button> ButtonClose;
    Ref<SceneObject> TransEventPos;
    Ref<UI_NewUserEvent> NewUserUI;
    Ref<UI_EventAttendance> AttendanceUI;
    std::vector<Ref<Toggle>> ToggleList;
    std::vector<Ref<Text>> TextTransToggleList;
    std::vector<Ref<SceneObject>> ToggleCheckMarkList;

    int CurrentEventIndex() const { return currentEventIndex; }
    void CurrentEventIndex(int index) { currentEventIndex = index; }

    // Recomputes every tab's dot.
    void RefreshCheckMark();
    // Locks or unlocks the close button and the tabs, around a draw's performance.
    void SetInteractiveButton(bool interactive);

    void InitToggleButton();
    void InitTransText();
    void InitButtonCallback();
    void RefreshEventPage();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;

private:
    int currentEventIndex = 1;
    bool started = false;
};
