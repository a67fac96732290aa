// The card that presents one kind of joystick in the tutorial's choice.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Image;
class Text;
class UI_Infomation;
class UI_Mover;

class UI_JoystickIcon : public Component {
public:
    bool IsBigUI = false; // the large layout, without level backs
    bool IsSpecial = false, IsVolatile = false, IsExtra = false;
    Ref<Button> ButtonSkill;
    Ref<Image> ImageSkill;
    Ref<Image> ImageCheck; // optional
    Ref<Text> TextSkill, TextLevel, TextContents;
    Ref<UI_Infomation> Infomation; // optional
    Ref<SceneObject> ObjLock;      // optional
    Ref<SceneObject> ObjLv;
    std::vector<Ref<SceneObject>> ObjLevelBacks;
    Ref<Image> ImageCard;
    Sprite SpriteBackNormal, SpriteBackSpecial, SpriteBackExtra;
    Ref<Button> ButtonCustom_1, ButtonCustom_2;
    Ref<UI_Mover> Mover;
    Ref<SceneObject> ParticleEffect;
    Ref<::CanvasGroup> CanvasGroup; // added by Init
    float DurationDisAppear = 0.25f;

    // `idx` is a JoystickType.
    void Init(int idx);
    void SetDisable();
    void SetLock(bool locked);
    void TryDestroy();
    static std::string Description(int idx);
};
