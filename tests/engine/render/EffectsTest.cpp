/*
 * Runs particle systems, trails and clips in a spawned scene for a set time and compares their
 * state with values worked out by hand. Each test spawns its objects from markup, advances the
 * frames with RunFrames or RunSeconds, and reads the components, or for trails the vertices the
 * renderer builds. The later clip tests interfere between frames, by writing to the targets or
 * destroying them, because a player holds on to its targets from one frame to the next. Game time
 * is shared through Time::Scale, which one test sets to zero.
 */
#include "base/math/Random.h"
#include "engine/EngineTest.h"
#include "engine/frame/Lifecycle.h"
#include "engine/frame/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesAreEmittedForTheDurationAndLiveOutTheirTime) {
    // A copy of the game's generator, taken before the system exists. If particles drew from the
    // shared one, the comparison at the end would differ.
    RandomGenerator before = Random::Generator();
    auto system = Spawn(R"(<particles burst="5" rate="21" duration="0.5" lifetime="1" delay="0.2"/>)")
                      ->GetComponent<ParticleSystem>();
    RunSeconds(0.1f);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunSeconds(0.8f);
    // At 0.9 seconds emission has run from 0.2 to 0.7: a burst of 5 and 21 times 0.5, rounded down
    // to 10. The earliest particles live until 1.2, so none is missing yet.
    EXPECT_EQ(system->ParticleCount(), 15);
    EXPECT_EQ(system->ElapsedTime(), 0.5f);
    // Emission is over, but a system plays on while particles live. The last are gone by 1.7
    // seconds, before the next check at 1.9.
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
    // Ten loops of a burst of two would give 20, and with a lifetime of 9 none dies, so the limit
    // of 7 decides. The parent follows the scaled time, which stands still.
    EXPECT_EQ(child->ParticleCount(), 7);
    parent->Stop();
    // Stop ends the emission only, so the child still counts as playing for its living particles;
    // Clear removes those.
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
    // The result of the first flight is ignored; the next one has a stretch to draw, a single quad
    // of four vertices.
    flyOn();
    EXPECT_EQ(flyOn(), 4u);
    // Switching off and on stands for reuse from a pool. The old points must be forgotten, so the
    // next frame has nothing to join and draws no vertices.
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
    // A position track adds to where the object stands: 10 plus half of 4. The sprite, in
    // contrast, changes at its key, at 0.4, with no blending.
    EXPECT_NEAR(body->Object().LocalPosition().Y, 12, 0.01f);
    EXPECT_NEAR(body->Color.A, 0.5f, 0.01f);
    EXPECT_EQ(body->Sprite.Name(), "dot");

    RunSeconds(0.6f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(body->IsShown());
    EXPECT_EQ(root->LocalScale().XY(), Vec2(2, 3));

    // Poses at time 0 at once, without a frame in between, and so also shows the Body that the
    // clip's end had hidden.
    player->Rewind();
    EXPECT_TRUE(body->IsShown());
    EXPECT_NEAR(body->Object().LocalPosition().Y, 10, 0.001f);

    EXPECT_FALSE(player->Play("none"));
    EXPECT_TRUE(player->Play("spin"));
    RunSeconds(1.25f);
    EXPECT_TRUE(player->IsPlaying());
    // The loop has gone round once: 1.25 turns leave a quarter, 90 degrees.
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
    // Read after the destruction and one frame, through Refs that still reach the destroyed ones.
    // From here on these two values must stand still.
    const float alpha = sprite->Color.A, shadeScale = shade->LocalScale().X;
    RunSeconds(0.5f);
    EXPECT_EQ(sprite->Color.A, alpha);
    EXPECT_EQ(shade->LocalScale().X, shadeScale);
    // At 0.75 seconds the surviving tracks stand at 4 times 0.75 and 8 times 0.75; the tolerance
    // leaves room for the extra frame.
    EXPECT_NEAR(body->LocalPosition().Y, 3, 0.1f);
    EXPECT_NEAR(root->LocalPosition().X, 6, 0.2f);
}

