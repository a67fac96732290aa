// A screen's hold on the back key. While the object that carries it is shown, its layer is on the back-key stack and
// the key runs its action; when the object hides or goes, the layer goes with it. So a screen names its layer once,
// where it is made, and never pairs a push with a pop by hand.
//
//     UI_BackKey::Attach(*this, "ui_lab", ButtonClose);           // the key presses the close button
//     UI_BackKey::Attach(*this, "ui_pet", {this, [this] { RunBackKey(); }});
//     UI_BackKey::Attach(*ObjSkillInfo, "ui_skillinfo", ButtonCloseInfo);   // a panel of a screen, over the screen
//
// A layer of the same name that another screen holds already keeps its place and its action, and stays when this one
// hides. Switching the component off lets go of the layer until it is switched on again.
#pragma once

#include "engine/scene/Component.h"

class Button;

class UI_BackKey : public Component {
public:
    // Holds `layer` while `holder` is shown, from now on.
    static Ref<UI_BackKey> Attach(SceneObject& holder, std::string layer, Action<> action);
    static Ref<UI_BackKey> Attach(Component& owner, std::string layer, Action<> action);
    // The key does what a touch on `button` does.
    static Ref<UI_BackKey> Attach(Component& owner, std::string layer, const Ref<Button>& button);
    static Ref<UI_BackKey> Attach(SceneObject& holder, std::string layer, const Ref<Button>& button);
    // A result's hold: the back key presses `ok` once it shows, and nothing before; Enter presses it as a tap would.
    static Ref<UI_BackKey> AttachOk(Component& owner, std::string layer, const Ref<Button>& ok);

    const std::string& Layer() const { return layer; }
    // Whether the layer of that name on the stack is this one's.
    bool IsHeld() const;
    // Puts the layer back on top, for a screen that had waited behind others.
    void TakeTop();
    // While the layer is this one's and on top, the keys of `button` (content/input.xml) run `pressed` too.
    void SetConfirm(std::string button, Action<> pressed);
    // Enter presses `agree`, the screen's OK or Yes, as a tap would: only while it is shown and can be used.
    void SetConfirm(const Ref<Button>& agree);

private:
    // A copy of a live object gets no layer: its own screen attaches one.
    std::string layer;
    Action<> action;
    std::string confirmButton;
    Action<> confirm;

    void OnShow() override;
    void OnHide() override;
    void Push();
    void Pop();
};
