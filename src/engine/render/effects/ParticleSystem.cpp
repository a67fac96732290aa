/*
 * Keeps a list of particles that is moved, thinned and added to once a frame, then drawn as one
 * sprite each. Play, Stop and the clock in elapsed only decide whether new particles are born;
 * those alive go on by themselves until their lifetime is over or Clear drops them. World-space
 * particles are converted once, at birth, and the later steps must keep to the same space.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "base/StaticReset.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/frame/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"

#include <algorithm>
#include <cmath>

namespace {

// Seeds each system's generator with a number of its own, so that systems with equal settings do
// not throw the same pattern.
int64_t systemCount = 0;
STATIC_RESET(systemCount = 0)

bool SetParticlesAttribute(SceneObject& object, std::string_view name, std::string_view value) {
    if (name != "size") return false;
    ParseField(object.GetComponent<ParticleSystem>()->StartSize, value);
    return true;
}

} // namespace

COMPONENT(ParticleSystem, Drawable, Sprite, Additive, Duration, Loop, PlayOnShow, Delay, Burst, Rate, MaxParticles, Box,
          Radius, Angle, Speed, Squash, Gravity, Drag, WorldSpace, Lifetime, StartSize, EndSize, StartRotation, Spin,
          Align, AS("Color", StartColor), EndColor, FadeIn, FadeOut, SimulationSpeed, Unscaled)
ELEMENT(particles, .Components = {"ParticleSystem"}, .SetAttribute = SetParticlesAttribute)

void ParseField(Spread& spread, std::string_view text) {
    // With one word, front and back are the same, so "3" gives a spread from 3 to 3.
    std::vector<std::string> words = SplitNonEmpty(text, ' ');
    if (words.empty() || words.size() > 2) Fail("\"{0}\" is not one or two numbers", text);
    spread = {ParseFloat(words.front()), ParseFloat(words.back())};
}

ParticleSystem::ParticleSystem() : random(++systemCount) {}

void ParticleSystem::Play(bool withChildren) {
    // Particles from an earlier run are left alive. A delay of 0.5 starts the clock at -0.5, and
    // nothing is born until it reaches 0.
    emitting = burstDue = true;
    elapsed = -Delay;
    owed = 0;
    if (withChildren) ForDescendants(&ParticleSystem::Play);
}

void ParticleSystem::Stop(bool withChildren) {
    emitting = false;
    if (withChildren) ForDescendants(&ParticleSystem::Stop);
}

void ParticleSystem::Clear(bool withChildren) {
    particles.clear();
    if (withChildren) ForDescendants(&ParticleSystem::Clear);
}

void ParticleSystem::ForDescendants(void (ParticleSystem::*action)(bool)) {
    if (Object().ChildCount() == 0) return;
    // The search has already found the nested systems, so each is told to leave its own
    // descendants out.
    for (const Ref<ParticleSystem>& system : Object().FindAllInChildren<ParticleSystem>())
        if (system.Get() != this) (*system.*action)(false);
}

void ParticleSystem::OnShow() {
    Drawable::OnShow();
    if (PlayOnShow) Play(false);
}

void ParticleSystem::OnHide() {
    Drawable::OnHide();
    Stop(false);
    Clear(false);
}

// Late, so that particles are born where the object has been moved to in this frame.
void ParticleSystem::OnLateUpdate() {
    float seconds = (Unscaled ? std::min(Time::UnscaledDelta, Time::LongestFrame) : Time::Delta) * SimulationSpeed;
    // Moves first, so that new particles are drawn at their starting point with an age of 0.
    MoveParticles(seconds);
    if (emitting) RunEmission(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    if (particles.empty()) return;
    // The exponential makes drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    float kept = std::exp(-Drag * seconds);
    // Gravity is in the object's units, while world-space velocities were scaled at birth, so the
    // fall takes the object's scale too.
    float fall = Gravity * seconds * (WorldSpace ? Object().WorldTransform().AxisY.Length() : 1);
    for (Particle& particle : particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * kept - Vec2(0, fall);
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    // Time within the delay earns nothing: a step from -0.01 to 0.02 counts as 0.02 seconds.
    float before = ElapsedTime();
    elapsed += seconds;
    if (elapsed < 0) return;
    if (std::exchange(burstDue, false)) Emit(Burst);

    // At a rate of 10, a frame of 0.25 seconds earns 2.5: two are born and 0.5 is carried over.
    // Without a loop, time past the duration is not counted. Births that MaxParticles holds back
    // are not made up for later.
    owed += Rate * ((Loop ? elapsed : std::min(elapsed, Duration)) - before);
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);

    if (elapsed < Duration) return;
    // A loop carries the surplus into the next round, so 1.02 of a duration of 1 becomes 0.02, and
    // the burst follows in the next frame. A duration of zero ends at once instead of dividing by
    // zero.
    emitting = burstDue = Loop && Duration > 0;
    elapsed = emitting ? std::fmod(elapsed, Duration) : Duration;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) {
        // Each takes its own slice of the arc, so that a burst is never lopsided.
        float degrees = Angle.Low + (Angle.High - Angle.Low) * (i + random.Value()) / count;
        Vec2 direction = Vec2::FromDegrees(degrees) * Vec2(1, Squash);
        Vec2 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
        // The least lifetime keeps the divisions by it in Draw and ColorOf finite.
        Particle particle{.Position = Box * inBox + direction * Pick(Radius),
                          .Velocity = direction * Pick(Speed),
                          .Lifetime = std::max(Pick(Lifetime), 1e-3f),
                          .Size = Pick(StartSize),
                          .Rotation = Pick(StartRotation),
                          .Spin = Pick(Spin),
                          .Tint = StartColor};
        if (WorldSpace) {
            const Affine& toWorld = Object().WorldTransform();
            particle.Position = toWorld.Point(particle.Position);
            particle.Velocity = toWorld.Direction(particle.Velocity);
            particle.Size *= toWorld.AxisY.Length();
        }
        particles.push_back(particle);
    }
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    float life = particle.Age / particle.Lifetime;
    Color color = particle.Tint;
    // The end colour's alpha is scaled by the birth alpha: 0.5 at birth and 1 at the end stays 0.5
    // throughout, before the fades.
    if (EndColor) color = Lerp(color, EndColor->WithAlpha(EndColor->A * color.A), life);
    // A fade of 0 is never divided by, as life is at least 0 and below 1 here. With a FadeOut of
    // 0.5, a life of 0.75 halves the alpha.
    if (life < FadeIn) color.A *= life / FadeIn;
    if (1 - life < FadeOut) color.A *= (1 - life) / FadeOut;
    return color;
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty()) return;
    static const class Sprite dot = ::Sprite::Load("particles/glow");
    // The member named Sprite hides the type, hence the word class here.
    class Sprite picture = Sprite ? Sprite : dot;
    // The picture's area at a width of one unit, so that the scale set below is the width itself.
    Bounds unitWide = picture.Area(picture.Size().X);
    Affine space = WorldSpace ? Affine() : Object().WorldTransform();
    for (const Particle& particle : particles) {
        float size = particle.Size * (1 + (EndSize - 1) * particle.Age / particle.Lifetime);
        float degrees = particle.Rotation + (Align ? particle.Velocity.Degrees() : 0);
        list.SetTransform(space * Affine::From(particle.Position, degrees, {size, size}));
        list.AddSprite(picture, unitWide, {ColorOf(particle), Additive});
    }
}
