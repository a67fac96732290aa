/*
 * Checks an account's life on the server: first login, daily counts, revives, nickname, quests,
 * moving a guest's progress to a signed-in account, and the operators' calls. Tests act as the
 * account in Session and swap it to act as another, while Host gives direct access to the clock,
 * the tables, the accounts and the database. A login has already been answered when a test body
 * starts, so Reply can be read at once. Arrange makes the operators' calls, which the same account
 * is refused when it sends them through Try.
 */
#include "base/BuildInfo.h"
#include "base/text/Strings.h"
#include "server/ServerTest.h"

#include "server/core/PurchaseLedger.h"
#include "server/storage/Database.h"

#include <gmock/gmock.h>

namespace {

using Profile = ServerTest;

TEST_F(Profile, TheFirstLoginMakesAPlayerWhoCanStart) {
    EXPECT_EQ(Reply["is_new_user"], 1);
    // Start is twelve hours before the game's midnight, as the revive test below also relies on,
    // and "tomorrow" lies nine hours past that midnight, 21 hours after Start.
    EXPECT_EQ(Reply["tomorrow"], Start + (12 + 9) * Hour);
    EXPECT_EQ(Reply["ver"]["app_ver_min_aos"], BuildInfo::Version);
    EXPECT_EQ(User("fplay"), 1);
    EXPECT_EQ(User("stuat"), Start);
    // Searches the whole reply as text, so a null at any depth fails the test.
    EXPECT_FALSE(Contains(Reply.ToJson(), "null"));
    EXPECT_TRUE(Reply["equipments"].IsEmpty()) << "the first item is the first beginner quest's reward";

    // Any call but a login will do here: its reply leaves out the season's info, alrams and
    // limited_event_data, which the login after it brings.
    Call("done_tutorial", R"({"idx": 0})");
    EXPECT_FALSE(Reply["lumen_data"].Has("info"));
    EXPECT_FALSE(Reply.Has("alrams") || Reply.Has("limited_event_data"));
    EXPECT_TRUE(Call("login")["alrams"].IsObject());
    EXPECT_EQ(Reply["is_new_user"], 0);
    EXPECT_EQ(Reply["first_login"], 0);
    EXPECT_EQ(Reply["user"]["dts"], Json("[0]"));

    Arrange("add_item_test", R"({"equipments": [{"eid": 40701, "grade": 1}]})");
    const Value item = Call("login")["equipments"].Members().at(0).Value;
    // ElementsAre also fixes the order of the keys, so a field that is added, dropped or moved
    // fails here.
    EXPECT_THAT(item.Keys(), testing::ElementsAre("eid", "grade", "ac", "lv", "mv", "ops", "ops_m", "owner"));
}

// The profile's count of days logged in: the first login of each day counts, later ones that day do not.
TEST_F(Profile, EachDayOfLoginsIsCountedOnce) {
    // The login made before the test body is the first of the day, and the one on the next line
    // must not count again.
    EXPECT_EQ(Reply["events"]["quests"]["lc"], 1);
    EXPECT_EQ(Call("login")["events"]["quests"]["lc"], 1);
    Wait(Day);
    EXPECT_EQ(Call("login")["events"]["quests"]["lc"], 2);
}

TEST_F(Profile, APassSeasonIsRunningInAnyYear) {
    // Each round moves on 400 days and 5 hours, so the twelve checks fall on different dates and
    // hours over about twelve years.
    for (int step = 0; step < 12; ++step) {
        const Value info = Call("login")["lumen_data"]["info"];
        // The running season has to contain the present: it has begun, and its start plus swu
        // weeks is still ahead.
        EXPECT_LE(info["sat"].AsInt64(), Host.Now());
        EXPECT_GT(info["sat"].AsInt64() + info["swu"].AsInt() * KoreaTime::Week, Host.Now());
        EXPECT_EQ(Reply["lumen_data"]["exp"], 0);
        // Leaves experience behind, so that the 0 expected in the next round shows that a new
        // season starts empty.
        Arrange("lumenpass_init_season_forced", R"({"exp": 300})");
        Wait(400 * Day + 5 * Hour);
    }
}

TEST_F(Profile, RevivesCostGemsOrWaitForTheAd) {
    const char* ad = R"({"reward": "resurrection"})";
    EXPECT_EQ(Try("use_cash", R"({"cash": 50, "category": "resurrection"})"), JNetResult::ShortOfCash);
    // A negative price would hand out gems if it were simply subtracted.
    EXPECT_EQ(Try("use_cash", R"({"cash": -50, "category": "resurrection"})"), JNetResult::UnknownError);
    Wait(12 * Hour); // midnight
    // Ads are watched at 0:00, 4:00 and 8:00, each followed by a refused second try, and the last
    // wait ends at noon.
    for (int revive = 1; revive <= 3; ++revive) {
        EXPECT_EQ(Call("ad_reward", ad)["event"]["dquests"]["rc"], revive);
        EXPECT_EQ(Try("ad_reward", ad), JNetResult::OnCooltime);
        Wait(4 * Hour);
    }
    // One millisecond before midnight the four-hour wait is long over, so the refusal shows that
    // three ads are the day's limit. The next millisecond starts a new day and the count is 0
    // again.
    Wait(12 * Hour - 1);
    EXPECT_EQ(Try("ad_reward", ad), JNetResult::OnCooltime);
    Wait(1);
    EXPECT_EQ(Call("login")["events"]["dquests"]["rc"], 0);
    Call("ad_reward", ad);
}

TEST_F(Profile, ANicknameCannotBreakARankingRow) {
    // The names are percent-encoded: %7C is a vertical bar, %3C and %3E are angle brackets, and
    // %ff%ff is not valid UTF-8. The first is one character long and the second thirteen.
    for (const char* nick : {"a", "thirteenchars", "a%7Cb", "two+words", "%3Cb%3E", "%ff%ff", "xxfuckxx"})
        EXPECT_EQ(Try("change_nickname", Value::Object({{"nick", nick}})), JNetResult::UnknownError) << nick;
    EXPECT_EQ(Call("change_nickname", R"({"nick": "Aria7"})")["user"]["nick"], "Aria7");
}

TEST_F(Profile, AQuestIsClaimedInTurnAndOnce) {
    const char* first = R"({"qid": 99901, "equipment": {"eid": 40703, "grade": 1}})";
    // The same request succeeds further down, after set_chapter, so it is the missing progress
    // that refuses it here.
    EXPECT_EQ(Try("done_quest", first), JNetResult::SyncError);
    Arrange("set_chapter", R"({"c1": 1})");
    EXPECT_EQ(Try("done_quest", R"({"qid": 99903})"), JNetResult::SyncError);
    // The request names the item to be received, and the server compares it with the quest's
    // reward: grade 7 in place of 1 is refused and leaves the quest open.
    EXPECT_EQ(Try("done_quest", R"({"qid": 99901, "equipment": {"eid": 40703, "grade": 7}})"),
              JNetResult::StrangeEquipment);
    // C++ evaluates the call on the left before the argument of Has, so new_id is read from this
    // call's reply.
    EXPECT_TRUE(Call("done_quest", first)["equipments"].Has(Reply["new_id"].AsText()));
    EXPECT_EQ(Try("done_quest", first), JNetResult::AlreadyDone);
    EXPECT_EQ(Call("done_all_quests", R"({"qids": [99902, 99903]})")["event"]["done_quests"].Size(), 3);
}

// The quest for finishing the day's dailies shows the day's claims and is granted by the counter "all": the two keep
// step, and start again with the day.
TEST_F(Profile, TheDaysClaimsAreCountedAsTheyAreListed) {
    for (const char* counter : {"pns", "box"})
        Arrange("change_quest_value", Value::Object({{"quest_name", counter}, {"quest_value", 5}}));
    Call("done_quest", R"({"qid": 80001})");
    // One quest was claimed alone and one through the list call. Both ways have to raise the
    // counter and the list together, to 2 each.
    const Value events = Call("done_all_quests", R"({"qids": [80005]})")["event"];
    EXPECT_EQ(events["dquests"]["all"], 2);
    EXPECT_EQ(events["done_dquests"].Size(), 2);
    Wait(24 * Hour);
    const Value fresh = Call("login")["events"];
    EXPECT_EQ(fresh["dquests"]["all"], 0);
    EXPECT_EQ(fresh["done_dquests"].Size(), 0);
}

TEST_F(Profile, EveryQuestOfTheTableCanBePaid) {
    // Raises the counter of every quest type first, so that no claim in the second loop fails for
    // lack of progress.
    for (const TableRow& quest : Host.Tables()["quest"])
        Arrange("change_quest_value", Value::Object({{"quest_name", quest["type"]}, {"quest_value", 10'000'000}}));
    for (const TableRow& quest : Host.Tables()["quest"]) {
        // The reward code holds the item and its grade: 4070301 gives eid 40703 and grade 1. The
        // equipment is sent with every quest, whatever its reward is.
        const int code = quest.Int("reward_value_1");
        const Value request = Json(R"({"equipments": [{"eid": 40101, "grade": 3}]})").Set("qid", quest.Id());
        Call("done_quest", request.Set("equipment", Value::Object({{"eid", code / 100}, {"grade", code % 100}})));
    }
}

TEST_F(Profile, AGuestsProgressMovesToTheSignedInAccount) {
    Arrange("add_item_test", R"({"equipments": [{"eid": 40101, "grade": 7, "ac": 20, "lv": 180}]})");
    // Keeps the guest's session and makes the new account the current one, so the calls from here
    // on are the new account's.
    const Server::Session guest = std::exchange(Session, Host.Accounts().SignUp("aria@example.com", "feathers"));
    Call("login");
    const Value move = Value::Object({{"old_uid", guest.User.Id}, {"uid", Session.User.Id}});
    EXPECT_EQ(Try("transfer_guest_user_data", move), JNetResult::NoUser) << "the guest's id alone";
    EXPECT_EQ(Call("login")["equipments"].Size(), 0);
    // The guest's token is what proves the right to its progress. Set changes the object itself
    // although move is const, so the calls below send it.
    move.Set("old_session", guest.Token);
    Call("transfer_guest_user_data", move);
    // The repeat must neither fail nor double anything: the account ends with one item.
    Call("transfer_guest_user_data", move);
    EXPECT_EQ(Call("login")["equipments"].Size(), 1);

    // An account can remove only its own data. The guest's id is refused, and the account's own id
    // empties its profile.
    EXPECT_EQ(Try("remove_block_user_data", Value::Object({{"uid", guest.User.Id}})), JNetResult::NoUser);
    Call("remove_block_user_data", Value::Object({{"uid", Session.User.Id}}));
    EXPECT_EQ(Call("login")["equipments"].Size(), 0);
}

// The game sends the transfer again when its reply was lost. The guest's session ends with the transfer, so that it
// cannot make the guest a new, empty profile, and the repeat finds the transfer done and changes nothing. The guest's
// open purchase goes with its progress, and what the staff owe the account stays owed.
TEST_F(Profile, ARepeatedGuestTransferKeepsWhatTheFirstMoved) {
    // Acts on whichever account is current, so it gives the guest 100,000,000 and later the new
    // account 1,000. The two amounts tell whose profile is in place.
    const auto gold = [&](int64_t amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", "gold"}, {"resnum", amount}}));
    };
    gold(100'000'000);
    // Has to be made before the session is swapped, since it takes the id of the account that is
    // current now.
    Server::PurchaseLedger guestLedger(Host.Db(), Session.User.Id);
    const std::string open =
        guestLedger.Record({.Store = "local", .Product = "1002", .MarketId = "lumentale_1002", .BoughtAt = Start}).Id;
    const Server::Session guest = std::exchange(Session, Host.Accounts().SignUp("aria@example.com", "feathers"));
    Call("login");
    gold(1'000);
    Server::PurchaseLedger ledger(Host.Db(), Session.User.Id);
    const std::string owed =
        ledger.Record({.Store = "local", .Product = "1001", .MarketId = "lumentale_1001", .BoughtAt = Start}).Id;
    // Asked for before the transfer, so that the refund is already owed when the guest's profile
    // replaces this one.
    Call("refund", Value::Object({{"pid", "lumentale_1001"}, {"tid", owed}, {"receipt", "{}"}}));

    const Value move =
        Value::Object({{"old_uid", guest.User.Id}, {"old_session", guest.Token}, {"uid", Session.User.Id}});
    Call("transfer_guest_user_data", move);
    // The guest's gold replaces the account's 1,000 and is not added to it.
    EXPECT_EQ(Call("login")["user"]["gold"].AsInt64(), 100'000'000);
    // Called on Host directly because an ended session is refused with an exception and not with a
    // result code.
    EXPECT_THROW(Host.Call(guest.Token, "login", Value::Object()), Server::AccountRefusal);
    Call("transfer_guest_user_data", move);
    EXPECT_EQ(Call("login")["user"]["gold"].AsInt64(), 100'000'000);

    // The new account redeems the purchase that the guest had left open. Without granted_before in
    // the reply this is its first grant, so the purchase moved over undelivered.
    Call("buy_cash", Value::Object({{"pid", 1002}, {"price", 5900}, {"transaction_id", open}, {"receipt", "{}"}}));
    EXPECT_FALSE(Reply.Has("granted_before"));
    // Read from the database itself: the refund must still be there under the signed-in account's
    // id after both transfers.
    Server::Rows refund = Host.Db().Query("SELECT account, product FROM refunds WHERE purchase = ?", owed);
    ASSERT_TRUE(refund.Next());
    EXPECT_EQ(refund.Text(0), Session.User.Id);
    EXPECT_EQ(refund.Text(1), "1001");

    // Another account that signs in on the device cannot take the progress again.
    const Server::Session other = Host.Accounts().SignUp("bo@example.com", "feathers");
    // Clone leaves move as it was. The guest's token is the right one, so NoUser shows that it is
    // of no more use to a second account.
    const Value again = move.Clone().Set("uid", other.User.Id);
    EXPECT_EQ(JNetResult(Host.Call(other.Token, "transfer_guest_user_data", again)["fc_result"].AsInt()),
              JNetResult::NoUser);
}

// What the play scripts use for a strong account: worn gear and pets, and the difficulty that the lobby opens at.
TEST_F(Profile, AnOperatorCanDressTheHeroAndChooseTheDifficulty) {
    Arrange("add_item_test", R"({"equip": 1, "equipments": [{"eid": 40803, "grade": 7, "ac": 20, "lv": 180},
                                                             {"eid": 40804, "grade": 5, "lv": 60}]})");
    Arrange("add_pet", R"({"equip": 1, "lv": 20, "puids": [65001, 65002, 65003]})");
    Arrange("set_chapter", R"({"c1": 19, "c2": 4, "ldf": 2})");
    Call("login");
    int worn = 0;
    // Counts the items that have an owner and at least grade 5, which both of the added ones
    // should be.
    for (const auto& [id, item] : Reply["equipments"].Members())
        worn += item["owner"].AsInt() != 0 && item["grade"].AsInt() >= 5;
    EXPECT_EQ(worn, 2);
    EXPECT_EQ(Reply["equipments"].Size(), 2);
    // Three pets are added with "equip", but only the first two of the list are worn.
    EXPECT_EQ(Reply["pets"]["equipped"], Json("[65001, 65002]"));
    EXPECT_EQ(Reply["user"]["ldf"], 2);
    EXPECT_EQ(Reply["user"]["lcp_h"], 5);
    EXPECT_EQ(Try("set_chapter", R"({"ldf": 4})"), JNetResult::UnknownError);
}

