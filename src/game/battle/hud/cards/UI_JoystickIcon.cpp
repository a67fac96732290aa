#include "game/battle/hud/cards/UI_JoystickIcon.h"

#include "base/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Mover.h"

COMPONENT(UI_JoystickIcon, Component, ButtonSkill, ImageSkill, TextSkill, TextContents, Mover, DurationDisAppear)

namespace {

constexpr struct {
    std::string_view Title, Description;
} Kinds[] = {
    {"이동", "조이스틱이 손가락 위치를 계속 따라갑니다."},
    {"반고정", "손가락을 댄 위치에 조이스틱이 생성되고, 그 자리에 고정됩니다."},
    {"고정", "조이스틱이 한 자리에 고정되고, 절대로 움직이지 않습니다."},
};

} // namespace

void UI_JoystickIcon::Init(int idx) {
    TextSkill->SetText(IsIndexOf(Kinds, idx) ? OrvikTrans::Str(Kinds[idx].Title) : "");
    TextContents->SetText(Description(idx));
    ImageSkill->SetSprite(Sprite::Load(Format("UI/image/skillicon/icon_joytutorial_0{0}", idx + 1)));
}

std::string UI_JoystickIcon::Description(int idx) {
    return IsIndexOf(Kinds, idx) ? OrvikTrans::Str(Kinds[idx].Description) : "";
}

void UI_JoystickIcon::SetDisable() {
    ButtonSkill->Interactable = false;
}

void UI_JoystickIcon::TryDestroy() {
    StartRoutine(Hud::FadeAndDestroy(Object(), DurationDisAppear));
}
