// Commands that prove the game outlives a kill, a damaged file and a failing server.

#include "base/Log.h"
#include "base/files/Files.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "drive/Command.h"
#include "engine/platform/Application.h"
#include "game/framework/data/JData.h"
#include "game/player/profile/JUser.h"
#include "rules/RefillRules.h"
#include "server/player/Wallet.h"
#include "server/storage/Database.h"
#include "services/local/LocalServices.h"

#include <climits>
#include <cstdio>
#include <memory>

namespace {

// The folder that holds saves/, device/ and backend/.
std::string DataFolder() {
    return Files::Folder(Application::PersistentDataPath());
}

// A bare name is a save file, as `option`; a path is within the data folder, as `backend/lumentale.db`.
std::string LocalFile(const std::string& name) {
    return name.find('/') != std::string::npos ? Files::Join(DataFolder(), name)
                                               : Files::Join(Application::PersistentDataPath(), name);
}

// The JSON that follows `set MEMBER`, or for `repeat MEMBER COUNT` a list of COUNT copies of it.
Value NewValue(const ScriptLine& line) {
    if (line.Text(1) == "set") return Value::Parse(line.Rest(3));
    const int count = ParseInt(line.Text(3));
    const Value entry = Value::Parse(line.Rest(4));
    const Value list = Value::Array();
    for (int i = 0; i < count; ++i)
        list.Push(entry);
    return list;
}

// A save file that still reads, with one member of its record set to the JSON that follows, or dropped when none
// follows. The file keeps the pass phrase that it was written under.
void EditRecord(const std::string& path, const ScriptLine& line) {
    if (line.Count() < 3) Fail("damage FILE set takes the member to change");
    if (line.Text(1) == "repeat" && line.Count() < 5) Fail("damage FILE repeat takes the member, a count and the JSON");
    for (const bool soft : {true, false}) {
        std::optional<Value> record;
        try {
            record = Common::JData::_LoadJsonFile<Value>(path, true, soft);
        } catch (const std::exception&) {
            continue;
        }
        if (!record) Fail("there is no {0}", path);
        if (line.Count() > 3)
            record->Set(line.Text(2), NewValue(line));
        else if (!record->Remove(line.Text(2)))
            Fail("{0} holds no {1}", path, line.Text(2));
        return Common::JData::_SaveJsonFile(path, *record, true, soft);
    }
    Fail("{0} is not a readable save file", path);
}

// Noise of the file's own length (and some, if it was short), its first half, its first byte, or nothing; or a
// record that reads but holds what the game never writes.
void Damage(Driver&, const ScriptLine& line) {
    const std::string path = LocalFile(line.Text(0));
    const std::string how = line.Count() > 1 ? line.Text(1) : "noise";
    if (how == "set" || how == "repeat") return EditRecord(path, line);
    const std::string bytes = Files::TryRead(path).value_or("");
    if (how == "noise") {
        RandomGenerator draws(static_cast<int64_t>(bytes.size()) + 1);
        std::string noise(std::max<size_t>(bytes.size(), 64), '\0');
        for (char& byte : noise)
            byte = static_cast<char>(draws.NextBits());
        Files::Write(path, noise);
    } else if (how == "cut") {
        Files::Write(path, bytes.substr(0, bytes.size() / 2));
    } else if (how == "byte") {
        Files::Write(path, bytes.substr(0, 1));
    } else if (how == "empty") {
        Files::Write(path, "");
    } else {
        Fail("damage takes noise, cut, byte, empty, set or repeat, not {0}", how);
    }
}

// Writes below the folder of the data folder, the server's database among them, fail as on a full disk, until
// `full-disk off`.
void FullDisk(Driver&, const ScriptLine& line) {
    Files::SimulateFullDisk(line.Text(0) == "off" ? "" : Files::Join(DataFolder(), line.Text(0)));
}

// The folder of the data folder is read as a file system mounted read-only is, until `read-only off`: its files read,
// and no write there succeeds. A database opened meanwhile opens for reading only.
void ReadOnly(Driver&, const ScriptLine& line) {
    Files::SimulateReadOnly(line.Text(0) == "off" ? "" : Files::Join(DataFolder(), line.Text(0)));
}

void FailAtRate(Driver&, const ScriptLine& line) {
    const double rate = ParseDouble(line.Text(0));
    if (!(rate >= 0 && rate <= 1)) Fail("the rate lies between 0 and 1");
    const bool losesReply = line.Count() > 2 && line.Text(2) == "after";
    if (line.Count() > 2 && !losesReply) Fail("fail-rate takes \"after\" or nothing after its seed");
    LocalServices::Current().Courier.FailAtRate(rate, line.Count() > 1 ? line.Int(1) : 1, losesReply);
}

// --- The ledger: what the server holds of the account, as it stood each time the game heard a reply. ---

// Every currency, level and chapter progress in "user", and the counters of the day that a call spends or raises. The
// pools that refill with time come apart from these, with their instants of last use under PoolTimes.
constexpr const char* LedgerFields[] = {
    "ulv",   "uexp", "gold",   "pcash",  "fcash", "bwp",  "sp",   "ss",   "el",   "wbs",   "mps",
    "mts",   "ms_1", "ms_2",   "ms_3",   "ms_4",  "ms_5", "mc_1", "mc_2", "mc_3", "mc_4",  "mc_5",
    "mstg",  "lcp",  "mstg_h", "mstg_i", "lcp_h", "ldf",  "asst", "aast", "evst", "adest", "adstused",
    "adbst", "irrf", "dmrf",   "dcnt",   "cbs",   "ssgc", "smgc", "spgc"};
// Sections of the profile that calls spend from, each kept as one text.
constexpr const char* LedgerSections[] = {"pets", "costumes", "event_values"};
constexpr const char* PoolTimes = "pools_used_at";

// A relative journal lies in the data folder, which a run without --data-dir removes afterwards.
std::string JournalPath(const std::string& name) {
    return name.starts_with('/') ? name : Files::Join(DataFolder(), name);
}

std::string DatabasePath() {
    return Files::Join(DataFolder(), "backend/lumentale.db");
}

// Currencies, counters, levels, chapter progress, pets and the ids of the items; null before the account has a profile,
// and before the server has made its tables, which a kill may have left undone.
Value ReadLedger() {
    if (!Files::Exists(DatabasePath())) return Value();
    Server::Database db(DatabasePath(), 5'000);
    Server::Rows tables = db.Query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'profiles'");
    if (!tables.Next() || tables.Int(0) == 0) return Value();
    Server::Rows profile = db.Query("SELECT account, state FROM profiles");
    if (!profile.Next()) return Value();
    const std::string account = profile.Text(0);
    const Value state = Value::Parse(profile.Text(1));
    const Value user = state["user"];
    Value ledger = Value::Object();
    for (const char* field : LedgerFields)
        ledger.Set(field, user[field]);
    const Value usedAt = Value::Object();
    for (const Server::Wallet::Pool& pool : Server::Wallet::Pools()) {
        ledger.Set(pool.CountKey, user[pool.CountKey]);
        usedAt.Set(pool.CountKey, user[pool.UsedAtKey]);
    }
    ledger.Set(PoolTimes, usedAt);
    for (const char* section : LedgerSections)
        ledger.Set(section, state[section].ToJson());
    std::string items;
    for (Server::Rows rows = db.Query("SELECT id FROM items WHERE account = ? ORDER BY id", account); rows.Next();)
        items += ToText(rows.Int64(0)) + " ";
    ledger.Set("items", items);
    return ledger;
}

// A pool's count as it was, refilled up to the instant of the pool's last use as it is now: the refill that any call
// pays out first is no change of what the account holds.
Value Refilled(const Value& was, const Value& now, const Server::Wallet::Pool& pool) {
    const Value wasCount = was[pool.CountKey], wasUsedAt = was[PoolTimes][pool.CountKey];
    const Value nowUsedAt = now[PoolTimes][pool.CountKey];
    if (!wasCount.IsNumber() || !wasUsedAt.IsNumber() || !nowUsedAt.IsNumber()) return wasCount;
    int count = wasCount.AsInt();
    int64_t usedAt = wasUsedAt.AsInt64();
    if (nowUsedAt.AsInt64() > usedAt) RefillRules::Refill(pool.Rule, count, usedAt, nowUsedAt.AsInt64());
    return count;
}

std::string Differences(const Value& was, const Value& now) {
    if (was.IsNull() || now.IsNull()) return was.IsNull() == now.IsNull() ? "" : "the profile came or went";
    const Value expected = was.Clone();
    for (const Server::Wallet::Pool& pool : Server::Wallet::Pools())
        if (expected.Has(pool.CountKey)) expected.Set(pool.CountKey, Refilled(was, now, pool));
    std::string text;
    for (const auto& [key, value] : expected.Members()) {
        if (key == PoolTimes) continue;
        if (value.ToJson() != now[key].ToJson())
            text += Format(" {0}: {1} -> {2};", key, value.ToJson(), now[key].ToJson());
    }
    return text;
}

constexpr std::string_view DriverCallingPrefix = "[drive] calling ", DriverCalledPrefix = "[drive] called ";

// Appends a line for each call that the game sends and each reply that it hears, with the ledger after a success or a
// failure. Each line is one write, which outlives a kill of the process.
class Journal : public Log::Sink {
public:
    explicit Journal(std::string path) : path(std::move(path)), start(ReadLedger()), previous(Log::SetSink(this)) {
        Add(Value::Object({{"start", true}, {"ledger", start}}));
    }

private:
    void Write(Log::Level level, std::string_view message) override {
        if (previous) previous->Write(level, message);
        // The script's own calls change the account too, behind the game's back.
        if (message.starts_with(DriverCallingPrefix)) {
            Add(Value::Object({{"sent", std::string(message.substr(DriverCallingPrefix.size()))}}));
            return;
        }
        if (message.starts_with(DriverCalledPrefix)) {
            Add(Value::Object(
                {{"done", std::string(message.substr(DriverCalledPrefix.size()))}, {"ledger", ReadLedger()}}));
            return;
        }
        constexpr std::string_view Prefix = "[Functions] ";
        if (!message.starts_with(Prefix)) return;
        const std::string_view rest = message.substr(Prefix.size());
        if (rest.starts_with("call ")) {
            Add(Value::Object({{"sent", std::string(rest.substr(5))}}));
        } else if (rest.starts_with("success on ")) {
            const std::string function(rest.substr(11, rest.find(' ', 11) - 11));
            const Value ledger = ReadLedger();
            Add(Value::Object({{"done", function}, {"ledger", ledger}}));
            // Signing in again pays nothing.
            if (function == "login" && !start.IsNull() && !Differences(start, ledger).empty())
                Log::Error("the login changed the ledger:" + Differences(start, ledger));
        } else if (rest.starts_with("error code ")) {
            // A reply lost after the server did the call (fail-rate ... after) leaves its effect behind the failure.
            Add(Value::Object(
                {{"failed", std::string(rest.substr(11, rest.find('/', 11) - 11))}, {"ledger", ReadLedger()}}));
        }
    }

    void Add(const Value& entry) const { Files::Append(path, entry.ToJson() + "\n"); }

    std::string path;
    Value start;
    Log::Sink* previous;
};

void StartJournal(Driver&, const ScriptLine& line) {
    // It lasts as long as the process, as the log does.
    static std::unique_ptr<Journal> journal;
    if (journal) Fail("the ledger is already kept");
    journal = std::make_unique<Journal>(JournalPath(line.Text(0)));
}

// The server holds what the last reply in the journal showed, unless a call was still unanswered when the journal
// ended: that one may have taken effect.
std::vector<Value> ReadJournal(const std::string& name) {
    std::vector<Value> entries;
    for (const std::string& entry : SplitNonEmpty(Files::TryRead(JournalPath(name)).value_or(""), '\n')) {
        try {
            entries.push_back(Value::Parse(entry));
        } catch (const std::exception&) {
            // The kill came inside this line's write.
        }
    }
    return entries;
}

void CheckJournal(Driver&, const ScriptLine& line) {
    const std::vector<Value> entries = ReadJournal(line.Text(0));
    if (entries.empty()) return std::puts("ledger: no journal yet"), void();
    Value confirmed;
    int unanswered = 0;
    for (const Value& parsed : entries) {
        if (parsed.Has("ledger")) confirmed = parsed["ledger"];
        if (parsed.Has("sent")) ++unanswered;
        if (parsed.Has("done") || parsed.Has("failed")) unanswered = std::max(0, unanswered - 1);
        if (parsed.Has("start")) unanswered = 0;
    }
    const std::string differences = Differences(confirmed, ReadLedger());
    if (differences.empty())
        std::puts("ledger: as confirmed");
    else if (unanswered > 0)
        std::printf("ledger: an unanswered call took effect:%s\n", differences.c_str());
    else
        Fail("the server lost or repeated what it had confirmed:{0}", differences);
}

// After a run, in the lobby: each chapter node that started was paid once, the server holds what the last reply
// showed, and the game shows what the server holds.
void AuditJournal(Driver&, const ScriptLine& line) {
    const std::vector<Value> entries = ReadJournal(line.Text(0));
    int finishes = 0, failures = 0;
    bool isOpen = false;
    Value confirmed;
    for (const Value& entry : entries) {
        if (entry.Has("ledger")) confirmed = entry["ledger"];
        failures += entry.Has("failed");
        const std::string done = entry["done"].Or("").AsText();
        if (done == "start_game") {
            if (isOpen) Fail("a node started again before its finish was paid");
            isOpen = true;
        } else if (done == "finish_game") {
            if (!isOpen) Fail("a finish was paid without a start");
            isOpen = false;
            ++finishes;
        }
    }
    if (isOpen) Fail("the last node's finish was never paid");
    const Value now = ReadLedger();
    if (const std::string differences = Differences(confirmed, now); !differences.empty())
        Fail("the server changed after its last reply:{0}", differences);

    const JUser& user = *JUser::Instance;
    const std::pair<const char*, int> shown[] = {{"ulv", user.Level},           {"uexp", user.Exp},
                                                 {"gold", user.Gold},           {"fcash", user.Fcash},
                                                 {"pcash", user.Pcash},         {"ss", user.SkillStone},
                                                 {"mps", user.MagicPowerStone}, {"mts", user.MythicStone},
                                                 {"el", user.Elixir},           {"mstg", user.MaxStage_Normal}};
    for (const auto& [field, amount] : shown)
        if (now[field].Or(0).AsInt64() != amount)
            Fail("the game shows {0} {1}, the server holds {2}", field, amount, now[field].ToJson());
    std::printf("ledger: %d nodes paid once each, %d failed calls\n", finishes, failures);
}

// After the login, once the store has delivered again what was open: the game has confirmed every purchase.
void CheckStore(Driver&, const ScriptLine&) {
    Server::Database db(DatabasePath(), 5'000);
    Server::Rows count = db.Query("SELECT count(*), count(*) FILTER (WHERE is_granted) FROM purchases");
    count.Next();
    std::string open;
    for (Server::Rows rows =
             db.Query("SELECT id, product, is_granted FROM purchases WHERE is_confirmed = 0 ORDER BY id");
         rows.Next();)
        open += Format(" {0} of {1}{2};", rows.Text(0), rows.Text(1), rows.Int(2) ? ", granted" : "");
    if (!open.empty()) Fail("the store holds purchases that the game never confirmed:{0}", open);
    std::printf("store: %d purchases, %d granted, all confirmed\n", count.Int(0), count.Int(1));
}

} // namespace

DRIVER_COMMAND("store-check", "", 0, 0, CheckStore);
DRIVER_COMMAND("damage", "FILE [noise|cut|byte|empty|set MEMBER [JSON]|repeat MEMBER COUNT JSON]", 1, INT_MAX, Damage);
DRIVER_COMMAND("full-disk", "FOLDER|off", 1, 1, FullDisk);
DRIVER_COMMAND("read-only", "FOLDER|off", 1, 1, ReadOnly);
DRIVER_COMMAND("fail-rate", "RATE [SEED] [after]", 1, 3, FailAtRate);
DRIVER_COMMAND("ledger", "JOURNAL", 1, 1, StartJournal);
DRIVER_COMMAND("ledger-check", "JOURNAL", 1, 1, CheckJournal);
DRIVER_COMMAND("ledger-audit", "JOURNAL", 1, 1, AuditJournal);