TEST_F(Profile, OnlyOperatorsMaySetAnAccountUp) {
    const std::pair<const char*, const char*> calls[] = {
        {"refill_energy", "{}"},
        {"refill_resources", "{}"},
        {"change_quest_value", R"({"quest_name": "pns", "quest_value": 3})"},
        {"set_chapter", R"({"as": 252})"},
        {"add_pet", R"({"puids": [62001], "grade": 1, "lv": 5})"},
        {"add_costume", R"({"cids": [90101], "rids": [50000], "ridnum": 9})"},
        {"set_user_data", R"({"ulv": 30, "uexp": -1})"},
        {"remove_all_equipments", "{}"},
        {"add_item_test", "{}"},
        {"skill_init_all", R"({"sids": ["7711"]})"},
        {"skill_levelup_full", R"({"sids_sp": ["7101"], "max_lvs_sp": [3], "custom_1": 1, "custom_2": 2})"},
        {"lumenpass_init_season_forced", R"({"hp": 1})"},
        {"refill_event", R"({"event_name": "miracle_drop"})"},
        {"purchase_init_all", "{}"},
        {"init_box_time", "{}"},
    };
    const Server::Session target = Host.Accounts().SignInAsGuest();
    // Each call is tried first as an ordinary player, which must be refused, and is then made by
    // an operator on the target account named by uid.
    for (const auto& [name, request] : calls) {
        EXPECT_EQ(Try(name, request), JNetResult::UnknownError) << name;
        Arrange(name, Json(request).Set("uid", target.User.Id));
    }
    // The last argument sends the request as an operator, so it gets as far as looking for the
    // account and fails on the unknown id.
    EXPECT_EQ(Try("refill_energy", R"({"uid": "nobody"})", true), JNetResult::NoUser);
    // The caller's own level is still 1, so the operator's calls changed the account named in uid
    // and not the one that sent the refused requests.
    EXPECT_EQ(Call("login")["user"]["ulv"], 1);

    Session = target;
    EXPECT_EQ(Call("login")["user"]["ulv"], 30);
    EXPECT_EQ(Reply["pets"].Keys().back(), "equipped");
    EXPECT_EQ(Reply["skills"]["7101"], 2103);
    EXPECT_EQ(Reply["events"]["quests"]["pet"], 1);
    EXPECT_TRUE(Reply["equipments"].IsEmpty());
}

} // namespace

