/*
 * Gives the hero its own gauge and plays heals on a skeleton found inside that gauge, where the
 * base class makes an effect in the world. Init must run before the first heal, since it finds the
 * skeleton.
 */
#include "game/battle/hud/world/UI_Hero.h"

#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(UI_Hero, UI_Enemy)

void UI_Hero::Init(bool, bool, bool) {
    PopupLevelUpRes = JPreloader::Instance->Get<JPopup>("UI/InGame/text_levelup", PreloadContainer::ingame);
    gauge = MakeGauge("UI/InGame/gauge_hero", Object());
    HealEffect = gauge->Object().FindInChildren<Skeleton>(Search::All);
    Hud::HideBetweenFlashes(HealEffect);
}

// Position and parent are ignored because the effect is already part of the gauge.
void UI_Hero::RunHealEffect(Vec3, const Ref<SceneObject>&) {
    Hud::Flash(HealEffect);
}

void UI_Hero::ShowLevelUpMessage(int lv) {
    JPreloader::Instance->Instantiate<JPopup>("UI/InGame/text_levelup", Object(), PreloadContainer::ingame)
        ->TextTitle->SetText(Format("Level Up {0}!", lv));
}
