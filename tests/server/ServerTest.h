#pragma once

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "rules/JNetResult.h"
#include "rules/KoreaTime.h"
#include "rules/modes/BossRules.h"
#include "rules/tables/TableSet.h"
#include "server/Host.h"
#include "server/storage/Database.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

// The server alone, with one player who has logged in at noon on a Wednesday. Requests are written as JSON.
class ServerTest : public testing::Test {
protected:
    static constexpr int64_t Start = 1'718'161'200'000;
    static constexpr int64_t Hour = KoreaTime::Hour, Day = KoreaTime::Day;

    explicit ServerTest(Server::Options options = LocalOptions::InMemory().Server) : Host(std::move(options)) {
        Host.SetNow(Start);
        Session = Host.Accounts().SignInAsGuest();
        Call("login");
    }

    JNetResult Try(std::string_view name, const Value& request, bool asOperator = false) {
        Reply = Host.Call(Session.Token, name, request.IsText() ? Json(request.AsText()) : request, asOperator);
        return JNetResult(Reply["fc_result"].AsInt());
    }

    // The call must succeed.
    Value Call(std::string_view name, const Value& request = "{}", bool asOperator = false) {
        EXPECT_EQ(Try(name, request, asOperator), JNetResult::Success) << name << " " << ToText(request);
        return Reply;
    }

    void Arrange(std::string_view name, const Value& request = "{}") { Call(name, request, true); }
    // A number of the "user" in the last reply.
    int64_t User(std::string_view key) const { return Reply["user"].At(key).AsInt64(); }
    // Time passes; a negative wait sets the clock back, while the machine's steady clock stands still.
    void Wait(int64_t milliseconds) {
        Host.SetNow(Host.Now() + milliseconds, Host.Steady() + Max<int64_t>(milliseconds, 0));
    }
    // The profile as the server keeps it, also what no reply shows: the player's own, or that of `account`.
    Value Stored(const std::string& account = "") {
        Server::Rows row = Host.Db().Query("SELECT state FROM profiles WHERE account = ?",
                                           account.empty() ? Session.User.Id : account);
        return row.Next() ? row.Record(0) : Value();
    }
    static Value Json(std::string_view text) { return Value::Parse(text); }

    // A chapter's map as the game's maker could make it: two nodes on the first floor, 0 and 1, which lead to 2 on the
    // second, and one node a floor from there up to the last, whose index is the count of floors.
    static Value ChapterNodes(int floors = 20) {
        const Value nodes = Value::Array();
        for (int idx = 0; idx <= floors; ++idx) {
            const bool isLast = idx == floors;
            nodes.Push(Value::Object({{"idx", idx},
                                      {"pos", Value::Array({0.5 + idx, 1.0})},
                                      {"depth", Max(idx - 1, 0)},
                                      {"type", isLast ? "boss" : "normal"},
                                      {"neighbor", isLast ? Value::Array() : Value::Array({Max(idx + 1, 2)})},
                                      {"path_idxes", isLast ? Value::Array() : Value::Array({idx % 7})}}));
        }
        return nodes;
    }

    // A boss of the elite battles' danger area that the player's seed of the day draws, or else one outside it: the
    // first of its panel's, or of the panel after it.
    std::string EliteBoss(bool isInDangerArea = true) {
        const Table& panels = Host.Tables()["bossbattle"];
        const int drawn = BossRules::WarningAreaPanel(Stored()["user"]["dridx"].AsInt64(), panels.Count());
        const TableRow panel = panels.Row(isInDangerArea ? drawn : drawn % panels.Count() + 1);
        return panel["boss_id"];
    }

    Server::Host Host;
    Server::Session Session;
    Value Reply;
};