TEST_F(Profile, TheOperatorsNoticeReachesEveryLogin) {
    EXPECT_EQ(Call("login")["notice"], Value::Object());
    const Value notice = Json(R"({"start_at": 1718200000000, "end_at": 1718203600000, "cont_ko": "점검",
                                  "cont_en": "Back soon", "cont_zh_tw": "稍後"})");
    EXPECT_EQ(Try("zz_add_notice", notice), JNetResult::UnknownError);
    Arrange("zz_add_notice", notice);

    // A guest who signs in only after the notice was set receives it too, so it is not tied to the
    // account that was current then.
    Session = Host.Accounts().SignInAsGuest();
    const Value stored = Call("login")["notice"];
    EXPECT_EQ(stored["end_at"], 1'718'203'600'000);
    EXPECT_EQ(stored["cont_en"], "Back soon");
    EXPECT_EQ(stored["cont_zh_tw"], "稍後");
    // A language that the operator left out comes back as empty text and not as a missing field.
    EXPECT_EQ(stored["cont_fr"], "");
    EXPECT_EQ(Call("get_notice", "{}", true)["notice"], stored);
    // Sent as an operator, so the refusal is for an end that lies before the start.
    EXPECT_EQ(Try("zz_add_notice", R"({"start_at": 5, "end_at": 4})", true), JNetResult::UnknownError);
}
