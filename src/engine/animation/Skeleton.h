#pragma once

#include "base/math/Color.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Drawable.h"

#include <string>
#include <string_view>
#include <vector>

struct SkeletonClip;

// An animated cut-out figure, in the world (<skeleton data="...">) or among widgets (<figure data="...">).
// It plays one animation at a time, with others queued behind it. An animation that it lacks takes no time, so
// nothing that waits for one can hang.
class Skeleton : public Drawable {
public:
    // A new object under the parent, at its origin. It plays "idle" if it has that.
    static Ref<Skeleton> Create(SkeletonData data, const Ref<SceneObject>& parent);
    // The same for a screen: one pixel of art is one UI unit, and it runs on real time.
    static Ref<Skeleton> CreateForUI(SkeletonData data, const Ref<SceneObject>& parent);

    // What it plays when it is created, unless something has been asked for by then.
    std::string Animation = "idle";
    bool Loop = true;
    float TimeScale = 1;
    // Keeps moving while the game is paused.
    bool RealTime = false;

    Color Tint;
    // From 0 to 1: how far the figure is washed to white, over its own colours tinted by FlashColor.
    float Flash = 0;
    Color FlashColor;
    // Mirrors the pictures, but not the object or its children.
    bool FlipX = false;
    // Pixels of art to one unit of the object.
    float ArtPerUnit = PixelsPerUnit;
    // Scales the figure to fill its object's rectangle, and centres it there.
    bool Fit = false;

    // Raised with the animation's name each time one reaches its end, a looping one too.
    Event<const std::string&> Completed;

    SkeletonData Data() const { return data; }
    // Also clears the animations and puts on the default skin.
    void SetData(SkeletonData value);
    bool HasAnimation(std::string_view name) const { return data.HasAnimation(name); }

    // Starts at once and drops the queue.
    void Play(std::string_view name, bool loop = false);
    // Starts `delay` seconds after the start of the one before it; without a delay, when that one completes.
    void Queue(std::string_view name, bool loop = false, float delay = 0);
    // Plays the latest animation again from its start.
    void Restart();
    // Stops, drops the queue and returns to the rest pose.
    void Clear();

    // Empty when nothing is playing.
    const std::string& CurrentAnimation() const { return current.Name; }
    bool IsLooping() const { return current.Loop; }
    float Duration() const;
    float Elapsed() const { return current.Elapsed; }
    // True once the animation has run its length, and when there is none.
    bool IsComplete() const { return Elapsed() >= Duration(); }
    // Moves the animation on. The frame loop calls it.
    void Advance(float seconds);

    Skin CurrentSkin() const { return skin.empty() ? data.DefaultSkin() : skin; }
    // Takes a changed copy of the default skin; an empty one stands for the default itself.
    void SetSkin(Skin value);

    void Draw(DrawList& list) override;

protected:
    void OnCreate() override;

private:
    friend Reflect<Skeleton>;

    struct Playback {
        std::string Name;
        const SkeletonClip* Clip = nullptr;
        bool Loop = false;
        float Delay = 0;
        float Elapsed = 0;
        int Completions = 0;

        float ClipTime() const;
    };

    void OnLateUpdate() override;
    Playback Prepare(std::string_view name, bool loop) const;
    void Begin(Playback next);
    void StartQueuedIfDue();
    Affine FigureToObject() const;

    SkeletonData data;
    Skin skin;
    Playback current;
    // The animation before, whose last pose fades into the current one.
    Playback previous;
    std::vector<Playback> queue;
    bool wasDirected = false;
};
