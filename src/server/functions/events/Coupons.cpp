// Coupons: operators issue them in batches, and a player redeems a code once for its rewards.
//
// Choices of this server where the console leaves them open:
// - A batch is one shared code for everybody ("use_for_all"), the codes that the operator lists ("use_ids"), or
//   "count" codes drawn here. "limit" is how many players may redeem each code; 0 puts no limit on it.
// - Codes are letters, digits, "-" and "_", 4 to 32 of them, and are compared without regard to case.
// - A player redeems one code of a group at most: the group stands for one campaign. What an account redeemed is kept
//   with the account, in the table "redemptions", so that no removal or transfer of its progress lets it redeem again;
//   progress that a transfer brings in brings the codes that paid it.
// - The console's lookup takes a code, a group or an account id and answers one line per coupon.
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "base/time/DateTime.h"
#include "rules/items/CurrencyKeys.h"
#include "server/player/Profile.h"
#include "server/player/Wallet.h"
#include "server/storage/Database.h"
#include "server/storage/ServiceRecords.h"

#include <algorithm>

namespace Server {
namespace {

using namespace CurrencyKeys;

// The rewards of a coupon, the most that one may grant, and the wallet's name of each.
struct Reward {
    const char* Key;
    int64_t Most;
    const char* Currency;
};
constexpr Reward Rewards[] = {{"cash", 5'000, "fcash"},
                              {"gold", 1'000'000, "gold"},
                              {"ss", 5'000, "ss"},
                              {"st", 100, "st"},
                              {HeadStone, 1'000, HeadStone},
                              {ArmorStone, 1'000, ArmorStone},
                              {WeaponStone, 1'000, WeaponStone},
                              {WingStone, 1'000, WingStone},
                              {RingStone, 1'000, RingStone},
                              {"mps", 1'000, "mps"}};

constexpr int ShortestCode = 4, LongestCode = 32, ShortestGroup = 4, LongestGroup = 40;
constexpr int MostListedCodes = 100, MostDrawnCodes = 1'000, MostRedemptions = 1'000'000;
constexpr int DrawnCodeLength = 12;
// Without the letters and digits that are easily mistaken for one another.
constexpr std::string_view CodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

Value Stored(const Call& call) {
    return ServiceRecords::Load(call.Db, "coupons");
}

void Store(const Call& call, const Value& coupons) {
    ServiceRecords::Store(call.Db, "coupons", coupons);
}

// The form under which a code is kept, or refuses one that no code can be.
std::string CodeOf(const std::string& typed) {
    const int length = Utf16Length(typed);
    bool isPlain = length >= ShortestCode && length <= LongestCode;
    for (char c : typed)
        isPlain = isPlain &&
                  ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_');
    Require(isPlain, JNetResult::NoCoupon, "not a coupon code");
    return ToUpper(typed);
}

std::string DrawCode(RandomGenerator& random) {
    std::string code;
    for (int i = 0; i < DrawnCodeLength; ++i)
        code += CodeLetters[random.Range(0, static_cast<int>(CodeLetters.size()))];
    return code;
}

std::vector<std::string> CodesOfBatch(const Call& call, const Value& coupons) {
    std::vector<std::string> codes;
    const auto add = [&](const std::string& code) {
        if (coupons.Has(code) || std::ranges::find(codes, code) != codes.end())
            Refuse(JNetResult::DuplicatedCoupon, Format("the code {0} is taken", code));
        codes.push_back(code);
    };
    const std::vector<Value> listed = call.List("coupon_ids");
    if (call.Flag("use_for_all")) {
        Require(listed.size() == 1, JNetResult::UnknownError, "a code for everybody is one code");
        add(CodeOf(listed[0].AsText()));
    } else if (call.Flag("use_ids")) {
        Require(!listed.empty() && listed.size() <= MostListedCodes, JNetResult::UnknownError,
                "one to a hundred codes");
        call.Number("count", 1, MostDrawnCodes);
        for (const Value& code : listed)
            add(CodeOf(code.AsText()));
    } else {
        const int count = call.Number("count", 1, MostDrawnCodes);
        while (static_cast<int>(codes.size()) < count) {
            const std::string code = DrawCode(call.Random);
            if (!coupons.Has(code) && std::ranges::find(codes, code) == codes.end()) codes.push_back(code);
        }
    }
    return codes;
}

std::string Day(int64_t instant) {
    return ToText(DateTime::FromUnixMs(instant), "yyyy/MM/dd HH:mm");
}

std::string Line(const std::string& code, const Value& coupon) {
    const int limit = coupon["limit"].AsInt();
    return Format("{0} / {1} / {2}/{3} / ~{4} UTC", code, coupon["group"].AsText(), coupon["used"].AsInt(),
                  limit > 0 ? std::to_string(limit) : std::string("-"), Day(coupon["exat"].AsInt64()));
}

} // namespace

SERVER_FUNCTION(zz_add_coupon, Operator) {
    const int64_t expiry = call.Request.At("expired_at").AsInt64();
    Require(expiry > call.Now, JNetResult::UnknownError, "the coupons would have expired already");
    const std::string group = call.Request.At("group").AsText();
    Require(Utf16Length(group) >= ShortestGroup && Utf16Length(group) <= LongestGroup, JNetResult::UnknownError,
            "a group has 4 to 40 characters");
    const Value rewards = Value::Object();
    int64_t sum = 0;
    for (const Reward& reward : Rewards) {
        const int64_t amount = call.Amount(reward.Key, reward.Most);
        sum += amount;
        if (amount > 0) rewards.Set(reward.Key, amount);
    }
    Require(sum > 0, JNetResult::UnknownError, "a coupon grants something");
    const bool forAll = call.Flag("use_for_all");
    const int limit = forAll ? 0 : call.Number("limit", 0, MostRedemptions);

    const Value coupons = Stored(call);
    const std::vector<std::string> codes = CodesOfBatch(call, coupons);
    const Value issued = Value::Array();
    for (const std::string& code : codes) {
        coupons.Set(code, Value::Object({{"group", group},
                                         {"limit", limit},
                                         {"used", 0},
                                         {"exat", expiry},
                                         {"at", call.Now},
                                         {"rewards", rewards.Clone()}}));
        issued.Push(code);
    }
    Store(call, coupons);
    call.Reply.Set("group", group).Set("coupon_ids", issued);
}

// What the code, the group or the account names, one line a coupon.
SERVER_FUNCTION(get_user_info, Operator) {
    const std::string typed = call.Request.At("uid").AsText();
    const Value coupons = Stored(call);
    const Value lines = Value::Array();
    const std::string code = ToUpper(typed);
    if (coupons.Has(code)) {
        lines.Push(Line(code, coupons[code]));
        for (const Value& uid : coupons[code]["by"].Or(Value::Array()).Items())
            lines.Push(Format("  {0}", uid.AsText()));
    }
    for (const auto& [other, coupon] : coupons.Members())
        if (coupon["group"].AsText() == typed) lines.Push(Line(other, coupon));
    if (const std::optional<Account> account = call.FindPlayer(typed)) {
        Rows used = call.Db.Query("SELECT code FROM redemptions WHERE account = ? ORDER BY rowid", account->Id);
        while (used.Next())
            lines.Push(coupons.Has(used.Text(0)) ? Line(used.Text(0), coupons[used.Text(0)]) : used.Text(0));
    }
    call.Reply.Set("ret", lines);
}

PLAYER_FUNCTION(use_coupon) {
    const std::string code = CodeOf(call.Request.At("coupon_id").AsText());
    const Value coupons = Stored(call);
    const Value coupon = coupons[code];
    Require(coupon.IsObject(), JNetResult::NoCoupon, "no such coupon");
    Require(coupon["exat"].AsInt64() > call.Now, JNetResult::ExpiredCoupon);
    const std::string group = ToText(coupon["group"]);
    Require(!call.Db.Exists("SELECT 1 FROM redemptions WHERE account = ? AND code = ?", call.Caller.Id, code),
            JNetResult::UsedCoupon);
    Require(!call.Db.Exists("SELECT 1 FROM redemptions WHERE account = ? AND coupon_group = ?", call.Caller.Id, group),
            JNetResult::SameGroupCouponUsed);
    const int limit = coupon["limit"].AsInt();
    Require(limit <= 0 || coupon["used"].AsInt() < limit, JNetResult::LimitedCoupon);

    const Value added = Value::Object();
    for (const Reward& reward : Rewards)
        if (const int64_t amount = coupon["rewards"][reward.Key].Or(0).AsInt64(); amount > 0) {
            Wallet::Grant(player, reward.Currency, amount);
            added.Set(reward.Currency, amount);
        }
    call.Db.Execute("INSERT INTO redemptions (account, code, coupon_group) VALUES (?, ?, ?)", call.Caller.Id, code,
                    group);
    coupon.Set("used", coupon["used"].AsInt() + 1);
    // A code with a limit keeps who redeemed it, for the console's lookup.
    if (limit > 0) ChildList(coupon, "by").Push(call.Caller.Id);
    Store(call, coupons);
    call.Reply.Set("added", added);
}

} // namespace Server
