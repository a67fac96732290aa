/*
 * Fills one shared TableSet from the table assets and answers lookups from it. Loading comes in
 * three forms: Init in one go, Init with callbacks, and the component's routine, which spreads the
 * work over frames. They all walk GetTableList and end in InitTable. IsInit marks a finished load
 * for the first and the last form, so the getters expect one of the loads to have run.
 */
#include "game/framework/data/Tables.h"

#include "base/Hooks.h"
#include "base/StaticReset.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/Csv.h"
#include "game/framework/data/JSecurity.h"
#include "rules/tables/TableSet.h"

COMPONENT(Tables, Component)

namespace {

TableSet store;

// Enciphered assets carry a prefix on the name: "Table/enemy" becomes "Table/encrypt_enemy".
std::string AssetOf(std::string_view fileName, bool isEncrypted) {
    return isEncrypted ? "Table/encrypt_" + Files::Name(fileName) : std::string(fileName);
}

std::string PathOf(const TableSource& source) {
    return Files::Join("Table", source.File);
}

// Turns an exception from loading into a call of onError and a false result, so the callers can
// stop without unwinding. The asset name is worked out again here for the report.
bool TryLoad(const TableSource& source, bool isEncrypted, const Action<std::string, std::string>& onError) {
    try {
        Tables::InitTable(source.Name, PathOf(source), source.KeyColumn, isEncrypted);
        return true;
    } catch (const std::exception& problem) {
        onError(AssetOf(PathOf(source), isEncrypted), problem.what());
        return false;
    }
}

void ReportBrokenTable(std::string asset, std::string error) {
    Log::Error(Format("cannot load {0}: {1}", asset, error));
    if (HOOK_IS_FILLED(Tables::ShowBrokenTable, "JPopupMgr.cpp", "no popup tells the player"))
        Tables::ShowBrokenTable(asset, error);
}

} // namespace

bool Tables::IsInit = false;
bool Tables::EnableToStartPreload = false;
STATIC_RESET(Tables::IsInit = Tables::EnableToStartPreload = false, store.Clear())

int Tables::TableCount() {
    return int(GetTableList().size());
}

std::span<const TableSource> Tables::GetTableList() {
    return TableSet::Sources();
}

const TableSet& Tables::All() {
    return store;
}

void Tables::Clear() {
    store.Clear();
}

void Tables::InitTable(std::string_view tableName, std::string_view fileName, std::string_view header, bool isEncrypt) {
    const std::string asset = AssetOf(fileName, isEncrypt);
    const std::string text =
        isEncrypt ? Common::JSecurity::DecryptFileForRead(asset) : Entity::Csv::ReadText(asset + ".csv");
    // Reading and parsing finish before Add is called, so a table that fails to load leaves the
    // store as it was.
    store.Add(TableSet::Parse(tableName, text, header));
}

void Tables::InitTables(const Ref<Component>& loaderHost) {
    if (IsInit) return;
    if (loaderHost) loaderHost->Object().AddComponent<Tables>();
    Init();
}

// A table that throws leaves IsInit false, and the next call starts again from an empty store.
void Tables::Init() {
    if (IsInit) return;
    Clear();
    for (const TableSource& source : GetTableList())
        InitTable(source.Name, PathOf(source), source.KeyColumn);
    IsInit = true;
}

// Runs even when IsInit is set, and empties the store first. After a failure the tables loaded
// before it stay in the store, and `action` is not called.
void Tables::Init(bool isEncripted, const Action<>& action, const Action<std::string, std::string>& errorCallback) {
    Clear();
    for (const TableSource& source : GetTableList())
        if (!TryLoad(source, isEncripted, errorCallback)) return;
    action();
}

void Tables::OnStart() {
    StartRoutine(LoadTableOneByOne());
}

Routine Tables::LoadTableOneByOne() {
    while (!EnableToStartPreload)
        co_await NextFrame();
    // Tested after the wait, because Init may have loaded everything in the meantime; then nothing
    // is read again.
    if (!IsInit) {
        Clear();
        for (const TableSource& source : GetTableList()) {
            // A broken table ends the routine here, before IsInit is set.
            if (!TryLoad(source, true, ReportBrokenTable)) co_return;
            co_await NextFrame();
        }
    }
    co_await NextFrame();
    IsInit = true;
    EnableToStartPreload = false;
}

Table Tables::Get(std::string_view tableName) {
    return store.Get(tableName);
}

TableRow Tables::Get(std::string_view tableName, const RowKey& key) {
    return store.Get(tableName).Find(key.Text);
}

std::string Tables::GetAsString(std::string_view tableName, const RowKey& key, std::string_view field) {
    const TableRow row = Get(tableName, key);
    return row ? row.Text(field) : "";
}

int Tables::GetAsInt(std::string_view tableName, const RowKey& key, std::string_view field) {
    const TableRow row = Get(tableName, key);
    // A 0 may also be the cell's own value; HasValue tells the two apart.
    return row ? row.Int(field) : 0;
}

float Tables::GetAsFloat(std::string_view tableName, const RowKey& key, std::string_view field) {
    // Row insists on the key where Find, behind GetAsInt, lets it be absent.
    return store.Get(tableName).Row(key.Text).Float(field);
}

bool Tables::HasValue(std::string_view tableName, const RowKey& key, std::string_view field) {
    // Find gives a pointer, so an absent table answers false here instead of throwing as Get does.
    const Table* table = store.Find(tableName);
    return table && table->Find(key.Text).Has(field);
}
