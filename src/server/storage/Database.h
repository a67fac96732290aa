#pragma once

#include "base/data/Value.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

// The database is locked, full, damaged or too new, or a statement broke one of its constraints.
class DatabaseError : public std::runtime_error {
public:
    // What the player can be told: the disk has no room, the file or a record in it is damaged, the file may not be
    // written, or anything else.
    enum class Cause { Unavailable, Full, Damaged, ReadOnly };

    explicit DatabaseError(const std::string& what, Cause cause = Cause::Unavailable)
        : std::runtime_error(what), Why(cause) {}

    Cause Why;
};

// The text of a statement. Only a literal makes one, so values can reach SQL as parameters and in no other way.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    const char* Text;
};

// The result of a query, read a row at a time: `for (auto rows = db.Query(...); rows.Next();)`.
class Rows {
public:
    Rows(Rows&& other) noexcept;
    ~Rows();

    bool Next();

    bool IsNull(int column) const;
    int Int(int column) const { return static_cast<int>(Int64(column)); }
    int64_t Int64(int column) const;
    std::string Text(int column) const;
    // The JSON that the server wrote there. One that no longer parses is a damaged database.
    Value Record(int column) const;

private:
    friend class Database;
    Rows(sqlite3_stmt* statement, std::vector<sqlite3_stmt*>& idle) : statement(statement), idle(idle) {}

    void Bind(int index, int64_t number);
    void Bind(int index, std::string_view text);
    void Check(int status) const;

    sqlite3_stmt* statement;
    std::vector<sqlite3_stmt*>& idle;
};

// One connection to an SQLite file, for one thread at a time. Statements are prepared once and kept.
class Database {
public:
    static constexpr const char* InMemory = ":memory:";

    Database(const std::string& path, int lockTimeoutMs);
    Database(const Database&) = delete;
    ~Database();

    // Each "?" takes the next argument, an integer or a text.
    template <class... Args>
    Rows Query(Sql sql, const Args&... args) {
        Rows rows = Prepare(sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, args), ...);
        return rows;
    }

    // For an INSERT, UPDATE or DELETE. Returns the number of rows that it changed.
    template <class... Args>
    int Execute(Sql sql, const Args&... args) {
        Query(sql, args...).Next();
        return Changes();
    }

    template <class... Args>
    bool Exists(Sql sql, const Args&... args) {
        return Query(sql, args...).Next();
    }

    // Several statements without parameters.
    void RunScript(Sql script);
    int64_t LastInsertedId() const;

    int Version();
    void SetVersion(int version);

private:
    friend class Transaction;

    Rows Prepare(Sql sql);
    void Run(const char* script);
    int Changes() const;

    sqlite3* connection = nullptr;
    std::map<const char*, std::vector<sqlite3_stmt*>> prepared;
};

// Holds the write lock while it lives, and undoes everything unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database;
};

} // namespace Server
