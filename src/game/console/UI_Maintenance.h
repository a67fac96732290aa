// The operator console: a scene of its own, with one panel a tab. Staff sign in on the first tab and edit the
// maintenance notice, the app versions, coupons, mail, rankings and users on the others. Whether the signed-in account
// may change anything is the server's to decide; the console only opens its tabs in a development run or for an
// account that the server names an operator.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;
class Toggle;
class UI_Maintenance_Notice;
class UI_Maintenance_Ver;
class Value;

class UI_Maintenance : public Component {
public:
    // The tabs whose choice loads something; the others only switch panels.
    static constexpr int NoticeTab = 2, CouponTab = 3, VersionTab = 4;

    // Copied into the backend configuration at start: development calls go to the "zdev_" functions.
    bool IsDev = false;
    // Panel i belongs to toggle i. Panel 0 is shown at start.
    std::vector<Ref<SceneObject>> Objs;
    std::vector<Ref<Toggle>> Toggles;
    Ref<UI_Maintenance_Notice> Notice;
    Ref<UI_Maintenance_Ver> Ver;
    // Who is signed in, and whether the tabs are open to them.
    Ref<Text> TextAccess;

    // Whether the tabs beyond the sign-in may be used: a development run, or an operator signed in.
    bool IsOpen() const { return open; }

    void OnToggle(int index, bool on);

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetOpen(bool value);
    void AskAccess();
    void LoadNotice(bool applyNotice);
    void LoadVer();

    bool open = false;
    // The uid whose operator right was asked for last, and whether the answer is in.
    std::string askedUid;
};

// The sign-in tab: one button that signs out, or starts a sign-in when nobody is signed in.
class UI_Maintenance_Auth : public Component {
public:
    Ref<Button> ButtonSignOut;
    Ref<Text> TextAccount;

private:
    void OnStart() override;
    void OnUpdate() override;

    void SignInOrOut();
};
