#include "engine/EngineTest.h"
#include "engine/scene/Probe.h"

#include <functional>
#include <map>

namespace {

class UpdatesTest : public EngineTest {
protected:
    // Each probe notes its update in the log, after whatever it is told to do once.
    Ref<Probe> MakeProbe(std::string name) {
        const Ref<Probe> probe = SceneObject::Create(name)->AddComponent<Probe>();
        Probe* self = probe.Get();
        probe->EachUpdate = {self, [this, name] {
                                 if (const auto chore = chores.extract(name)) chore.mapped()();
                                 log += name + " ";
                             }};
        return probe;
    }
    std::string Frame() {
        RunFrames();
        return std::exchange(log, {});
    }

    std::map<std::string, std::function<void()>> chores;
    std::string log;
};

} // namespace

TEST_F(UpdatesTest, HiddenOnesAreSkippedAndShownOnesWaitForTheNextPassInTheirOrder) {
    std::map<std::string, Ref<Probe>> probes;
    for (const char* name : {"a", "b", "c", "d", "e", "x"})
        probes[name] = MakeProbe(name);
    EXPECT_EQ(Frame(), "a b c d e x ");
    probes["x"]->SetEnabled(false);

    chores["a"] = [&] { probes["c"]->SetEnabled(false); };
    chores["b"] = [&] { probes["x"]->SetEnabled(true); };
    chores["d"] = [&] {
        probes["a"]->SetEnabled(false);
        probes["e"]->SetEnabled(false);
        probes["e"]->SetEnabled(true);
    };
    EXPECT_EQ(Frame(), "a b d ");
    EXPECT_EQ(Frame(), "b d x e ");

    // Each one still knows its place after the list closed up.
    probes["d"]->SetEnabled(false);
    probes["e"]->SetEnabled(false);
    EXPECT_EQ(Frame(), "b x ");
    probes["a"]->SetEnabled(true);
    EXPECT_EQ(Frame(), "b x a ");
}
