/*
 * Keeps the "new" marks of products in one saved record. A product id leads through a fixed table
 * to one flag of the cache, while the anniversary packages share a single flag and are recognised
 * by their category. Checks read the cache, which is loaded on first use; views change it in
 * memory and then write all of it back.
 */
#include "base/data/Lists.h"
#include "base/data/Record.h"
#include "game/framework/JLog.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/store/JPurchase.h"

RECORD(PurchasedCache, weekly_equip, weekly_gold1, weekly_gold2, monthly_crystal1, monthly_crystal2, monthly_crystal3,
       new_costume11, new_costume12, new_costume13, new_package11)

namespace {

using Mark = bool PurchasedCache::*;

// Two ids can share one flag: 2071 and 3071 both lead to weekly_gold1, so viewing 3071 also clears
// the mark of 2071.
constexpr std::pair<int, Mark> Marks[] = {
    {2051, &PurchasedCache::weekly_equip},     {2071, &PurchasedCache::weekly_gold1},
    {3071, &PurchasedCache::weekly_gold1},     {2072, &PurchasedCache::weekly_gold2},
    {3072, &PurchasedCache::weekly_gold2},     {2003, &PurchasedCache::monthly_crystal1},
    {3003, &PurchasedCache::monthly_crystal1}, {2004, &PurchasedCache::monthly_crystal2},
    {3004, &PurchasedCache::monthly_crystal2}, {2005, &PurchasedCache::monthly_crystal3},
    {3005, &PurchasedCache::monthly_crystal3}, {2311, &PurchasedCache::new_costume11},
    {3311, &PurchasedCache::new_costume11},    {2312, &PurchasedCache::new_costume12},
    {3312, &PurchasedCache::new_costume12},    {2313, &PurchasedCache::new_costume13},
    {3313, &PurchasedCache::new_costume13},
};

Mark MarkOf(int pid) {
    for (const auto& [product, mark] : Marks) {
        if (product == pid) return mark;
    }
    // Null means that the product carries no mark, so callers test the result before applying it
    // to the cache.
    return nullptr;
}

bool IsAnniversaryPackage(int pid) {
    return Tables::GetAsString("package", pid, "category") == "second_anniversary";
}

// The products of a category that is one of those that carry marks.
std::vector<int> MarkableProducts(const TableRow& row, const std::vector<std::string>& markedCategories) {
    // An empty row gives no products silently; a category outside the caller's list gives none
    // either, but is logged.
    if (!row) return {};
    if (Contains(markedCategories, row["category"])) return row.Ints("pid_list");
    JLog::Simple("no define in IsNewPackageCategory, category : {0}", row["category"]);
    return {};
}

} // namespace

bool JPurchase::CheckEmphasisPackage(int pid) {
    const Mark mark = MarkOf(pid);
    return mark && LoadSaveFile().*mark;
}

bool JPurchase::CheckEmphasisSpecialPackage(int pid) {
    return IsAnniversaryPackage(pid) && LoadSaveFile().new_package11;
}

bool JPurchase::CheckEmphasisCategory(const std::string& category) {
    const auto pids =
        MarkableProducts(FindCategory(category), {"package_chapter", "package_costume", "package", "dia"});
    return FindIndex(pids, [this](int pid) { return CheckEmphasisPackage(pid); }) >= 0;
}

bool JPurchase::CheckEmphasisCategorySP(const std::string& category) {
    const auto pids = MarkableProducts(FindCategory(category), {"second_anniversary", "6th_anniversary"});
    // A product that can't be bought now doesn't count, so a category can lose its mark while the
    // saved flag is still set.
    return FindIndex(pids, [this](int pid) { return IsEnablePackage(pid) && CheckEmphasisSpecialPackage(pid); }) >= 0;
}

void JPurchase::ViewPackage(int pid) {
    if (const Mark mark = MarkOf(pid)) LoadSaveFile().*mark = false;
    SaveFile();
}

void JPurchase::ViewSpecialPackage(int pid) {
    if (IsAnniversaryPackage(pid)) LoadSaveFile().new_package11 = false;
    SaveFile();
}

// No flag belongs to a daily product, so either argument leaves the marks as they are.
void JPurchase::ViewDailyPackage(bool) {
    SaveFile();
}

void JPurchase::ViewWeeklyPackage(bool done) {
    PurchasedCache& marks = LoadSaveFile();
    marks.weekly_equip = marks.weekly_gold1 = marks.weekly_gold2 = !done;
    SaveFile();
}

void JPurchase::ViewMonthlyPackage(bool done) {
    PurchasedCache& marks = LoadSaveFile();
    marks.monthly_crystal1 = marks.monthly_crystal2 = marks.monthly_crystal3 = !done;
    SaveFile();
}

std::string JPurchase::GetSaveFilePath() {
    return Common::JData::PathOf("/pd");
}

PurchasedCache& JPurchase::LoadSaveFile() {
    // Loaded once, then handed out by reference, so a change made through the result stays in the
    // cache. When nothing can be loaded, the defaults apply: costume and package marks on, weekly
    // and monthly ones off.
    if (!cache)
        cache = Common::JData::TryLoadJsonFile<PurchasedCache>(GetSaveFilePath(), true).value_or(PurchasedCache());
    return *cache;
}

void JPurchase::SaveFile() {
    // Going through LoadSaveFile means that a save before any check first reads the stored marks
    // instead of replacing them with defaults.
    Common::JData::_SaveJsonFile(GetSaveFilePath(), LoadSaveFile(), true);
}