// A clip that holds a value sets it again in every frame over what others write meanwhile, and a restart, a switch of
// clip or a copy of the object takes its poses afresh. A position track adds only its own change.
TEST_F(EffectsTest, AHeldClipValueIsSetAgainOverWhatOthersWrite) {
    Ref<SceneObject> root = Spawn(R"(<object>
        <sprite name="Body" sprite="white"/>
        <clip name="hold">
          Body.color 0: #ff0000, 9: #ff0000;
          Body.alpha 0: 0.5, 9: 0.5;
          Body.scale 0: 2, 9: 2;
          rotation 0: 30, 9: 30;
          Body.active 0: true, 9: true;
          Body.y 0: 1, 9: 1
        </clip>
        <clip name="fade">Body.alpha 0: 0.25, 9: 0.25; Body.scale 0: 3, 9: 3</clip>
      </object>)");
    auto player = root->GetComponent<ClipPlayer>();
    Ref<SceneObject> body = root->Find("Body");
    auto sprite = body->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(player->Play("hold"));
    RunFrames(2);
    // Writes over what the clip holds. The move is different: it must survive, since the position
    // track only adds its own 1.
    const auto disturb = [&] {
        sprite->Color = {0, 1, 0, 1};
        body->SetLocalScale(1);
        body->SetActive(false);
        root->SetLocalRotation(0);
        body->Move({0, 5});
    };
    const auto expectHeld = [&](float alpha, float scale, float y) {
        EXPECT_EQ(sprite->Color, Color(1, 0, 0, alpha));
        EXPECT_EQ(body->LocalScale(), Vec3(scale, scale, 1));
        EXPECT_TRUE(body->IsActiveSelf());
        EXPECT_EQ(root->LocalRotation(), 30);
        EXPECT_EQ(body->LocalPosition().Y, y);
    };
    disturb();
    RunFrames();
    // The height is the clip's 1 plus one move of 5. Each later disturb adds another 5, giving 11
    // and 16, while the clip's share must be counted once only, through the rewind and both
    // switches.
    expectHeld(0.5f, 2, 6);

    disturb();
    player->Rewind();
    expectHeld(0.5f, 2, 11);

    ASSERT_TRUE(player->Play("fade"));
    // Play poses at once, before any frame has run.
    EXPECT_EQ(sprite->Color.A, 0.25f);
    EXPECT_EQ(body->LocalScale().X, 3);
    RunFrames();
    ASSERT_TRUE(player->Play("hold"));
    disturb();
    RunFrames();
    expectHeld(0.5f, 2, 16);

    Ref<SceneObject> copy = Instantiate(root);
    Ref<SceneObject> copiedBody = copy->Find("Body");
    // Both bodies are put out of place by different amounts. If the copy's player still held the
    // original Body, the copied one would stay at 1.
    copiedBody->SetLocalScale(1);
    body->SetLocalScale(5);
    RunFrames();
    EXPECT_EQ(copiedBody->LocalScale().X, 2);
    EXPECT_EQ(body->LocalScale().X, 2);
}

// What a scene load frees is let go of by a player that rests meanwhile, and posing again reads none of it, which the
// address sanitizer would find.
TEST_F(EffectsTest, AClipLetsGoOfWhatALoadHasFreed) {
    Ref<SceneObject> root = Spawn(R"(<object>
        <sprite name="Body" sprite="white"/>
        <sprite name="Shade" sprite="white"/>
        <clip>Body.alpha 0: 1, 1: 0 linear; Shade.scale 0: 1, 1: 3 linear; Shade.rotation 0: 0, 1: 90 linear</clip>
      </object>)");
    auto player = root->GetComponent<ClipPlayer>();
    RunSeconds(0.25f);
    // The player must be at rest while its targets go, so that it has no frame of its own in which
    // to notice.
    player->Stop();
    DestroyComponent(root->Find("Body")->GetComponent<SpriteRenderer>());
    Destroy(root->Find("Shade"));
    RunFrames();
    Lifecycle::Reclaim();
    // Whatever lands where the freed ones were must not be written.
    Ref<SceneObject> after = Spawn(R"(<object><sprite sprite="white"/><sprite sprite="white"/></object>)");
    // Taken before the rewind, so a write through a stale target into reused memory would show as
    // a change.
    const float scale = after->Child(0).LocalScale().X, alpha = after->FindInChildren<SpriteRenderer>()->Color.A;
    player->Rewind();
    RunSeconds(0.5f);
    EXPECT_EQ(after->Child(0).LocalScale().X, scale);
    EXPECT_EQ(after->FindInChildren<SpriteRenderer>()->Color.A, alpha);
}

TEST_F(EffectsTest, AFaultyClipDoesNotLoad) {
    // In turn: an unknown target, an unknown field, keys out of order, a missing colon, no keys,
    // and an unknown easing. Each must already fail at loading, not during play.
    for (std::string tracks : {"Nobody.y 0: 1", "colour 0: #fff", "y 1: 0, 0: 1", "y 0 1", "y", "y 0: 1 bounce"})
        EXPECT_ANY_THROW(Spawn("<object><clip>" + tracks + "</clip></object>")) << tracks;
}

} // namespace
