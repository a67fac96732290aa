#include "server/player/Profile.h"

#include "base/data/Bounds.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "rules/KoreaTime.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Inventory.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Chapters.h"
#include "server/storage/Database.h"
#include "server/world/LimitedEvents.h"
#include "server/world/SeasonPass.h"

#include <algorithm>

namespace Server {
namespace {

// The game reads the keys of these maps as ids; the costumes also keep their materials under "res".
bool KeysAreIds(const Value& map, std::string_view besides = {}) {
    for (const auto& [key, value] : map.Members())
        if (key != besides && !TryParseInt(key)) return false;
    return true;
}

// A number of "user", where it is, within what the server ever writes there.
bool HoldsWithin(const Value& user, std::string_view key, int64_t low, int64_t high) {
    return !user.Has(key) || (user[key].IsInteger() && IsWithin(user[key].AsInt64(), low, high));
}

// The amounts that the server writes: currencies and pools that are spent no further than they go, in the 32 bits in
// which the game reads them; the chapters and the abyss stage cleared, no further than the last; an account level from
// 1; the nickname that the rule lets a player choose, or the one that a new account is given.
bool HoldsWhatTheServerWrites(const Value& user) {
    for (const std::string& currency : Wallet::Currencies())
        if (!HoldsWithin(user, currency, 0, INT32_MAX)) return false;
    for (const Wallet::Pool& pool : Wallet::Pools())
        if (!HoldsWithin(user, pool.CountKey, 0, INT32_MAX)) return false;
    if (!HoldsWithin(user, "pcash", 0, INT32_MAX) || !HoldsWithin(user, "uexp", 0, INT32_MAX)) return false;
    if (!HoldsWithin(user, "ulv", 1, Wallet::MaxLevel) || !HoldsWithin(user, "ldf", Chapters::Normal, Chapters::Hell))
        return false;
    for (int diff = Chapters::Normal; diff <= Chapters::Hell; ++diff) {
        const Chapters::Keys& keys = Chapters::KeysOf(diff);
        if (!HoldsWithin(user, keys.Best, 0, ModeRules::LastChapter)) return false;
        if (!HoldsWithin(user, keys.Latest, 1, ModeRules::LastChapter)) return false;
    }
    if (!HoldsWithin(user, "adepth", 0, ModeRules::LastAbyssStage)) return false;
    return !user.Has("nick") || (user["nick"].IsText() && HasNicknameShape(UrlDecode(user["nick"].AsText())));
}

// What the game cannot do without, in the forms in which it reads them: the ids of the pets, costumes and bought
// products, the day the account was made, a hero that the tables have, the seeds it draws from, and the amounts that
// it shows. A profile that parses but lost one of them was damaged on the disk, as one that no longer parses was.
bool IsSound(const Value& state, const TableSet& tables) try {
    const Value user = state["user"];
    if (!user.IsObject()) return false;
    if (user.Has("cdate") && !user["cdate"]["_seconds"].IsInteger()) return false;
    if (user.Has("lh") && !(user["lh"].IsInteger() && tables["hero"].Find(user["lh"].AsInt()))) return false;
    for (const char* seed : {"ssrs", "cbr", "dridx"}) // as NewSeed draws them, for the game's 32 bits
        if (!HoldsWithin(user, seed, 1, INT32_MAX)) return false;
    if (!HoldsWhatTheServerWrites(user)) return false;
    return KeysAreIds(state["pets"]) && KeysAreIds(state["costumes"], "res") && KeysAreIds(state["purchase"]["lpced"]);
} catch (const std::runtime_error&) {
    return false; // a section of another kind
}

// The instants from which a cooldown runs: the free chests' and eggs' last openings, the research's and the intensive
// research's last income, the pools' and the event dungeon's last use and the welcome draws' last ten, or before the
// first ten the making of the account. A clock set back since they were written leaves them ahead of the server's;
// such an instant counts as now, and is kept so, so that its period runs from the clock as it is set rather than from
// a time still to come. The game counts its own instants so (JServerTime).
void CountInstantsAheadAsNow(const Profile& player) {
    const int64_t now = player.Call.Now;
    const auto count = [now](const Value& section, std::string_view key) {
        if (section[key].IsInteger() && section[key].AsInt64() > now) section.Set(key, now);
    };
    for (const char* key : {"bnat", "bsat", "blat", "pnat", "psat", "arat", "aradat", "estuat"})
        count(player.User, key);
    for (const Wallet::Pool& pool : Wallet::Pools())
        count(player.User, pool.UsedAtKey);
    if (player.State.Has("welcome_gacha"))
        count(player.State["welcome_gacha"], "at");
    else if (player.Owner.CreatedAt > now)
        ChildObject(player.State, "welcome_gacha").Set("at", now);
}

} // namespace

// Latin letters, digits, Hangul, ideographs and kana.
bool HasNicknameShape(std::string_view nickname) {
    constexpr std::pair<char32_t, char32_t> Ranges[] = {{'a', 'z'},       {'A', 'Z'},       {'0', '9'},
                                                        {0xAC00, 0xD7A3}, {0x4E00, 0x9FFF}, {0x3040, 0x30FC}};
    if (const int length = Utf16Length(nickname); length < ShortestNickname || length > LongestNickname) return false;
    for (char32_t character : DecodeUtf8(nickname))
        if (std::ranges::none_of(
                Ranges, [&](const auto& range) { return character >= range.first && character <= range.second; }))
            return false;
    return true;
}

Profile::Profile(Server::Call& call, Account owner) : Call(call), Owner(std::move(owner)) {
    if (Rows row = call.Db.Query("SELECT state FROM profiles WHERE account = ?", Owner.Id); row.Next()) {
        State = row.Record(0);
        if (!State.IsObject() || !IsSound(State, call.Tables))
            throw DatabaseError("a stored profile is damaged", DatabaseError::Cause::Damaged);
    }
    if (State.IsNull()) Create();
    User = State.At("user");
    Receipt = State["receipt"];
    State.Remove("receipt");

    CountInstantsAheadAsNow(*this);
    Wallet::RefillPools(*this);
    SeasonPass::Renew(*this);
    LimitedEvents::Renew(*this);
    if (const int64_t today = KoreaTime::DayNumber(call.Now); today > State["day"].Or(-1).AsInt64()) StartDay(today);
}

void Profile::Create() {
    const Value outfit = Call.Documents["new_account"];
    User = outfit.At("user").Clone();
    State = Value::Object({{"user", User}});
    User.Set("nick", Format("Hero{0}", Call.Random.Range(10'000, 100'000)));
    User.Set("cdate", Value::Object({{"_seconds", Owner.CreatedAt / 1000}}));
    User.Set("ssrs", NewSeed()).Set("arat", Call.Now);
    Quests::Reach(*this, "ulv", Get("ulv"));

    Call.Db.Execute("INSERT INTO profiles (account, state) VALUES (?, '{}')", Owner.Id);
    for (const Value& item : outfit["equipments"].Items())
        Inventory::AddItem(*this, item);
}

void Profile::StartDay(int64_t day) {
    State.Set("day", day);
    Merge(User, Call.Documents["new_account"].At("daily").Clone());
    User.Set("cbr", NewSeed()).Set("dridx", NewSeed());
    Quests::StartDay(*this);
    LimitedEvents::StartDay(*this);
}

Value Profile::Section(std::string_view name) const {
    return ChildObject(State, name);
}

int Profile::NewSeed() const {
    return Call.Random.Range(1, INT32_MAX);
}

void Profile::SaveAndReply() {
    const Value::Member common[] = {
        {"user", User},
        {std::string(QuestsKey), Section("events")},
        {"lumen_data", Section("pass")},
        {"limited_event_value", Section("event_values")},
        {"equipments", ChangedItems},
        {"pets", ChangedPets},
        {"costumes", ChangedCostumes},
    };
    Call.Db.Execute("UPDATE profiles SET state = ? WHERE account = ?", State.ToJson(), Owner.Id);
    for (const auto& [key, value] : common)
        if (!Call.Reply.Has(key)) Call.Reply.Set(key, value);
}

Value ChildObject(const Value& object, std::string_view key) {
    if (!object.Has(key)) object.Set(key, Value::Object());
    return object[key];
}

Value ChildList(const Value& object, std::string_view key) {
    if (!object.Has(key)) object.Set(key, Value::Array());
    return object[key];
}

int64_t AddTo(const Value& object, std::string_view key, int64_t amount, int64_t limit) {
    const int64_t held = object[key].Or(0).AsInt64();
    const int64_t sum = held + Min(amount, Max(limit - held, 0));
    object.Set(key, sum);
    return sum;
}

void RaiseTo(const Value& object, std::string_view key, int64_t number) {
    object.Set(key, Max(object[key].Or(0).AsInt64(), number));
}

void Merge(const Value& object, const Value& members) {
    for (const auto& [key, value] : members.Members())
        object.Set(key, value);
}

bool Holds(const Value& list, const Value& item) {
    for (const Value& held : list.Items())
        if (held == item) return true;
    return false;
}

void AddOnce(const Value& list, const Value& item) {
    if (!Holds(list, item)) list.Push(item);
}

} // namespace Server
