// The game's static data: every table of docs/content.md, deciphered once at start-up and kept for the whole run.
// Cells are text and are parsed when read. An absent row is answered as each getter says; an absent table or column, or
// a cell that is not the number asked for, throws TableError. As a component it loads one table a frame.
#pragma once

#include "engine/scene/Component.h"
#include "rules/tables/Table.h"

#include <span>

class TableSet;
struct TableSource;

// A row's key, given as text or as a number.
struct RowKey {
    RowKey(const char* key) : Text(key) {}
    RowKey(std::string key) : Text(std::move(key)) {}
    RowKey(std::string_view key) : Text(key) {}
    RowKey(int64_t key) : Text(std::to_string(key)) {}
    RowKey(int key) : Text(std::to_string(key)) {}

    std::string Text;
};

class Tables : public Component {
public:
    // Whether everything is loaded. Clearing it makes the next load read everything again.
    static bool IsInit;
    // The signal for which the component's loader waits.
    static bool EnableToStartPreload;
    // Shows the player a table that the loader could not read, after it has been logged: its asset and the error. The
    // popups fill it in; while it is empty the failure is only logged.
    static inline void (*ShowBrokenTable)(const std::string& asset, const std::string& error) = nullptr;

    static int TableCount();
    static std::span<const TableSource> GetTableList();
    // The whole store, as the formulas of rules/ take it.
    static const TableSet& All();

    // For a scene that may be entered without the title: loads everything unless that has been done. The loader also
    // goes onto the object of `loaderHost`, the UI root, when there is one.
    static void InitTables(const Ref<Component>& loaderHost);
    static void Init();
    // Stops at the first failure and reports the asset and the error. Leaves IsInit alone.
    static void Init(bool isEncripted, const Action<>& action, const Action<std::string, std::string>& errorCallback);
    // Replaces one table; whoever holds the old one can go on using it. An empty header keys by the first column.
    static void InitTable(std::string_view tableName, std::string_view fileName, std::string_view header = {},
                          bool isEncrypt = true);
    static void Clear();

    static Table Get(std::string_view tableName);
    // An absent row gives a row that tests false, the empty text, and 0.
    static TableRow Get(std::string_view tableName, const RowKey& key);
    static std::string GetAsString(std::string_view tableName, const RowKey& key, std::string_view field);
    static int GetAsInt(std::string_view tableName, const RowKey& key, std::string_view field);
    // The row must exist.
    static float GetAsFloat(std::string_view tableName, const RowKey& key, std::string_view field);
    // Never throws; an empty cell counts as present.
    static bool HasValue(std::string_view tableName, const RowKey& key, std::string_view field);

    static TableRow GetChapterInfo(int chapter, int diff);
    static std::string GetAsStringFromChapter(int chapter, int diff, std::string_view field);
    static int GetAsIntFromChapter(int chapter, int diff, std::string_view field);
    static float GetAsFloatFromChapter(int chapter, int diff, std::string_view field);
    // The weights of normal, rare, magic, hero and legendary drops; those from `minRare` on are multiplied.
    static std::vector<int> GetEquipmentDropRate(int chapter, int diff, int minRare = 99, int multi = 1);

    // By skill id and by action id. A field with "value_" in its name is read from the level's column: "value_1_l3".
    static std::string GetAsStringSkill(const RowKey& key, std::string_view field, int level);
    static int GetAsIntSkill(const RowKey& key, std::string_view field, int level);
    static float GetAsFloatSkill(const RowKey& key, std::string_view field, int level);
    static std::string GetAsStringSkillAction(const RowKey& key, std::string_view field, int level);
    static int GetAsIntSkillAction(const RowKey& key, std::string_view field, int level);
    static float GetAsFloatSkillAction(const RowKey& key, std::string_view field, int level);

    static TableRow GetAbyssStageInfo(int stage);
    // The stage must exist.
    static float GetAsFloatFromAbyssStage(int stage, std::string_view field);
    static std::string GetAbyssBossName(int stage);
    // Translated, and in the word order of the current language.
    static std::string GetBossNameWithAffixes(int bossEid, std::string_view affixesType);

    // The row that covers the time, or else the last one.
    static TableRow GetDimensionRegenInfo(float time);
    static std::vector<int> GetDimensionRegenRate(float time);

    // -1 when there is no such category.
    static int FindCidByShopCategory(std::string_view category);

private:
    void OnStart() override;
    Routine LoadTableOneByOne();
};
