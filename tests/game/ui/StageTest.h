#pragma once

#include "engine/widgets/Widgets.h"
#include "game/GameTest.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

// A scene with the UI roots and the popup manager.
class StageTest : public GameTest {
protected:
    StageTest() {
        Spawn(R"(<object base="UI/Base/stage"><remove target="Switcher"/></object>)");
        RunFrames();
    }

    static JPopupMgr& Manager() { return *JPopupMgr::Instance; }
    static Ref<JPopup> Popup(const std::string& name) { return Manager().Popups.at(name); }
    static bool IsShown(const Ref<Component>& widget) { return widget->Object().IsActive(); }
    // Long enough for a popup to fade in or out.
    static void Fade() { RunSeconds(0.4f); }

    Action<> Note(std::string word) const {
        return {nullptr, [notes = Notes, word] { *notes += word; }};
    }

    const Shared<std::string> Notes = MakeShared<std::string>();
};
