#include "game/events/limited/UI_LimitedEvent.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/lobby/attendance/UI_EventAttendance.h"
#include "game/lobby/attendance/UI_NewUserEvent.h"

COMPONENT(UI_LimitedEvent, Component, ResToggle, TextTransTitle, TextTransRemainTime, PathNewUser, PathAttendance,
          ButtonClose, TransEventPos)

void UI_LimitedEvent::OnStart() { NotBuilt("UI_LimitedEvent::OnStart"); }
void UI_LimitedEvent::OnShow() {}
void UI_LimitedEvent::OnHide() {}
void UI_LimitedEvent::RefreshCheckMark() { NotBuilt("UI_LimitedEvent::RefreshCheckMark"); }
void UI_LimitedEvent::SetInteractiveButton(bool) { NotBuilt("UI_LimitedEvent::SetInteractiveButton"); }
void UI_LimitedEvent::InitToggleButton() { NotBuilt("UI_LimitedEvent::InitToggleButton"); }
void UI_LimitedEvent::InitTransText() { NotBuilt("UI_LimitedEvent::InitTransText"); }
void UI_LimitedEvent::InitButtonCallback() { NotBuilt("UI_LimitedEvent::InitButtonCallback"); }
void UI_LimitedEvent::RefreshEventPage() { NotBuilt("UI_LimitedEvent::RefreshEventPage"); }
