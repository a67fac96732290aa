/*
 * Drives test scenes for effects by adding up frame time in timers and acting once a period has
 * passed. The grid scene makes its testers at start, places and activates them, and from then on
 * each tester restarts its own effect. The space key changes Time::Scale for the whole game, not
 * for one tester.
 */
#include "game/devtools/EffectTests.h"

#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/effects/GameEffect.h"

COMPONENT(EffectTester, Component, Effect, LoopingPeriod, Timer)
COMPONENT(EffectTestScene, Component, EffectCount, Res)
COMPONENT(DrawcallTest, Component, timer)

void EffectTester::OnUpdate() {
    Timer += Time::Delta;
    if (Timer <= LoopingPeriod) return;
    // Subtracting the period keeps the excess: at 1.25 with a period of 1, the next round starts
    // from 0.25.
    Timer -= LoopingPeriod;
    Effect->Stop();
    Effect->Play();
}

Vec3 EffectTestScene::PlaceOf(int index) {
    return {static_cast<float>(index % GridWidth) - 4.5f, static_cast<float>(index / GridWidth) - 4.5f, 0};
}

float EffectTestScene::ToggledScale(float scale) {
    return scale == 1 ? 0.f : 1.f;
}

void EffectTestScene::OnStart() {
    for (int i = 0; i < EffectCount; ++i) {
        const Ref<EffectTester> tester = Instantiate(Res, Object());
        tester->Object().SetLocalPosition(PlaceOf(i));
        tester->Object().SetActive(true);
    }
}

void EffectTestScene::OnUpdate() {
    if (Input::WasKeyPressed(Key::Space)) Time::Scale = ToggledScale(Time::Scale);
}

void DrawcallTest::OnUpdate() {
    timer += Time::Delta;
    if (timer <= Period) return;
    if (GameEffect::Instance)
        for (int x = -Reach; x <= Reach; ++x)
            GameEffect::Instance->MakeDyingEffect(static_cast<float>(x), 0, false);
    timer -= Period;
}
