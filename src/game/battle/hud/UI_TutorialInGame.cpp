#include "game/battle/hud/UI_TutorialInGame.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/controls/UI_SkillController.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"

COMPONENT(UI_TutorialInGame, Component, Obj_1, Obj_2, Obj_3, Obj_4, Rect_Skill_1, Rect_Skill_2, Text_1, Text_2, Text_3,
          Text_4)

namespace {

// Above the skill button at that place of the player's layout.
void PlaceAboveSkillButton(SceneObject& part, int button) {
    part.Rect().SetAnchoredPosition(
        JOption::SkillPlaceOnScreen(JOption::Instance->Option.skillPositionList.at(button)) +
        Vec2(0, UI_SkillController::SkillIconSize));
}

} // namespace

// Each caption is a fresh copy, which lasts until the wave's scene gives way to the next wave's; the fourth leaves the
// third and itself as the template has them.
void UI_TutorialInGame::Init(int caption) {
    switch (caption) {
    case 1:
        ShowParts({Obj_1}, {Obj_2, Obj_3, Obj_4});
        Text_1->SetText(OrvikTrans::Str("조이스틱으로 이동") + "\n" + OrvikTrans::Str("다음 웨이브 입장"));
        return PlaceAboveSkillButton(*Rect_Skill_1, 0);
    case 2:
        ShowParts({Obj_2}, {Obj_1, Obj_3, Obj_4});
        return Text_2->SetText(OrvikTrans::Str("제자리에 멈추면 자동으로 공격합니다!"));
    case 3:
        ShowParts({Obj_3}, {Obj_1, Obj_2, Obj_4});
        return Text_3->SetText(OrvikTrans::Str("장애물을 피해서 공격하세요!"));
    case 4:
        ShowParts({}, {Obj_1, Obj_2});
        Text_4->SetText(OrvikTrans::Str("하울을 사용해 보세요.") + "\n" +
                        OrvikTrans::Str("주변 몬스터에게 큰 피해를 입힙니다."));
        return PlaceAboveSkillButton(*Rect_Skill_2, 1);
    default: return;
    }
}

void UI_TutorialInGame::ShowParts(std::initializer_list<Ref<SceneObject>> shown,
                                  std::initializer_list<Ref<SceneObject>> hidden) {
    for (const Ref<SceneObject>& part : shown)
        part->SetActive(true);
    for (const Ref<SceneObject>& part : hidden)
        part->SetActive(false);
}
