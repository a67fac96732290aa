/*
 * Builds the package panel from one "shop_category" row: it sets the texts, splits the row's
 * product list and creates a tile per product, ordered by priority. IsEnablePackage decides which
 * tiles are dropped or marked sold out, from table limits, end dates and JPurchase's records.
 * Sprites are looked up in the atlas by file name and cached in DicAtlas.
 */
#include "game/shop/ads/UI_Package.h"

#include "base/data/Lists.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "base/time/DateTime.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/UI_Shop.h"
#include "game/store/JPurchase.h"

COMPONENT(UI_Package, Component, OPTIONAL(TextTitle), TextTransContents, OPTIONAL(TextTransContentsSub),
          OPTIONAL(TextRemainTime), TransIconPos, ResPackage, Atlas)

void UI_Package::InitPackagePannel(int cid) {
    const TableRow row = Tables::Get("shop_category", cid);
    // An unknown row leaves the panel as it was.
    if (!row) return;
    // In these tables "x" marks a column without a value, so it must not reach the screen as text.
    if (TextTitle && row["t_title"] != "x") TextTitle->SetText(OrvikTrans::ConvertStr(row["t_title"]));
    TextTransContents->SetText(OrvikTrans::ConvertStr(row["t_desc"]));
    if (row["t_desc_sub"] != "x" && TextTransContentsSub)
        TextTransContentsSub->SetText(OrvikTrans::ConvertStr(row["t_desc_sub"]));
    // The list is separated by semicolons: "11;12" gives two products, and "x" gives none, which
    // leaves the panel without tiles.
    const std::vector<std::string> pids =
        row["pid_list"] == "x" ? std::vector<std::string>{} : SplitNonEmpty(row["pid_list"], ';');
    // The remaining time shown is that of the first product, and stands for the whole panel.
    if (TextRemainTime && !pids.empty() && JPurchase::Instance->HasLimitPackageTime(pids.front()))
        TextRemainTime->SetText(JPurchase::Instance->GetPackageRemainTimeStr(pids.front()));
    bool remember = false;
    int placed = 0;
    for (const std::string& entry : pids) {
        const int pid = ParseInt(entry);
        // With auto_disable_buy at 1 a product that can't be bought gets no tile; with other
        // values it stays visible and is marked sold out further down.
        if (row.Int("auto_disable_buy") == 1 && !IsEnablePackage(pid)) continue;
        const Ref<UI_IconShopItem> tile = UI_IconShopItem::CreateItem(pid, true, ResPackage, *TransIconPos);
        tile->Pid = tile->OriginPid = pid;
        tile->IsPackage = true;
        tile->IsInShop = bool(UI_Shop::Instance);
        tile->IsSpecialPackageItem = pid != 2003 && pid != 2004 && pid != 2005;
        if (cid == 4 || cid == 5 || cid == 6 || cid == 7 || cid == 9) {
            tile->IsPanelPackage = true;
            tile->SetPackageIcon(this);
        }
        if (!IsEnablePackage(pid)) tile->SoldOut = true;
        if (Tables::GetAsString("package", pid, "category") == "second_anniversary" && !tile->ObjGoods.empty() &&
            tile->ObjGoods[0]) {
            const bool inShop = bool(UI_Shop::Instance);
            // In the shop JPurchase decides whether this object shows. Elsewhere it shows until
            // the saved flag is up.
            tile->ObjGoods[0]->SetActive(inShop ? JPurchase::Instance->CheckEmphasisCategorySP("second_anniversary")
                                                : !JOption::Instance->Option.IsOpenSecondAnniversary);
            // The flag is raised only after the loop, so that several tiles of this category in
            // one panel all see the same value.
            if (!inShop) remember = true;
        }
        // Capping the index at the number of tiles placed keeps it in range while the row grows.
        // Priorities 2, 0, 1 give the indices 0, 0, 1, which leaves the tiles in the order 0, 1,
        // 2.
        tile->Object().SetSiblingIndex(Min(Tables::GetAsInt("package", pid, "priority"), placed));
        ++placed;
    }
    if (remember) {
        JOption::Instance->Option.IsOpenSecondAnniversary = true;
        JOption::Instance->Save();
    }
}

// There are three cases. Without an end date the purchase limit decides; with an end date but no
// time record in JPurchase the date alone decides, against server time; with a record both its
// time and the limit must allow the purchase. An unknown product counts as not buyable.
bool UI_Package::IsEnablePackage(int pid) const {
    const TableRow row = Tables::Get("package", pid);
    if (!row) return false;
    const JPurchase& purchase = *JPurchase::Instance;
    const int limit = row.Int("limit");
    const std::string& category = row["limit_category"];
    const auto limited = [&] {
        if (category == "none") return purchase.IsLimited(pid, limit);
        if (category == "weekly") return purchase.IsSoldout(pid, 1, limit);
        if (category == "monthly") return purchase.IsSoldout(pid, 0, 1);
        // A limit category not listed above counts as unlimited.
        return false;
    };
    if (row["end_at"] == "x") return !limited();
    const std::string key = ToText(pid);
    if (!purchase.HasLimitPackageTime(key))
        return JServerTime::DateTimeToMilliSeconds(DateTime::Parse(row["end_at"])) > JServerTime::Instance->Now();
    return purchase.IsEnablePackageTime(key) && !limited();
}

Sprite UI_Package::GetPackageSprite(const std::string& category, const std::string& path) {
    return GetPackageSprite(path);
}

Sprite UI_Package::GetPackageSprite(const std::string& path) {
    // Keeps what follows the last slash: "shop/icons/gem" becomes "gem". Without a slash rfind
    // gives npos, adding 1 wraps to 0, and the whole string is kept.
    const std::string name = path.substr(path.rfind('/') + 1);
    if (const auto found = DicAtlas.find(name); found != DicAtlas.end()) return found->second;
    const Sprite sprite = Atlas ? Atlas.GetSprite(name) : Sprite();
    // An empty sprite is cached too, so a name that was missed once is not looked up again, even
    // if Atlas is set later.
    DicAtlas[name] = sprite;
    return sprite;
}
