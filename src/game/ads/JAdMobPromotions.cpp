#include "base/Hooks.h"
#include "base/data/Lists.h"
#include "game/ads/JAdMob.h"
#include "game/framework/data/Tables.h"
#include "game/player/options/JOption.h"
#include "game/store/JPurchase.h"

bool (*JAdMob::IsPromotionDue)(int64_t& lastShownAt) = nullptr;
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
    return !needsAllProducts || JAdMob::CheckEnableProduct(cid, category, false);
}

bool IsDueThisWeek(int64_t& lastShownAt) {
    return !HOOK_IS_FILLED(JAdMob::IsPromotionDue, "UI_LobbyMainArrival.cpp",
                           "the weekly offer is due at each check") ||
           JAdMob::IsPromotionDue(lastShownAt);
}

bool IsPromotableThisWeek(int cid, const std::string& category) {
    OptionData& option = JOption::Instance->Option;
    if (category == "monthly") return IsPromotable(cid, category) && IsDueThisWeek(option.lastPromotionMonthlyAt);
    if (category == "welcome") return IsPromotable(cid, category) && IsDueThisWeek(option.lastPromotionWelcomeAt);
    if (category == "package_limit") return IsPromotable(cid, category) && IsDueThisWeek(option.lastPromotionLimitedAt);
    return true;
}

void CollectRows(std::vector<int>& cids, bool (*qualifies)(int cid, const std::string& category)) {
    for (int row = 1; row <= LastCategoryRow; ++row) {
        const std::string category = PanelCategory(row);
        if (!category.empty() && qualifies(row, category)) cids.push_back(Tables::GetAsInt(Categories, row, "cid"));
    }
}

} // namespace

void JAdMob::SetPackageAdsCids(std::vector<int>& cids) {
    CollectRows(cids, IsPromotable);
}

void JAdMob::SetPackageAdsCidsForTerm(std::vector<int>& cids) {
    CollectRows(cids, IsPromotableThisWeek);
}

bool JAdMob::CheckEnableProduct(int cid, const std::string& colum, bool isCheckkAll) {
    if (Tables::GetAsString(Categories, cid, "category") != colum) return true;
    const std::vector<int> pids = Tables::Get(Categories, cid).Ints("pid_list");
    const auto isBuyable = [](int pid) { return JPurchase::Instance->IsEnablePackage(pid); };
    if (isCheckkAll) return FindIndex(pids, isBuyable) >= 0;

    const auto isGift = [&](int pid) {
        return colum == "second_anniversary" && Tables::GetAsInt("package", pid, "price") == 0;
    };
    return FindIndex(pids, [&](int pid) { return !isBuyable(pid) && !isGift(pid); }) < 0;
}

bool JAdMob::GetPackageAdsCid(int cid, bool welcomeCheckAll) {
    const std::string category = PanelCategory(cid);
    if (category == "monthly") return WantsSubscription();
    if (category == "welcome") return CheckEnableProduct(cid, category, welcomeCheckAll);
    if (category == "package_costume") return CheckEnableProduct(cid, category, true) && LacksACostumeSet();
    if (IsLimited(category)) return CheckEnableProduct(cid, category, false);
    return IsSeasonal(category) && CheckEnableProduct(cid, category, true);
}
