#include "server/ServerTest.h"

namespace {

class Social : public ServerTest {
protected:
    // Another player, who has climbed, wears two items and a costume, and has killed a few monsters.
    Server::Session Climber() {
        const Server::Session viewer = Session;
        Session = Host.Accounts().SignInAsGuest();
        Call("login");
        const Value uid = Session.User.Id;
        Arrange("set_chapter", Json(R"({"c1": 7, "c2": 3})").Set("uid", uid));
        Arrange("add_item_test", Json(R"({"equip": 1, "equipments": [{"eid": 40803, "grade": 7, "ac": 20, "lv": 180},
                                                                      {"eid": 40804, "grade": 5, "lv": 60}]})")
                                     .Set("uid", uid));
        Arrange("set_user_data", Json(R"({"ulv": 30, "uexp": -1})").Set("uid", uid));
        Arrange("add_costume", Json(R"({"cids": [90101], "lv": 3})").Set("uid", uid));
        Arrange("change_quest_value", Json(R"({"quest_name": "mcnt", "quest_value": 37})").Set("uid", uid));
        Call("start_infinite_game", R"({"costumes": [9010103]})");
        Call("finish_infinite_game", R"({"wave": 123, "record": 754321, "is_proceed": 1})");
        const Server::Session climber = Session;
        Session = viewer;
        return climber;
    }
};

TEST_F(Social, APlayerSeesWhatAnotherWearsAndHasDone) {
    const Server::Session climber = Climber();
    const Value info = Call("get_oneuser_info", Value::Object({{"tuid", climber.User.Id}}))["user_infos"];
    EXPECT_EQ(info["user"]["ulv"], 30);
    EXPECT_EQ(info["events"]["mcnt"], 37);
    EXPECT_EQ(info["events"]["tlogin"], 1);
    EXPECT_EQ(info["infinite_rank"], 0);
    EXPECT_EQ(info["wboss_rank"], -1);
    EXPECT_EQ(info["costumes"], Json("[9010103]"));
    int grades = 0;
    for (const auto& [id, item] : info["equipments"].Members())
        grades += item["grade"].AsInt();
    EXPECT_EQ(info["equipments"].Size(), 2);
    EXPECT_EQ(grades, 12);
    // Nothing private travels: no wallet, no inventory beyond what is worn.
    EXPECT_FALSE(info["user"].Has("cash"));
    EXPECT_FALSE(Reply.Has("equipments"));
}

TEST_F(Social, OnlyAPlayerWhoHasPlayedCanBeLookedAt) {
    const Server::Session stranger = Host.Accounts().SignInAsGuest();
    for (const Value& tuid : {Value(""), Value("nobody"), Value(stranger.User.Id), Value()})
        EXPECT_EQ(Try("get_oneuser_info", Value::Object({{"tuid", tuid}})), JNetResult::NoUser) << ToText(tuid);
    // Looking changes nothing: the stranger still has no profile, and gets a new one at the first login.
    Session = stranger;
    EXPECT_EQ(Call("login")["is_new_user"], 1);
}

} // namespace
