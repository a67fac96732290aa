/*
 * Supplies the component that the scene tests attach to objects to see which hooks ran, in what
 * order and on whom. The diary is static, so probes on all objects, StrictProbe's included, write
 * into one text, and TakeDiary empties it as it returns it. A test takes it once beforehand to
 * drop earlier entries.
 */
#pragma once

#include "base/data/Record.h"
#include "engine/scene/Component.h"

// The gap makes wild's value, 4, differ from its position in the list.
ENUM(ProbeMood, calm, wild = 4)

struct ProbeStep {
    float Time = 0;
    Ref<SceneObject> Where;
};
RECORD(ProbeStep, Time, Where)

// A component with a field of every kind, which writes each of its hooks into a shared diary.
class Probe : public Component {
public:
    static std::string TakeDiary() { return std::exchange(diary, {}); }

    Ref<Probe> Other;
    Ref<SceneObject> Label;
    std::vector<Ref<SceneObject>> Slots;
    std::vector<ProbeStep> Steps;
    std::vector<int> Numbers;
    ProbeMood Mood = ProbeMood::calm;
    int Count = 0;
    Event<int> OnPoke;
    Action<> EachUpdate;

    void Add(int amount) { Count += amount; }
    void Note(std::string_view what) const { diary += Object().Name + "." + std::string(what) + " "; }

private:
    static inline std::string diary;

    void OnCreate() override { Note("create"); }
    void OnShow() override { Note("show"); }
    void OnStart() override { Note("start"); }
    // Writes nothing to the diary, so the text does not grow with the number of frames run.
    void OnUpdate() override { EachUpdate(); }
    void OnHide() override { Note("hide"); }
    void OnDestroy() override { Note("destroy"); }
};

class StrictProbe : public Probe {
public:
    Ref<SceneObject> Needed;
};
