// The zone around a supporter, who offers the hero standing in it a heal of Power percent or a sub skill's next level,
// and leaves after the choice. The second move is a moment's rest after the hero has walked away.
#pragma once

#include "game/battle/missiles/Missile.h"

class JPopup;

class Missile_Supporter : public Missile {
public:
    Ref<JPopup> ResPopup;

    void Collide(JObject& obj, int64_t damage) override;
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}
    void OnTriggerExit(Collider& other) override;

private:
    void Move() override {}
    void Move2() override;
    void Collision() override;

    void OpenChoice();
    void ChooseHeal();
    void ChooseLevelUp(const std::vector<std::string>& sids, const std::vector<int>& levels);
    void Leave();
};
