#include "base/math/Random.h"
#include "engine/EngineTest.h"
#include "engine/frame/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesAreEmittedForTheDurationAndLiveOutTheirTime) {
    RandomGenerator before = Random::Generator();
    auto system = Spawn(R"(<particles burst="5" rate="21" duration="0.5" lifetime="1" delay="0.2"/>)")
                      ->GetComponent<ParticleSystem>();
    RunSeconds(0.1f);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunSeconds(0.8f);
    EXPECT_EQ(system->ParticleCount(), 15);
    EXPECT_EQ(system->ElapsedTime(), 0.5f);
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(1);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Random::Generator().NextBits(), before.NextBits());
}

TEST_F(EffectsTest, ParticleControlsReachChildrenAndAPauseHoldsAllButTheUnscaled) {
    Ref<SceneObject> root = Spawn(R"(<particles playonshow="false" rate="60" loop="true">
        <particles playonshow="false" burst="2" duration="0.1" loop="true" lifetime="9" maxparticles="7" unscaled="true"/>
      </particles>)");
    auto parent = root->GetComponent<ParticleSystem>(), child = root->Child(0).GetComponent<ParticleSystem>();
    Time::Scale = 0;
    RunFrames(2);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    RunSeconds(1);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 7);
    parent->Stop();
    EXPECT_TRUE(child->IsPlaying());
    parent->Clear();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(EffectsTest, ATrailFollowsFadesAndDoesNotBridgeAReuse) {
    Renderer renderer;
    Ref<SceneObject> shot = Spawn(R"(<trail lifetime="0.2"/>)");
    auto flyOn = [&] {
        shot->Move({0.5f, 0});
        RunFrames();
        return renderer.BuildFrame().Vertices().size();
    };
    flyOn();
    EXPECT_EQ(flyOn(), 4u);
    shot->SetActive(false);
    shot->SetActive(true);
    EXPECT_EQ(flyOn(), 0u);
    EXPECT_EQ(flyOn(), 4u);
    RunSeconds(0.3f);
    EXPECT_TRUE(renderer.BuildFrame().Vertices().empty());
}

TEST_F(EffectsTest, ClipsMoveTheirTargetsAndRewind) {
    Ref<SceneObject> root = Spawn(R"(<object>
        <sprite name="Body" sprite="white" y="10"/>
        <clip name="rise">
          Body.y 0: 0, 1: 4 linear;
          Body.alpha 0: 1, 1: 0 linear;
          Body.sprite 0: white, 0.4: particles/dot;
          Body.active 0: true, 1: false;
          scale 0: 1, 1: 2 3
        </clip>
        <clip name="spin" loop="true">rotation 0: 0, 1: 360 linear</clip>
      </object>)");
    auto player = root->GetComponent<ClipPlayer>();
    auto body = root->FindInChildren<SpriteRenderer>();
    RunSeconds(0.5f);
    EXPECT_NEAR(body->Object().LocalPosition().Y, 12, 0.01f);
    EXPECT_NEAR(body->Color.A, 0.5f, 0.01f);
    EXPECT_EQ(body->Sprite.Name(), "dot");

    RunSeconds(0.6f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(body->IsShown());
    EXPECT_EQ(root->LocalScale().XY(), Vec2(2, 3));

    player->Rewind();
    EXPECT_TRUE(body->IsShown());
    EXPECT_NEAR(body->Object().LocalPosition().Y, 10, 0.001f);

    EXPECT_FALSE(player->Play("none"));
    EXPECT_TRUE(player->Play("spin"));
    RunSeconds(1.25f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(root->LocalRotation(), 90, 0.1f);
}

// A clip goes on with what is left when a target, or the component that holds a field, is destroyed while it plays.
TEST_F(EffectsTest, AClipPassesOverWhatHasBeenDestroyed) {
    Ref<SceneObject> root = Spawn(R"(<object>
        <sprite name="Body" sprite="white"/>
        <sprite name="Shade" sprite="white"/>
        <clip>
          Body.alpha 0: 1, 1: 0 linear;
          Body.y 0: 0, 1: 4 linear;
          Shade.scale 0: 1, 1: 3 linear;
          Shade.x 0: 0, 1: 2 linear;
          x 0: 0, 1: 8 linear
        </clip>
      </object>)");
    Ref<SceneObject> body = root->Find("Body"), shade = root->Find("Shade");
    Ref<SpriteRenderer> sprite = body->GetComponent<SpriteRenderer>();
    RunSeconds(0.25f);
    DestroyComponent(sprite);
    DestroyNow(shade);
    RunFrames();
    const float alpha = sprite->Color.A, shadeScale = shade->LocalScale().X;
    RunSeconds(0.5f);
    EXPECT_EQ(sprite->Color.A, alpha);
    EXPECT_EQ(shade->LocalScale().X, shadeScale);
    EXPECT_NEAR(body->LocalPosition().Y, 3, 0.1f);
    EXPECT_NEAR(root->LocalPosition().X, 6, 0.2f);
}

TEST_F(EffectsTest, AFaultyClipDoesNotLoad) {
    for (std::string tracks : {"Nobody.y 0: 1", "colour 0: #fff", "y 1: 0, 0: 1", "y 0 1", "y", "y 0: 1 bounce"})
        EXPECT_ANY_THROW(Spawn("<object><clip>" + tracks + "</clip></object>")) << tracks;
}

} // namespace
