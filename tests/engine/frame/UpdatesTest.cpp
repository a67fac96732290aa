#include "engine/EngineTest.h"
#include "engine/scene/Probe.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <random>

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

// Components hidden, shown again, destroyed and made, between passes and in the middle of one, while the holes that
// they leave are many enough for the list to close up in some passes and few enough for it to keep them in others. A
// model of the list says who is reached, checked as each is: one hidden before its turn is not, one shown again
// during a pass joins at the end and waits for the next, and one made waits for its start, after those.
TEST_F(UpdatesTest, ManyComingAndGoingKeepTheOrderWhetherTheListClosesUpOrNot) {
    std::mt19937 random(7);
    const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    std::map<std::string, Ref<Probe>> probes;
    std::vector<std::string> places; // the model of the list, in which a hole is an empty name
    std::vector<std::string> made;   // waiting for their start
    int serial = 0;
    const auto hide = [&](const std::string& name) { std::ranges::replace(places, name, std::string()); };
    const auto change = [&] {
        std::vector<std::string> names;
        std::ranges::copy_if(places, std::back_inserter(names), [](const std::string& name) { return !name.empty(); });
        const std::string name = names[pick(names.size())];
        // As many made as hidden for good, so that the crowd stays about as large.
        switch (names.size() < 20 ? 3 : pick(5)) {
        case 0:
            hide(name);
            probes[name]->SetEnabled(false);
            break;
        case 1:
            hide(name);
            probes[name]->SetEnabled(false);
            probes[name]->SetEnabled(true);
            places.push_back(name);
            break;
        case 2:
            hide(name);
            DestroyNow(probes[name]->Object());
            probes.erase(name); // so that it is freed at the frame's end, for one made later to take its memory
            break;
        default:
            made.push_back("n" + std::to_string(serial++));
            probes[made.back()] = MakeProbe(made.back());
            break;
        }
    };
    const auto start = [&] {
        places.insert(places.end(), made.begin(), made.end());
        made.clear();
    };
    std::string all;
    for (int i = 0; i < 40; ++i) {
        places.push_back("p" + std::to_string(i));
        probes[places.back()] = MakeProbe(places.back());
        all += places.back() + " ";
    }
    ASSERT_EQ(Frame(), all);

    for (int frame = 0; frame < 80; ++frame) {
        // Many changes in some frames, so that holes pile up, and few in others.
        const int changes = frame % 8 < 3 ? 6 : 1;
        for (int i = 0; i < changes; ++i)
            change();
        start();
        const size_t count = places.size();
        size_t next = 0;
        std::string expected;
        for (const std::string& name : places) {
            if (name.empty()) continue;
            chores[name] = [&, changes] {
                while (next < count && places[next].empty())
                    ++next;
                if (next < count) expected += places[next++] + " ";
                if (pick(3) == 0)
                    for (int i = 0; i < changes; ++i)
                        change();
            };
        }
        EXPECT_EQ(Frame(), expected) << "frame " << frame;
        chores.clear();
        start();
    }
}
