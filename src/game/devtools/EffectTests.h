// Test scenes for effects: a grid of effects that play again and again (space pauses and resumes the game), and a row
// of dying effects every two seconds to count what drawing them costs.
#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

// Plays its effect again each period of game time.
class EffectTester : public Component {
public:
    Ref<ParticleSystem> Effect;
    float LoopingPeriod = 1;
    float Timer = 0;

private:
    void OnUpdate() override;
};

class EffectTestScene : public Component {
public:
    static constexpr int GridWidth = 10;

    int EffectCount = 100;
    Ref<EffectTester> Res;

    // Where tester i stands: a grid ten wide, centred on the origin.
    static Vec3 PlaceOf(int index);
    // 0 when the game runs at exactly 1, else 1.
    static float ToggledScale(float scale);

private:
    void OnStart() override;
    void OnUpdate() override;
};

class DrawcallTest : public Component {
public:
    static constexpr float Period = 2;
    static constexpr int Reach = 8;

    float timer = 0;

private:
    void OnUpdate() override;
};
