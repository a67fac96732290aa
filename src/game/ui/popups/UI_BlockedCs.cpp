/*
 * Labels the copy button and makes it put on the clipboard whatever TextAdid shows at the moment
 * of the click.
 */
#include "game/ui/popups/UI_BlockedCs.h"

#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"

COMPONENT(UI_BlockedCs, Component, TextCopy, TextAdid, ButtonCopy)

void UI_BlockedCs::OnStart() {
    TextCopy->SetText(OrvikTrans::Str("복사"));
    ButtonCopy->OnClick.Add({this, [this] { Application::SetClipboard(TextAdid->GetText()); }});
}
