#include "server/storage/Schema.h"

#include "base/math/Numeric.h"
#include "server/storage/Database.h"

namespace Server {
namespace {

// The schema's version is the number of steps applied. Append new steps; never edit one that has shipped.
constexpr Sql Steps[] = {
    R"(
    CREATE TABLE accounts (
        id TEXT PRIMARY KEY,
        is_guest INTEGER NOT NULL,
        is_disabled INTEGER NOT NULL DEFAULT 0,
        created_at INTEGER NOT NULL
    );
    CREATE TABLE identities (
        provider TEXT NOT NULL,
        subject TEXT NOT NULL,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        password_hash TEXT NOT NULL,
        PRIMARY KEY (provider, subject)
    );
    CREATE INDEX identities_by_account ON identities (account);
    CREATE TABLE sessions (
        token_hash TEXT PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE
    );
    CREATE INDEX sessions_by_account ON sessions (account);
    CREATE TABLE nodes (
        sequence INTEGER PRIMARY KEY AUTOINCREMENT,
        tree TEXT NOT NULL,
        parent TEXT NOT NULL,
        name TEXT NOT NULL,
        value TEXT NOT NULL,
        UNIQUE (tree, parent, name)
    );
    CREATE TABLE purchases (
        id TEXT PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        store TEXT NOT NULL,
        product TEXT NOT NULL,
        market_id TEXT NOT NULL,
        bought_at INTEGER NOT NULL,
        is_granted INTEGER NOT NULL DEFAULT 0,
        is_confirmed INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX purchases_by_account ON purchases (account);
    )",
    R"(
    CREATE TABLE profiles (
        account TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        state TEXT NOT NULL
    );
    CREATE TABLE items (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        account TEXT NOT NULL REFERENCES profiles ON DELETE CASCADE ON UPDATE CASCADE,
        record TEXT NOT NULL
    );
    CREATE INDEX items_by_account ON items (account);
    CREATE TABLE scores (
        board TEXT NOT NULL,
        season INTEGER NOT NULL,
        account TEXT REFERENCES profiles ON DELETE CASCADE ON UPDATE CASCADE,
        rival INTEGER,
        score INTEGER NOT NULL,
        gear TEXT NOT NULL DEFAULT '',
        boss_level INTEGER NOT NULL DEFAULT 0,
        UNIQUE (account, board, season)
    );
    CREATE INDEX scores_by_rank ON scores (board, season, score DESC);
    )",
    R"(
    CREATE TABLE service (
        name TEXT PRIMARY KEY,
        record TEXT NOT NULL
    );
    )",
    R"(
    CREATE TABLE transfers (
        guest TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE
    );
    )",
    // What the staff owe for store purchases that the game closed without a grant, by transaction id. It refers to no
    // account, so that no removal, replacement or deletion of a profile or an account takes it away. The refunds that
    // profiles kept in their section "refunds" move here.
    R"(
    CREATE TABLE refunds (
        purchase TEXT PRIMARY KEY,
        account TEXT NOT NULL,
        product TEXT NOT NULL,
        reported_at INTEGER NOT NULL
    );
    INSERT OR IGNORE INTO refunds (purchase, account, product, reported_at)
        SELECT owed.key, profiles.account,
               COALESCE(json_extract(profiles.state, owed.fullkey || '.pid'), ''),
               COALESCE(json_extract(profiles.state, owed.fullkey || '.at'), 0)
        FROM profiles, json_each(profiles.state, '$.refunds') AS owed
        WHERE json_valid(profiles.state) AND json_type(profiles.state, '$.refunds') = 'object';
    UPDATE profiles SET state = json_remove(state, '$.refunds')
        WHERE json_valid(state) AND json_type(state, '$.refunds') IS NOT NULL;
    )",
    // A player's realtime records are counted together, in every database.
    R"(
    CREATE INDEX nodes_by_parent ON nodes (parent);
    )",
    // The coupons that an account redeemed, kept with the account rather than its progress, which a removal or a
    // transfer replaces. The lists that profiles kept in their section "coupons" move here.
    R"(
    CREATE TABLE redemptions (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        code TEXT NOT NULL,
        coupon_group TEXT NOT NULL,
        PRIMARY KEY (account, code)
    );
    CREATE INDEX redemptions_by_group ON redemptions (account, coupon_group);
    INSERT OR IGNORE INTO redemptions (account, code, coupon_group)
        SELECT profiles.account, used.value,
               COALESCE((SELECT json_extract(record, '$."' || used.value || '".group') FROM service
                         WHERE name = 'coupons' AND json_valid(record)), '')
        FROM profiles, json_each(profiles.state, '$.coupons.codes') AS used
        WHERE json_valid(profiles.state) AND json_type(profiles.state, '$.coupons.codes') = 'array'
              AND used.type = 'text';
    UPDATE profiles SET state = json_remove(state, '$.coupons')
        WHERE json_valid(state) AND json_type(state, '$.coupons') IS NOT NULL;
    )",
};

} // namespace

void Migrate(Database& database) {
    if (database.Version() == Count(Steps)) return;

    // Another copy of the game may have been quicker, so the version is read again under the lock.
    Transaction transaction(database);
    const int version = database.Version();
    if (version < 0 || version > Count(Steps))
        throw DatabaseError("the database belongs to a newer version of the game");
    for (int step = version; step < Count(Steps); ++step)
        database.RunScript(Steps[step]);
    database.SetVersion(Count(Steps));
    transaction.Commit();
}

} // namespace Server
