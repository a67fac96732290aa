/*
 * Decides which rows of the category table may be promoted, from the row's category, the state of
 * its products and the player's subscription. SetPackageAdsCids collects all rows that qualify,
 * while GetPackageAdsCid answers for one row with rules of its own. Both start from PanelCategory
 * and use CheckEnableProduct for the products, and JPurchase must exist by then.
 */
#include "base/data/Lists.h"
#include "game/ads/JAdMob.h"
#include "game/framework/data/Tables.h"
#include "game/store/JPurchase.h"

bool (*JAdMob::ShowPackageAds)() = nullptr;

namespace {

constexpr const char* Categories = "shop_category";
constexpr int LastCategoryRow = 98;

bool IsSeasonal(const std::string& category) {
    return Contains<std::string>({"new_year", "christmas", "first_anniversary", "second_anniversary", "equip_select"},
                                 category);
}

bool IsLimited(const std::string& category) {
    return category == "package_limit" || category == "package_pet";
}

// The category of a row that may appear in the promotion popups; empty for any other row.
std::string PanelCategory(int cid) {
    const TableRow row = Tables::Get(Categories, cid);
    // The row and its columns are checked before they are read, so a gap in the table gives an
    // empty category.
    return row && row.Has("category") && row.Has("use_panel") && row.Int("use_panel") == 1 ? row["category"] : "";
}

bool WantsSubscription() {
    return !JPurchase::Instance->IsSubscribingPremium;
}

bool LacksACostumeSet() {
    return JPurchase::Instance->IsEnableCostumePackage("package_costume");
}

bool IsPromotable(int cid, const std::string& category) {
    if (category == "monthly") return WantsSubscription();
    if (category == "package_costume") return JAdMob::CheckEnableProduct(cid, category, false) && LacksACostumeSet();
    const bool needsAllProducts = category == "welcome" || IsLimited(category) || IsSeasonal(category);
    // A category not named here is promoted without a look at its products.
    return !needsAllProducts || JAdMob::CheckEnableProduct(cid, category, false);
}

} // namespace

void JAdMob::SetPackageAdsCids(std::vector<int>& cids) {
    for (int row = 1; row <= LastCategoryRow; ++row) {
        const std::string category = PanelCategory(row);
        // Appends without clearing, so whatever the caller's list already holds stays in front.
        if (!category.empty() && IsPromotable(row, category)) cids.push_back(Tables::GetAsInt(Categories, row, "cid"));
    }
}

bool JAdMob::CheckEnableProduct(int cid, const std::string& colum, bool isCheckkAll) {
    if (Tables::GetAsString(Categories, cid, "category") != colum) return true;
    const std::vector<int> pids = Tables::Get(Categories, cid).Ints("pid_list");
    const auto isBuyable = [](int pid) { return JPurchase::Instance->IsEnablePackage(pid); };
    // One buyable product is enough here, so an empty list gives false. In the check below, an
    // empty list gives true.
    if (isCheckkAll) return FindIndex(pids, isBuyable) >= 0;

    const auto isGift = [&](int pid) {
        return colum == "second_anniversary" && Tables::GetAsInt("package", pid, "price") == 0;
    };
    // Looks for a product that stands in the way. A free one that cannot be bought does not block
    // "second_anniversary", but in "christmas" it does.
    return FindIndex(pids, [&](int pid) { return !isBuyable(pid) && !isGift(pid); }) < 0;
}

bool JAdMob::GetPackageAdsCid(int cid, bool welcomeCheckAll) {
    const std::string category = PanelCategory(cid);
    if (category == "monthly") return WantsSubscription();
    if (category == "welcome") return CheckEnableProduct(cid, category, welcomeCheckAll);
    if (category == "package_costume") return CheckEnableProduct(cid, category, true) && LacksACostumeSet();
    if (IsLimited(category)) return CheckEnableProduct(cid, category, false);
    // One buyable product is enough for a seasonal row here, while IsPromotable wants them all. An
    // empty or unnamed category gives false.
    return IsSeasonal(category) && CheckEnableProduct(cid, category, true);
}
