/*
 * Ties four sliders to four stop flags of the running battle. OnStart writes the titles and then
 * binds each slider to its label and its flag; from there a slider's change sets both.
 */
#include "game/devtools/UI_GameTest.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Slider.h"
#include "game/battle/flow/GameMgr.h"

#include <cmath>
#include <limits>

COMPONENT(UI_GameTest, Component, OPTIONAL(TextUid), TextMainSkill, TextSpecialSkill, TextEnemySkill, TextEffect,
          SliderMainSkill, SliderSpecialSkill, SliderEnemySkill, SliderEffect, TextTitleMainSkill,
          TextTitleSpecialSkill, TextTitleEnemySkill, TextTitleEffect)

void UI_GameTest::OnStart() {
    InitTrans();
    InitButtonCallback();
}

void UI_GameTest::InitTrans() {
    TextTitleMainSkill->SetText("메인스킬");    // untranslated
    TextTitleSpecialSkill->SetText("특수스킬"); // untranslated
    TextTitleEnemySkill->SetText("적발사체");   // untranslated
    TextTitleEffect->SetText("게임이펙트");     // untranslated
}

void UI_GameTest::InitButtonCallback() {
    Bind(SliderMainSkill, TextMainSkill, &GameMgr::StopMainSkill);
    Bind(SliderSpecialSkill, TextSpecialSkill, &GameMgr::StopSpecialSkill);
    Bind(SliderEnemySkill, TextEnemySkill, &GameMgr::StopEnemySkill);
    Bind(SliderEffect, TextEffect, &GameMgr::StopGameEffect);
}

bool UI_GameTest::IsSwitchedOn(float value) {
    // The floor decides: 0.99 gives 0 and leaves the part running, 1.0 gives 1 and stops it. The
    // added amount is the smallest float above zero and is lost in rounding at such values.
    return static_cast<int>(std::floor(value + std::numeric_limits<float>::denorm_min())) >= 1;
}

void UI_GameTest::Bind(const Ref<Slider>& slider, const Ref<Text>& label, bool GameMgr::* stop) {
    slider->OnValueChanged.Add({this, [label, stop](float value) {
                                    const bool on = IsSwitchedOn(value);
                                    // The battle is looked up at each change, not at binding.
                                    // Without one just the label changes, and a battle that begins
                                    // later doesn't get the flag until the slider moves again.
                                    if (GameMgr::Instance) (*GameMgr::Instance).*stop = on;
                                    label->SetText(on ? "On" : "Off");
                                }});
}
