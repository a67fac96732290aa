/*
 * Fills the card of one joystick kind with its name, picture and text, and fades it out on
 * request. The index given to Init picks the entry in Kinds; parts marked optional may be absent
 * from a template, so they are tested before use.
 */
#include "game/battle/hud/cards/UI_JoystickIcon.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/widgets/UI_Infomation.h"

COMPONENT(UI_JoystickIcon, Component, IsBigUI, IsSpecial, IsVolatile, IsExtra, ButtonSkill, ImageSkill,
          OPTIONAL(ImageCheck), TextSkill, TextLevel, TextContents, OPTIONAL(Infomation), OPTIONAL(ObjLock), ObjLv,
          ObjLevelBacks, ImageCard, SpriteBackNormal, SpriteBackSpecial, SpriteBackExtra, OPTIONAL(ButtonCustom_1),
          OPTIONAL(ButtonCustom_2), Mover, OPTIONAL(ParticleEffect), DurationDisAppear)

namespace {

// The order is the meaning: an entry's index is the joystick type that the player's option stores.
constexpr struct {
    std::string_view Title, Description;
} Kinds[] = {
    {"이동", "조이스틱이 손가락 위치를 계속 따라갑니다."},
    {"반고정", "손가락을 댄 위치에 조이스틱이 생성되고, 그 자리에 고정됩니다."},
    {"고정", "조이스틱이 한 자리에 고정되고, 절대로 움직이지 않습니다."},
};

} // namespace

void UI_JoystickIcon::Init(int idx) {
    // The member CanvasGroup hides the class of that name here, hence the leading colons. One is
    // added if the template has none, since the lift of a picked card needs it.
    CanvasGroup = GetComponent<::CanvasGroup>();
    if (!CanvasGroup) CanvasGroup = Object().AddComponent<::CanvasGroup>();
    const std::string title = IsIndexOf(Kinds, idx) ? OrvikTrans::Str(Kinds[idx].Title) : "";
    TextSkill->SetText(title);
    // Picture numbers start at 1, so index 0 loads icon_joytutorial_01. An index outside Kinds
    // leaves the texts empty.
    ImageSkill->SetSprite(Sprite::Load(Format("UI/image/skillicon/icon_joytutorial_0{0}", idx + 1)));
    TextContents->SetText(Description(idx));
    TextLevel->SetFontSize(20);
    TextLevel->SetText("?");
    if (ImageCheck) ImageCheck->Object().SetActive(false);
    if (IsBigUI)
        for (const Ref<SceneObject>& back : ObjLevelBacks)
            back->SetActive(false);
    ImageCard->SetSprite(SpriteBackExtra);
    if (Infomation) Infomation->Init(title, Description(idx));
}

std::string UI_JoystickIcon::Description(int idx) {
    return IsIndexOf(Kinds, idx) ? OrvikTrans::Str(Kinds[idx].Description) : "";
}

void UI_JoystickIcon::SetDisable() {
    ButtonSkill->Interactable = false;
}

void UI_JoystickIcon::SetLock(bool locked) {
    // Without a lock object the whole call does nothing, the tint included.
    if (!ObjLock) return;
    ObjLock->SetActive(locked);
    TextLevel->Object().SetActive(!locked);
    ImageSkill->Color = locked ? Color(0.45f, 0.45f, 0.45f, 0.75f) : Color(1, 1, 1, 1);
}

void UI_JoystickIcon::TryDestroy() {
    // Returns at once; the object goes when the fade of DurationDisAppear is over.
    StartRoutine(Hud::FadeAndDestroy(Object(), DurationDisAppear));
}
