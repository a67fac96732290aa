/*
 * Registers the overhead bar as a component that UI_Hero also builds on. Its setters for health,
 * shield, level and position each go to NotBuilt under their own names, and leave the gauges and
 * Parent as they are.
 */
#include "game/battle/hud/UI_Enemy.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_Enemy, Component)

void UI_Enemy::Init(bool, bool, bool) {
    NotBuilt("UI_Enemy::Init");
}

void UI_Enemy::InitShield() {
    NotBuilt("UI_Enemy::InitShield");
}

void UI_Enemy::SetHp(int64_t, int64_t, float, bool) {
    NotBuilt("UI_Enemy::SetHp");
}

void UI_Enemy::SetShield(int64_t, int64_t, float, bool) {
    NotBuilt("UI_Enemy::SetShield");
}

void UI_Enemy::SetLv(int) {
    NotBuilt("UI_Enemy::SetLv");
}

void UI_Enemy::RunHealEffect(Vec3, const Ref<SceneObject>&) {
    NotBuilt("UI_Enemy::RunHealEffect");
}

void UI_Enemy::UpdatePos() {
    NotBuilt("UI_Enemy::UpdatePos");
}

void UI_Enemy::SetEnable(bool) {
    NotBuilt("UI_Enemy::SetEnable");
}
