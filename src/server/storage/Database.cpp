#include "server/storage/Database.h"

#include "base/text/Format.h"
#include "server/storage/DiskLayer.h"

#include <cerrno>
#include <fstream>
#include <sqlite3.h>
#include <utility>

namespace Server {
namespace {

constexpr std::string_view FileHeader{"SQLite format 3\0", 16};

DatabaseError::Cause CauseOf(sqlite3* connection) {
    const int code = sqlite3_extended_errcode(connection);
    const int system = sqlite3_system_errno(connection);
    // A write that the disk refuses, past a size limit say, leaves no errno behind: it is taken for a full disk too.
    if (code == SQLITE_FULL || code == SQLITE_IOERR_WRITE ||
        ((code & 0xFF) == SQLITE_IOERR && (system == ENOSPC || system == EFBIG || system == EDQUOT)))
        return DatabaseError::Cause::Full;
    if ((code & 0xFF) == SQLITE_CORRUPT || code == SQLITE_NOTADB) return DatabaseError::Cause::Damaged;
    // A file system mounted read-only, or a file or folder that may not be written.
    if ((code & 0xFF) == SQLITE_READONLY || code == SQLITE_PERM ||
        (((code & 0xFF) == SQLITE_IOERR || (code & 0xFF) == SQLITE_CANTOPEN) &&
         (system == EROFS || system == EACCES || system == EPERM)))
        return DatabaseError::Cause::ReadOnly;
    return DatabaseError::Cause::Unavailable;
}

DatabaseError ErrorOf(sqlite3* connection) {
    return DatabaseError(sqlite3_errmsg(connection), CauseOf(connection));
}

// SQLite takes a file too short for its header for an empty database, and would write a new one over it. Only an empty
// file is a new database; any other that does not begin as a database is a damaged one.
void RequireDatabaseFile(const std::string& path) {
    if (path == Database::InMemory) return;
    std::ifstream file(path, std::ios::binary);
    if (!file) return;
    std::string header(FileHeader.size(), '\0');
    file.read(header.data(), std::streamsize(header.size()));
    const std::streamsize read = file.gcount();
    if (read > 0 && (read < std::streamsize(FileHeader.size()) || header != FileHeader))
        throw DatabaseError(Format("{0} is not a database", path), DatabaseError::Cause::Damaged);
}

} // namespace

Rows::Rows(Rows&& other) noexcept : statement(std::exchange(other.statement, nullptr)), idle(other.idle) {}

Rows::~Rows() {
    if (!statement) return;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    idle.push_back(statement);
}

bool Rows::Next() {
    const int status = sqlite3_step(statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
    return status == SQLITE_ROW;
}

bool Rows::IsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

int64_t Rows::Int64(int column) const {
    return sqlite3_column_int64(statement, column);
}

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

void Rows::Bind(int index, int64_t number) {
    Check(sqlite3_bind_int64(statement, index, number));
}

void Rows::Bind(int index, std::string_view text) {
    // A null pointer would bind NULL in place of the empty text.
    const char* bytes = text.empty() ? "" : text.data();
    Check(sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

Value Rows::Record(int column) const {
    const std::optional<Value> record = Value::TryParse(Text(column));
    if (!record) throw DatabaseError("a stored record is damaged", DatabaseError::Cause::Damaged);
    return *record;
}

void Rows::Check(int status) const {
    if (status != SQLITE_OK) throw ErrorOf(sqlite3_db_handle(statement));
}

Database::Database(const std::string& path, int lockTimeoutMs) {
    RequireDatabaseFile(path);
    try {
        if (sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, DiskLayer()) !=
            SQLITE_OK)
            throw ErrorOf(connection);
        sqlite3_busy_timeout(connection, lockTimeoutMs);
        // The write-ahead log lets a second copy of the game read while this one writes. In that mode only FULL syncs
        // the log at each commit: NORMAL would keep a reply that has been sent from outliving a power cut.
        Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");
    } catch (...) {
        sqlite3_close(connection);
        throw;
    }
}

Database::~Database() {
    for (const auto& [text, statements] : prepared) {
        for (sqlite3_stmt* statement : statements)
            sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
}

Rows Database::Prepare(Sql sql) {
    std::vector<sqlite3_stmt*>& idle = prepared[sql.Text];
    sqlite3_stmt* statement = nullptr;
    if (!idle.empty()) {
        statement = idle.back();
        idle.pop_back();
    } else if (sqlite3_prepare_v2(connection, sql.Text, -1, &statement, nullptr) != SQLITE_OK) {
        throw ErrorOf(connection);
    }
    return Rows(statement, idle);
}

void Database::RunScript(Sql script) {
    Run(script.Text);
}

void Database::Run(const char* script) {
    if (sqlite3_exec(connection, script, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw ErrorOf(connection);
    }
}

int64_t Database::LastInsertedId() const {
    return sqlite3_last_insert_rowid(connection);
}

int Database::Changes() const {
    return sqlite3_changes(connection);
}

int Database::Version() {
    Rows rows = Query("PRAGMA user_version");
    rows.Next();
    return rows.Int(0);
}

void Database::SetVersion(int version) {
    // A pragma takes no parameters.
    Run(("PRAGMA user_version = " + std::to_string(version)).c_str());
}

Transaction::Transaction(Database& database) : database(database) {
    database.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (!sqlite3_get_autocommit(database.connection)) {
        sqlite3_exec(database.connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::Commit() {
    database.RunScript("COMMIT");
}

} // namespace Server
