// How long the server takes over a node's result, in a database file as full as a popular one would be.
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "bench/Figure.h"
#include "server/Host.h"
#include "services/local/LocalServices.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

// The measured guest is one of the accounts, so 9,999 others are added, with up to ten items each.
constexpr int Accounts = 10'000, OwnItems = 500, ItemsOfOthers = 10;
// Together these make 25 * 20 = 500 timed calls.
constexpr int Runs = 25, Floors = 20;
constexpr int64_t Now = 1'718'161'200'000;

Value Item() {
    return Value::Parse(R"({"eid": 40101, "grade": 3, "lv": 0, "mv": 104, "ops": {"52061": 80}, "ops_m": {}})");
}

// Three nodes a floor, each leading to the one above it, and the last floor's one node.
Value Map() {
    const Value nodes = Value::Array();
    // With 20 floors the last node is 57, so there are 58 nodes: three on each of floors 0 to 18
    // and one on floor 19.
    const int last = 3 * (Floors - 1);
    for (int idx = 0; idx <= last; ++idx) {
        // Node 10 leads to 13, while 54, 55 and 56 all lead to 57, where the cap holds the last
        // two back from nodes that don't exist.
        const Value next = idx == last ? Value::Array() : Value::Array({std::min(idx + 3, last)});
        const Value node = Value::Object({{"idx", idx}, {"depth", idx / 3}, {"type", "normal"}, {"neighbor", next}});
        nodes.Push(node.Set("pos", Value::Array({idx * 1.5f, 2.5f}))
                       .Set("path_idxes", idx == last ? next : Value::Array({1})));
    }
    return Value::Object({{"diff", 1}, {"chapter", 1}, {"nodes", nodes}});
}

Value Result(int floor) {
    const Value result = Value::Parse(R"({"gold": 900, "stone_1": 5, "mcnt": 30, "hp": 800, "dropped_pets": [62001]})");
    // The first node of the floor is the one selected. Floor 19 gives node 57, clear 2 and score
    // 5,700; every floor before it sends clear 1.
    result.Set("selected", 3 * floor).Set("clear", floor + 1 < Floors ? 1 : 2).Set("score", 300 * floor);
    return result.Set("equipments", Value::Array({Item(), Item()}));
}

// Copies the one account that there is, with a few of its items and a place on the chapter's board.
void AddOthers(Server::Database& database) {
    // All the rows are committed together at the end, rather than each insert by itself.
    Server::Transaction transaction(database);
    for (int other = 1; other < Accounts; ++other) {
        const std::string id = Format("other-{0}", other);
        database.Execute("INSERT INTO accounts (id, is_guest, created_at) VALUES (?, 1, ?)", id, Now);
        database.Execute("INSERT INTO profiles SELECT ?, state FROM profiles WHERE rowid = 1", id);
        // The bound keeps the copying to the first rows of the table. Without it each account
        // would also copy the copies made before it, and the table would double every time.
        database.Execute("INSERT INTO items (account, record) SELECT ?, record FROM items WHERE id <= ?", id,
                         ItemsOfOthers);
        database.Execute("INSERT INTO scores (board, season, account, score) VALUES ('chapter_1', 0, ?, ?)", id,
                         other * 3'000);
    }
    transaction.Commit();
}

std::vector<double> TimeFinishes(const std::string& databasePath) {
    Server::Options options = LocalOptions::InMemory().Server;
    options.DatabasePath = databasePath;
    Server::Host host(options);
    host.SetNow(Now);
    const std::string token = host.Accounts().SignInAsGuest().Token;
    const auto call = [&](std::string_view name, const Value& request) {
        // A refused call ends the measurement, so the time of a refusal never passes for that of a
        // result taken in.
        if (host.Call(token, name, request, true)["fc_result"] != 1000) Fail("{0} was refused", name);
    };
    call("add_item_test", Value::Object({{"equipments", std::vector(OwnItems, Item())}}));
    // This comes after the guest's items are added, since the others' items are copied from them.
    AddOthers(host.Db());

    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        // Each run refills the energy and makes the dungeon anew, so that all its floors can be
        // played again from node 0. Neither call is timed.
        call("refill_energy", Value::Object());
        call("make_dungeon", Map());
        for (int floor = 0; floor < Floors; ++floor) {
            call("start_game", Value::Object({{"selected", 3 * floor}}));
            // The result is built before the clock starts, which leaves only the call itself in
            // the time.
            const Value result = Result(floor);
            const auto start = std::chrono::steady_clock::now();
            call("finish_game", result);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    return times;
}

double MeasureFinishCalls() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / Format("lumentale-bench-{0}", stamp);
    Files::MakeFolder(folder);
    std::vector<double> times = TimeFinishes(folder / "lumentale.db");
    // The host lives inside TimeFinishes, so it is already destroyed when its database's folder is
    // removed.
    std::filesystem::remove_all(folder);
    std::sort(times.begin(), times.end());
    // Of 500 sorted times this takes index 495, which leaves four at or above it.
    return times[times.size() * 99 / 100];
}

} // namespace

FIGURE(server_p99_ms, MeasureFinishCalls, 20)
