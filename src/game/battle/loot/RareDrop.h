// A drop that is kept by what it is, not by how many: it shows the item's icon in a glow of its grade, with a beam of
// light that fades after a while. The mode's record has it already; taking it only makes a sound and a glint.
#pragma once

#include "base/math/Color.h"
#include "engine/render/Sprite.h"
#include "game/battle/loot/Pickup.h"

class ParticleSystem;
class SpriteRenderer;

class RareDrop : public Pickup {
public:
    Ref<SpriteRenderer> SpriteIcon, SpriteBack;
    Ref<SceneObject> SpriteObj, EffectObj;
    // By grade. The second child of each is its beam.
    std::vector<Ref<SceneObject>> ObjDropEffects;

    bool IsVisible = true;
    Ref<SceneObject> ObjDropEffect;
    Ref<ParticleSystem> particleLine;
    Color OrgColor;

    // Builds the look.
    virtual void Refresh() = 0;
    void SetToHero() override;
    void StartAlphaAnimation(float time);

protected:
    void Take() override;

    void SetVisible(bool isVisible);
    void ShowDropEffect(int index, bool withBeam);
    // The lowest grades have no beam.
    void ShowGrade(int grade, const std::vector<Sprite>& backgrounds);

private:
    Routine OnAlphaAnimation(float time);
};
