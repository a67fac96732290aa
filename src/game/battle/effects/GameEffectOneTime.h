// A smaller GameEffect with only the hero's occasional effects and the equipment pickup, which it keeps under the HUD's
// drop layer.
#pragma once

#include "game/framework/Singleton.h"

class ItemEquipment;

class GameEffectOneTime : public Singleton<GameEffectOneTime> {
public:
    using Parent = Ref<SceneObject>;

    Ref<SceneObject> HealEffect, ReviveEffect, TeleportEffect, LevelUpEffect, GetSkillEffect, SkillLevelUpEffect,
        EquipmentObject;

    void Init() {}
    void MakeHealEffect(float x, float y, const Parent& parent);
    void MakeReviveEffect(float x, float y, const Parent& parent);
    void MakeTeleportEffect(float x, float y, const Parent& parent);
    void MakeLevelUpEffect(float x, float y, const Parent& parent);
    void MakeGetSkillEffect(float x, float y, const Parent& parent);
    void MakeSkillLevelUpEffect(float x, float y, const Parent& parent);
    Ref<ItemEquipment> MakeEquipment(float x, float y, float z, int eid, int grade);

private:
    void OnCreate() override;
};
