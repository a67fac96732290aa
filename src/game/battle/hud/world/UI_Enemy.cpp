/*
 * Keeps a gauge, and if needed a shield gauge, at the place its Parent reports, moving there in
 * each late update. Init must run before SetHp, because it creates the gauge; the shield gauge is
 * made only on request. The boss variant differs just in which gauge it creates and where it hangs
 * it.
 */
#include "game/battle/hud/world/UI_Enemy.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(UI_Enemy, Component)
COMPONENT(UI_Boss, UI_Enemy)

Ref<UI_Gauge> UI_Enemy::MakeGauge(std::string_view path, const Ref<SceneObject>& parent) {
    return JPreloader::Instance->Instantiate<UI_Gauge>(path, parent, PreloadContainer::ingame);
}

// The first matching flag wins: double boss, then elite, then summoner. Only the double boss's
// gauge is searched for a level text, so for the others SetLv does nothing.
void UI_Enemy::Init(bool isElite, bool isSummoner, bool isDoubleBoss) {
    gauge = MakeGauge(isDoubleBoss ? "UI/InGame/gauge_enemy_boss"
                      : isElite    ? "UI/InGame/gauge_enemy_elite"
                      : isSummoner ? "UI/InGame/gauge_summoner"
                                   : "UI/InGame/gauge_enemy",
                      Object());
    if (isDoubleBoss) textLv = gauge->Object().Find("text_lv")->GetComponent<Text>();
}

// Can be called again for a new shield: the existing gauge is shown again, not created twice.
void UI_Enemy::InitShield() {
    if (!shieldGauge) shieldGauge = MakeGauge("UI/InGame/gauge_enemy_elite_shield", Object());
    Hud::Show(shieldGauge);
}

void UI_Enemy::SetHp(int64_t cur, int64_t max, float duration, bool directly) {
    gauge->SetPercentage(cur, max, directly, duration);
}

// Needs InitShield first, and a Parent for when cur drops below 1. At that point the gauge, the
// character's shield flag and its shield effect go together, so they can't disagree.
void UI_Enemy::SetShield(int64_t cur, int64_t max, float duration, bool directly) {
    shieldGauge->SetPercentage(cur, max, directly, duration);
    if (cur >= 1) return;
    Hud::Show(shieldGauge, false);
    Parent->IsShield = false;
    Hud::Show(Parent->ShieldEffect, false);
}

void UI_Enemy::SetLv(int lv) {
    if (textLv) textLv->SetText(Format("{0}{1}", OrvikTrans::Str("Lv."), lv));
}

void UI_Enemy::RunHealEffect(Vec3 pos, const Ref<SceneObject>& parent) {
    GameEffect::Instance->MakeHealEffect(pos.X, pos.Y, parent);
}

void UI_Enemy::UpdatePos() {
    if (Parent) SetPosition(Parent->GetWorldUIPos());
}

// With no Parent set the switch goes through; only a known trap blocks it.
void UI_Enemy::SetEnable(bool enable) {
    if (!Parent || !Parent->IsTrap) Object().SetActive(enable);
}

void UI_Enemy::DestroyUI() {
    SetEnabled(false);
    Hud::Show(gauge, false);
    Hud::Show(shieldGauge, false);
}

// Hung on the UI root, so moving this object in UpdatePos doesn't carry the gauge along. The flags
// make no difference here.
void UI_Boss::Init(bool, bool, bool) {
    gauge = MakeGauge("UI/InGame/gauge_boss", UI_Root::Root);
}
