/*
 * Checks how far the server trusts a game's own count of event items: a table of calls each claims
 * far more balls than it can have earned, and the stored balance must grow by exactly the row's
 * allowance. Each row first brings the account to the state its call needs, then the balance is
 * read, the call sent and the balance read again. The rows run in order on one account, so only
 * the difference between the two readings means anything.
 */
#include "server/ServerTest.h"

#include <functional>

namespace {

// A battle's requests tell the running events what they earned of their counters ("efs", "evs"): a start the wings
// that it took or itself once, a finish what its battle dropped. None counts more than the call can have earned.
class EventReports : public ServerTest {
protected:
    EventReports() { Arrange("set_chapter", R"({"c1": 7, "c2": 7})"); }

    // The prepaid row builds its own request instead, since there make_dungeon is the call under
    // measurement and not part of the setup.
    void MakeMap(int skipStage = 0) {
        Call("make_dungeon", Json(R"({"diff": 1, "chapter": 1, "hp": 1000, "lv": 1})")
                                 .Set("nodes", ChapterNodes())
                                 .Set("skip_stage", skipStage));
    }

    // The Smeltry board's balls, which buy its prizes.
    int64_t Balls() { return Call("login")["limited_event_value"]["gball"].Or(0).AsInt64(); }
};

struct Report {
    const char* Name;
    // Runs before the first balance reading, so whatever its calls earn stays out of the row's
    // result.
    std::function<void()> Prepare;
    const char* Function;
    // Held as a bare pointer: the text must outlive the loop, as literals do.
    const char* Request;
    // Compared for equality, so a call that credits less than this fails as well as one that
    // credits more.
    int64_t Most;
};

TEST_F(EventReports, CountNoMoreThanTheCallCanHaveEarned) {
    // Named rather than built inside the table, because the row keeps only c_str(), which would
    // dangle once a temporary string was gone.
    const std::string prepaid =
        Json(R"({"diff": 1, "chapter": 1, "skip_stage": 1})").Set("nodes", ChapterNodes()).ToJson();
    const Report reports[] = {
        {"a chapter node's start, two wings", [this] { MakeMap(); }, "start_game", R"({"selected": 0})", 2},
        {"a prepaid chapter, twenty-five wings", [] {}, "make_dungeon", prepaid.c_str(), 25},
        {"a free abyss start", [] {}, "abyss_start", R"({"energy": 0})", 1},
        {"an elite battle's start, ten wings", [] {}, "boss_start", R"({"mode": 0})", 10},
        {"the tower's start", [] {}, "start_infinite_game", "{}", 1},
        {"an abyss stage, one floor", [this] { Call("abyss_start", R"({"energy": 0})"); }, "abyss_finish",
         R"({"stage": 1, "clear": 0})", 1000},
        {"a chapter node, one floor",
         [this] {
             MakeMap();
             Call("start_game", R"({"selected": 0})");
         },
         "finish_game", R"({"selected": 0, "clear": 1})", 1'000},
        {"the ad that triples a chapter node's drops, twice what the node counted",
         [this] {
             // This finish already claims the maximum and is credited its own 1,000 balls before
             // the reading; the bonus then adds 2 x 1,000, which makes three times the node's
             // count.
             MakeMap();
             Call("start_game", R"({"selected": 0})");
             Call("finish_game", Json(R"({"selected": 0, "clear": 1, "efs": ["gball"], "evs": [2147483647]})"));
         },
         "finish_game_bonus", R"({"gball": 2147483647})", 2 * 1'000},
        // A boss battle's foes drop nothing as they fall, but a boss drops a ball as it levels up.
        {"an elite battle whose boss came back once", [this] { Call("boss_start", R"({"mode": 0})"); }, "boss_finish",
         R"({"kill_count": 1, "damage": 5, "boss_ids": ["2019901"]})", 1},
        {"an elite battle whose boss came back 150 times, past the levels that pay",
         [this] { Call("boss_start", R"({"mode": 0})"); }, "boss_finish",
         R"({"kill_count": 150, "damage": 5, "boss_ids": ["2019901"]})", 150},
        {"a double battle of 26 level-ups", [this] { Call("boss_start", R"({"mode": 1})"); }, "boss_finish",
         R"({"kill_count": 26, "damage": 5, "boss_ids": ["2019902", "2019903"]})", 26},
        {"a world boss, which drops nothing", [this] { Call("boss_world_start"); }, "boss_world_finish",
         R"({"boss_lv": 3, "damage": 5000})", 0},
        // A counter named twice counts once.
        {"an abyss stage that names the balls twice", [this] { Call("abyss_start", R"({"energy": 0})"); },
         "abyss_finish", R"({"stage": 1, "clear": 0, "efs": ["gball", "gball"], "evs": [2147483647, 2147483647]})",
         1000},
        {"an elite battle that names the balls twice", [this] { Call("boss_start", R"({"mode": 0})"); }, "boss_finish",
         R"({"kill_count": 1, "damage": 5, "boss_ids": ["2019901"], "efs": ["gball", "gball"], "evs": [1, 1]})", 1},
    };
    for (const Report& report : reports) {
        SCOPED_TRACE(report.Name);
        report.Prepare();
        const int64_t before = Balls();
        const Value request = Json(report.Request);
        // Counters and amounts pair up by position. Rows that bring their own "efs" keep them:
        // with "evs" of [1, 1] and an allowance of 1, counting both entries would give 2 and fail.
        if (!request.Has("efs")) request.Set("efs", Json(R"(["gball"])")).Set("evs", Value::Array({INT32_MAX}));
        Call(report.Function, request);
        EXPECT_EQ(Balls() - before, report.Most);
    }
}

} // namespace
