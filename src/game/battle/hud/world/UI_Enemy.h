// The bar over a character's head. A boss whose HP is on the HUD has one too, with its gauge hidden.
#pragma once

#include "engine/scene/Component.h"

class JEnemy;
class Text;
class UI_Gauge;

class UI_Enemy : public Component {
public:
    Ref<JEnemy> Parent;
    Ref<UI_Gauge> gauge, shieldGauge;
    Ref<Text> textLv;

    virtual void Init(bool isElite, bool isSummoner, bool isDoubleBoss);
    void InitShield();
    void SetHp(int64_t cur, int64_t max, float duration, bool directly);
    // A shield that is used up also goes off the character.
    void SetShield(int64_t cur, int64_t max, float duration, bool directly);
    void SetLv(int lv);
    virtual void RunHealEffect(Vec3 pos, const Ref<SceneObject>& parent);
    void UpdatePos();
    // Leaves a trap's bar alone.
    void SetEnable(bool enable);
    virtual void DestroyUI();

protected:
    static Ref<UI_Gauge> MakeGauge(std::string_view path, const Ref<SceneObject>& parent);

private:
    void OnLateUpdate() override { UpdatePos(); }
};

// A bar whose gauge stands on the screen instead.
class UI_Boss : public UI_Enemy {
public:
    void Init(bool isElite, bool isSummoner, bool isDoubleBoss) override;
};
