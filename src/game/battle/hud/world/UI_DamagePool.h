// The numbers and words that float up from the battlefield. Each kind has a fixed ring of texts, in which a new one
// takes the place of the oldest. Offsets are in hundredths of a world unit.
#pragma once

#include "base/math/Color.h"
#include "game/framework/Singleton.h"
#include "game/framework/util/JColor.h"

class TextDamage;

class UI_DamagePool : public SingletonAllTime<UI_DamagePool> {
public:
    int CurIdx = 0, CurStateIdx = 0;
    std::vector<Ref<TextDamage>> Texts, TextsState;
    Color Normal, Critical = Color::Red, ExtremeCritical{0.55f, 0, 1};
    Color Miss = Common::JColor::yellow, Phoenix = Color::Cyan, Death = Color::Gray, Heal = Color::Green;
    std::string MessageMiss, MessagePhoenix, MessageDeath, MessageBonusScore, MessageBonusCoin;

    void StopAll();
    void RunNormal(int64_t damage, Vec3 offset, bool isCritical, bool isExtremeCritical,
                   const Ref<SceneObject>& parent);
    void RunNormalForBoss(int64_t damage, Vec3 offset, bool isCritical, bool isExtremeCritical, Vec3 hitpos);
    void RunHero(int64_t damage, Vec3 offset, const Ref<SceneObject>& parent);
    void RunHeal(int64_t amount, Vec3 offset, const Ref<SceneObject>& parent);
    void RunDeath(Vec3 offset, const Ref<SceneObject>& parent);
    void RunEvasion(Vec3 offset, const Ref<SceneObject>& parent);
    void RunPhoenix(Vec3 offset, const Ref<SceneObject>& parent);
    void RunBonusScore(int64_t score, Vec3 offset, const Ref<SceneObject>& parent);
    void RunBonusCoin(int64_t coin, float offset_x, float offset_y, float offset_z, const Ref<SceneObject>& parent);

    TextDamage& GetNextText();
    TextDamage& GetNextStateText();
    static Vec3 GetRandomOffset(float rangeX, float rangeY);

private:
    struct HitLook {
        Color Tint;
        float Growth, Delay;
    };

    void OnCreate() override;
    HitLook LookOfHit(bool isCritical, bool isExtremeCritical) const;
    void RunWord(std::string word, Color color, Vec3 offset, const Ref<SceneObject>& parent);
};
