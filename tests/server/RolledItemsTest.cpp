#include "server/ServerTest.h"

#include <functional>

namespace {

// The game rolls the items of drops, chests and reward boxes and sends them for the server to keep. The server takes
// only what such a roll makes: a new item, at level 0 and not awakened, of the grades that its source gives, its rolls
// within their ranges and its options those of the places of its grade.
class RolledItems : public ServerTest {
protected:
    RolledItems() {
        Arrange("set_chapter", R"({"c1": 18, "c2": 3, "as": 3})");
        Arrange("refill_resources", R"({"isallres": 0, "res_name": "cash", "resnum": 100000})");
    }

    void MakeMap(int chapter) {
        Call("make_dungeon",
             Json(R"({"diff": 1, "hp": 1000, "lv": 1})").Set("nodes", ChapterNodes()).Set("chapter", chapter));
    }

    // What the player holds: the items and the gems.
    std::pair<int, int64_t> Holdings() {
        Call("login");
        return {Reply["equipments"].Size(), User("fcash") + User("pcash")};
    }
};

// A grade-3 bow as the special chest rolls it: its main roll, and one option of each of its grade's two places.
constexpr const char* Honest =
    R"({"eid": 40703, "grade": 3, "lv": 0, "mv": 105, "owner": 0, "ops": {"52051": 80, "52361": 100}, "ops_m": {}})";

// Each is a record that the server keeps as an item, and that no roll of a new item makes.
constexpr const char* Lies[] = {
    // Mythic, awakened to the top and at its highest level.
    R"({"eid": 40703, "grade": 7, "ac": 20, "lv": 180, "mv": 200, "ops": {"52051": 200}, "ops_m": {"53061": 100}})",
    R"({"eid": 40703, "grade": 3, "lv": 30, "mv": 105, "ops": {}})",
    R"({"eid": 40703, "grade": 3, "lv": 0, "mv": 200, "ops": {}})",
    R"({"eid": 40703, "grade": 3, "lv": 0, "mv": 99, "ops": {}})",
    R"({"eid": 40703, "grade": 3, "lv": 0, "mv": 105, "ops": {"52051": 200}})",
    // An option of the third place, which a grade-3 item does not have.
    R"({"eid": 40703, "grade": 3, "lv": 0, "mv": 105, "ops": {"52311": 90}})",
    R"({"eid": 40703, "grade": 3, "lv": 0, "mv": 105, "ops": {}, "ops_m": {"53061": 100}})",
    // Of a grade that no chest of these gives.
    R"({"eid": 40703, "grade": 6, "lv": 0, "mv": 105, "ops": {}})",
};

struct Route {
    const char* Name;
    std::function<void()> Prepare;
    const char* Function;
    const char* Request;
    const char* Key; // the list that carries the item
};

TEST_F(RolledItems, AreKeptOnlyAsARollMakesThem) {
    const Route routes[] = {
        {"a chapter node's drops",
         [this] {
             MakeMap(19);
             Call("start_game", R"({"selected": 0})");
         },
         "finish_game", R"({"selected": 0, "clear": 1})", "equipments"},
        {"a chapter's first clear",
         [this] {
             MakeMap(19);
             Call("start_game", R"({"selected": 0})");
             Call("finish_game", R"({"selected": 0, "clear": 1})");
             Arrange("set_dungeon_node");
             Call("start_game", R"({"selected": 20})");
         },
         "finish_game", R"({"selected": 20, "clear": 2})", "equipment_first_clear"},
        {"an abyss stage's drops", [this] { Call("abyss_start", R"({"energy": 0})"); }, "abyss_finish",
         R"({"stage": 2, "clear": 0})", "dropped_results"},
        {"the tower's drops", [this] { Call("start_infinite_game"); }, "finish_infinite_game",
         R"({"wave": 4, "is_proceed": 1})", "equipments"},
        {"a special chest", [] {}, "gacha_special", R"({"is_free": 0})", "equipments"},
        {"a beginner's chest day", [this] { Arrange("set_attendance", R"({"nu_1": 7, "nu_2": 1})"); },
         "new_user_event_present", R"({"idx": 2})", "equipments"},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.Name);
        route.Prepare();
        const auto held = Holdings();
        for (const char* lie : Lies) {
            SCOPED_TRACE(lie);
            const Value request = Json(route.Request).Set(route.Key, Value::Array({Json(lie)}));
            EXPECT_EQ(Try(route.Function, request), JNetResult::StrangeEquipment);
            EXPECT_EQ(Holdings(), held);
        }
        Call(route.Function, Json(route.Request).Set(route.Key, Value::Array({Json(Honest)})));
        EXPECT_EQ(Holdings().first, held.first + 1);
    }
}

// A battle drops no more items than it has kills: a thousand a floor.
TEST_F(RolledItems, ABattleDropsNoMoreItemsThanKills) {
    Call("abyss_start", R"({"energy": 0})");
    const Value items = Value::Array();
    for (int n = 0; n < 1001; ++n)
        items.Push(Json(R"({"eid": 40703, "grade": 1, "lv": 0, "mv": 100, "ops": {}})"));
    const int held = Holdings().first;
    EXPECT_EQ(Try("abyss_finish", Json(R"({"stage": 1, "clear": 0})").Set("dropped_results", items)),
              JNetResult::UnknownError);
    EXPECT_EQ(Holdings().first, held);
}

} // namespace
