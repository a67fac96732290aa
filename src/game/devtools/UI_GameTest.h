// A developer's panel over a battle: four sliders that switch off the hero's main shot, the automatic special skill,
// the enemies' and pets' attacks, and the battle's effects. A slider at 1 or more reads "On": that part is off.
#pragma once

#include "engine/scene/Component.h"

class GameMgr;
class Slider;
class Text;

class UI_GameTest : public Component {
public:
    Ref<Text> TextUid; // not written
    Ref<Text> TextMainSkill, TextSpecialSkill, TextEnemySkill, TextEffect;
    Ref<Slider> SliderMainSkill, SliderSpecialSkill, SliderEnemySkill, SliderEffect;
    Ref<Text> TextTitleMainSkill, TextTitleSpecialSkill, TextTitleEnemySkill, TextTitleEffect;

    void InitTrans();
    void InitButtonCallback();
    // Whether a slider's value switches its part off.
    static bool IsSwitchedOn(float value);

private:
    void OnStart() override;
    void Bind(const Ref<Slider>& slider, const Ref<Text>& label, bool GameMgr::* stop);
};
