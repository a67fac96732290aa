// The button of one extra skill, with its cool-down and its count. It also refills the charges of a skill that has
// them.
#pragma once

#include "base/data/Shared.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Skeleton;
class Text;
class UI_Gauge;
struct ExtraSkillInfo;

class UI_SkillControlIcon : public Component {
public:
    Ref<Button> ButtonFire;
    // What is left of the cool-down, and what has passed.
    Ref<UI_Gauge> GaugeCooltime, GaugeCooltime_2;
    Ref<Text> TextCount;
    Ref<Image> ImageIcon;
    Ref<Skeleton> EffectReady;

    int Sid = 0;
    // Its place in the player's layout, which also decides its key.
    int Idx = 0;
    bool ReadyToFire = false, IsOn = false;

    void Refresh();
    void SetControllerPositionAndScale();
    void PointerDown();
    void UpdateCooltimeGauge();
    void UpdateStackCount();
    void SetReady(bool isReady);
    void SetCount(int cnt);
    void SetIcon(const std::string& sid);
    void SetOn(bool isOn);
    void ShowSpent();
    // Only the dash and the howl follow the player's transparency, in percent.
    void SetTransparency(int transparency);
    void UpdateAlpha(float alpha);
    // From the centre of the screen, as the control settings place it.
    void UpdateTransform(Vec3 position);
    void UpdateScale(float scale);
    // Mirrors this button alone, and gives its new place.
    Vec3 ReverseTransform();
    void SetActiveInput(bool active);

private:
    void OnStart() override;
    void OnUpdate() override;
    Shared<ExtraSkillInfo> Info() const;
    bool WasKeyPressed() const;
};
