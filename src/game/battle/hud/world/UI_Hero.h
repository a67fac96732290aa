// The bar over the hero's head, which also flashes for a heal and announces a new level.
#pragma once

#include "game/battle/hud/world/UI_Enemy.h"

class JPopup;
class Skeleton;

class UI_Hero : public UI_Enemy {
public:
    Ref<JPopup> PopupLevelUpRes;
    Ref<Skeleton> HealEffect;

    void Init(bool isElite, bool isSummoner, bool isDoubleBoss) override;
    void RunHealEffect(Vec3 pos, const Ref<SceneObject>& parent) override;
    void ShowLevelUpMessage(int lv);
};
