/*
 * Builds the look of a rare drop and fades its beam. Refresh in the derived class calls ShowGrade
 * or ShowDropEffect, which picks the glow and starts the fade routine. The beam's colour is shared
 * between uses, so it is put back both after a fade and before a new look.
 */
#include "game/battle/loot/RareDrop.h"

#include "base/math/Numeric.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "game/battle/effects/GameEffect.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(RareDrop, Pickup, SpriteIcon, SpriteBack, SpriteObj, EffectObj, ObjDropEffects)

namespace {

constexpr int BeamChild = 1;
constexpr int LowestGradeWithBeam = 3;
constexpr float BeamTime = 3, BeamFade = 0.1f;

} // namespace

void RareDrop::SetVisible(bool isVisible) {
    IsVisible = isVisible;
    SpriteObj->SetActive(isVisible);
    EffectObj->SetActive(isVisible);
}

void RareDrop::ShowGrade(int grade, const std::vector<Sprite>& backgrounds) {
    SpriteBack->Sprite = At(backgrounds, grade - 1);
    // Grades count from 1 and the lists from 0; grade 3 is the first with a beam.
    ShowDropEffect(grade - 1, grade >= LowestGradeWithBeam);
}

void RareDrop::ShowDropEffect(int index, bool withBeam) {
    // Its last use may have been cut short in the middle of the fade.
    if (particleLine) particleLine->StartColor = OrgColor;
    for (const Ref<SceneObject>& effect : ObjDropEffects)
        effect->SetActive(false);

    ObjDropEffect = At(ObjDropEffects, index);
    particleLine = ObjDropEffect->Child(BeamChild).GetComponent<ParticleSystem>();
    // Read only after the restore above, or a half-faded colour would be kept as the original.
    OrgColor = particleLine->StartColor;
    particleLine->Object().SetActive(withBeam);
    ObjDropEffect->SetActive(true);
    StartAlphaAnimation(BeamTime);
}

void RareDrop::StartAlphaAnimation(float time) {
    StartRoutine(OnAlphaAnimation(time));
}

Routine RareDrop::OnAlphaAnimation(float time) {
    co_await Seconds(time);
    while (particleLine->StartColor.A > Invisible) {
        // Each frame keeps nine tenths of the alpha, so a full beam is gone after about 53 frames.
        particleLine->StartColor.A *= 1 - BeamFade;
        co_await NextFrame();
    }
    particleLine->StartColor = OrgColor;
    particleLine->Object().SetActive(false);
}

void RareDrop::SetToHero() {
    Pickup::SetToHero();
    ObjDropEffect->SetActive(false);
}

void RareDrop::Take() {
    callback();
    // A hidden drop is taken without the sound.
    if (IsVisible) JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->GetEquipment);
    GameEffect::Instance->MakePickUpEffect();
}
