#pragma once

#include "base/math/Color.h"
#include "base/math/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

// A number drawn anew for each particle, written "low high" or as one number.
struct Spread {
    float Low = 0, High = Low;
};
void ParseField(Spread& spread, std::string_view text);

// Throws small pictures that move, shrink and fade. Lengths are in the object's own units, so UI units below a canvas.
// It has a generator of its own: showing effects never changes the course of a battle.
class ParticleSystem : public Drawable {
    struct Particle {
        Vec2 Position, Velocity;
        float Age, Lifetime, Size, Rotation, Spin;
        Color Tint;
    };

public:
    // What every frame reads comes first, after the drawable's own fields, so that a crowd of systems is read in few
    // cache lines of each.
    float SimulationSpeed = 1;
    // Runs on while the game is paused.
    bool Unscaled = false;
    // Particles stay behind when the object moves on.
    bool WorldSpace = false;
    // Emission lasts for the duration, and begins again when it loops.
    bool Loop = false;
    float Duration = 1;
    // So many at the start of each round, and so many a second.
    int Burst = 0;
    float Rate = 0;
    // A downward acceleration, and how quickly a particle loses its speed.
    float Gravity = 0, Drag = 0;

private:
    std::vector<Particle> particles;
    // Negative during the delay.
    float elapsed = 0;
    // The fraction of a particle that the rate has earned so far.
    float owed = 0;
    bool emitting = false, burstDue = false;

public:
    // A soft dot when empty.
    class Sprite Sprite;
    bool Additive = false;

    bool PlayOnShow = true;
    float Delay = 0;
    int MaxParticles = 200;

    // A particle starts this far from a point of the box, in the direction that it flies (degrees from +x).
    Vec2 Box;
    Spread Radius, Angle{0, 360}, Speed;
    // Flattens the start and the flight, for an effect that lies on the floor.
    float Squash = 1;
    Spread Lifetime{0.5f};
    // The picture's width; EndSize multiplies it by the end of the life.
    Spread StartSize{0.2f};
    float EndSize = 1;
    Spread StartRotation, Spin;
    // Turns the picture's right side to where it flies.
    bool Align = false;
    // Taken at a particle's birth. Its alpha also applies to the end colour.
    Color StartColor;
    std::optional<Color> EndColor;
    // The parts of a life spent fading in and out.
    float FadeIn = 0, FadeOut = 0.5f;

    ParticleSystem();

    // Each of these also reaches the systems on shown descendants. Play starts from the beginning; Stop ends the
    // emission and lets the particles live out their time; Clear removes them.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);

    // Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    // Within the current round: from 0 to the duration.
    float ElapsedTime() const { return elapsed > 0 ? elapsed : 0; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(DrawList& list) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnLateUpdate() override;

    void ForDescendants(void (ParticleSystem::*action)(bool));
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void Emit(int count);
    float Pick(Spread spread) { return random.Range(spread.Low, spread.High); }
    Color ColorOf(const Particle& particle) const;

    RandomGenerator random;
};
