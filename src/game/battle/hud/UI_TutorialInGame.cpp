#include "game/battle/hud/UI_TutorialInGame.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/controls/UI_SkillController.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"

COMPONENT(UI_TutorialInGame, Component, Obj_1, Obj_2, Obj_3, Obj_4, Rect_Skill_1, Rect_Skill_2, Text_1, Text_2, Text_3,
          Text_4)

namespace {

void PlaceAboveSkillButton(SceneObject& part, int button) {
    part.Rect().SetAnchoredPosition(JOption::Instance->Option.skillPositionList.at(button) +
                                    Vec2(0, UI_SkillController::SkillIconSize));
}

// At the button's middle: the dash button stands above the howl, so the caption goes to its side.
void PlaceAtSkillButton(SceneObject& part, int button) {
    part.Rect().SetAnchoredPosition(JOption::Instance->Option.skillPositionList.at(button));
}

} // namespace

void UI_TutorialInGame::Init(int caption) {
    const Ref<SceneObject> forms[] = {Obj_1, Obj_2, Obj_3, Obj_4};
    if (caption < 1 || caption > std::ssize(forms)) return;
    for (int form = 1; form <= std::ssize(forms); ++form)
        forms[form - 1]->SetActive(form == caption);

    Text_1->SetText(OrvikTrans::Str("조이스틱으로 이동") + "\n" + OrvikTrans::Str("다음 웨이브 입장"));
    Text_2->SetText(OrvikTrans::Str("제자리에 멈추면 자동으로 공격합니다!"));
    Text_3->SetText(OrvikTrans::Str("장애물을 피해서 공격하세요!"));
    Text_4->SetText(OrvikTrans::Str("하울을 사용해 보세요.") + "\n" +
                    OrvikTrans::Str("주변 몬스터에게 큰 피해를 입힙니다."));
    PlaceAboveSkillButton(*Rect_Skill_1, 0);
    PlaceAtSkillButton(*Rect_Skill_2, 1);
}

void UI_TutorialInGame::OnWaveCleared() {
    for (const Ref<SceneObject>& form : {Obj_2, Obj_3, Obj_4})
        form->SetActive(false);
}
