/*
 * Fills a shop tile's texts, sprites and button state from its table row, the player's purchases
 * and the server clock. OnStart runs the passes in a fixed order, because later ones read or
 * overwrite what earlier ones left: the title pass may set SoldOut, the price pass writes
 * TextPrice, and the sold-out, costume and free-stamina passes then have the last word on both
 * price and button. OnUpdate watches the sale window that the title pass opened and has the shop
 * refresh its packages when it ends. SetFreeState and its companions switch a tile between free
 * and paid, falling back on InitPrice.
 */
#include "game/shop/UI_IconShopItem.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_IconShopItemInPopup.h"
#include "game/shop/UI_Shop.h"
#include "game/shop/ads/UI_Package.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "game/ui/Parts.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/ShopIds.h"

#include <cmath>

// Fields marked OPTIONAL may be unset: the methods below test them before using them directly, or
// go through Show and SetText. TextPrice and Button are used without a test, so each tile needs
// them.
COMPONENT(UI_IconShopItem, Component, Pid, OriginPid, IsPackage, Isdaily, IsWeekly, IsMonthly, IsGacha, IsBig, IsLock,
          IsFree, IsInShop, OPTIONAL(PreviewTemplate), OPTIONAL(TextTransTitle), TextPrice, OPTIONAL(TextTransFreeBuy),
          OPTIONAL(TextTransFreeRemain), OPTIONAL(TextFreeRemainTime), OPTIONAL(TextFreeResetTime),
          OPTIONAL(TextTransBigTitle), OPTIONAL(TextMiddle), OPTIONAL(TextSub), OPTIONAL(TextLimit),
          OPTIONAL(TextRemainBuyLimit), OPTIONAL(TextRemainSoldoutTime), OPTIONAL(TextMonthlyProductTxt),
          OPTIONAL(TextLock), OPTIONAL(TextDataOriginPrice), OPTIONAL(TextDataSalePercent), ListTextTransPackageDesc,
          OPTIONAL(ImageBack), OPTIONAL(ImageItem), OPTIONAL(ImageLock), OPTIONAL(ImageTitle), OPTIONAL(ImageButton),
          OPTIONAL(ImageFreeTag), SpriteTitleGold, SpriteTitleDia, SpriteTitleEnergy, SpriteTitleNormalBox,
          SpriteTitleSpecialBox, SpriteButtonActive, SpriteButtonDeactive, ColorBigTitle, OPTIONAL(ObjPrice),
          OPTIONAL(ObjFreeRemain), OPTIONAL(ObjSub), OPTIONAL(ObjTextPrice), OPTIONAL(ObjTextRemain),
          OPTIONAL(ObjTextGroup), OPTIONAL(ObjGoodsMain), OPTIONAL(ObjEvent), OPTIONAL(ObjPackageDesc), ObjGoods,
          Button, OPTIONAL(ButtonProb))

namespace {

using Ui::SetText;
using Ui::Show;

// The contents of a package, a line each.
std::string ContentLines(int pid, int labelPid) {
    std::string lines;
    for (int i = 1; i <= 5; ++i) {
        const std::string type = Tables::GetAsString("package", pid, Format("type_{0}", i));
        // The first empty or "x" type ends the list, so a row has to fill type_1 onwards without
        // gaps: with "x" in type_3, an entry in type_4 is not shown.
        if (type == "x" || type.empty()) break;
        int n = Tables::GetAsInt("package", pid, Format("value_{0}", i));
        // Shared stones show what ShareOfEachPart returns for the table's value; other types show
        // the value itself.
        if (type == CurrencyKeys::SharedStones) n = int(CurrencyKeys::ShareOfEachPart(n));
        lines += Format(JPopupMgr::GetItemStr(type, labelPid), ToText(n, "N0")) + "\n";
    }
    return lines;
}

} // namespace

int UI_IconShopItem::GoldTimes() {
    const auto& levels = JUser::Instance->SmeltryLvDic;
    const auto line = levels.find("1001");
    return line != levels.end() ? 21 + line->second : 20;
}

Ref<UI_IconShopItem> UI_IconShopItem::CreateItem(int pid, bool isPackage, const Ref<UI_IconShopItem>& res,
                                                 SceneObject& parent) {
    const Ref<UI_IconShopItem> tile = Instantiate(res, Ref<SceneObject>(&parent));
    tile->Object().SetActive(true);
    // The fields are set after Instantiate, and OnStart is what reads them. A caller that needs
    // more flags on the returned tile must set them before OnStart too.
    tile->Pid = pid;
    tile->IsPackage = isPackage;
    return tile;
}

void UI_IconShopItem::SetPackageIcon(const Ref<UI_Package>& uiPackage) {
    UiPackage = uiPackage;
    // UiPackage is kept even when there is no picture to set. Unless IsPanelPackage is set,
    // InitIcon replaces this sprite when OnStart runs.
    if (!ImageItem || !uiPackage) return;
    ImageItem->SetSprite(uiPackage->GetPackageSprite(Tables::GetAsString("package", Pid, "category"),
                                                     Tables::GetAsString("package", Pid, "res")));
}

void UI_IconShopItem::OnCreate() {
    if (OriginPid == 0) OriginPid = Pid;
}

void UI_IconShopItem::OnStart() {
    // Repeats the fallback of OnCreate for a tile whose Pid was assigned after it; an OriginPid
    // that is already set stays.
    if (OriginPid == 0) OriginPid = Pid;
    InitTitle();
    InitBackImage();
    InitIcon();
    InitNodes();
    InitPrice();
    SetSoldoutState();
    SetSoldoutForCostume();
    RefreshForFreeStamina();
    InitButtonCallback();
}

void UI_IconShopItem::OnUpdate() {
    if (IsRemainBuyLimitDay && UpdateRemainBuyTime()) {
        // Cleared before the refresh, so an ended window asks the shop to refresh once and not on
        // each update.
        IsRemainBuyLimitDay = false;
        if (UI_Shop::Instance) UI_Shop::Instance->RefreshPackages();
    }
}

void UI_IconShopItem::OnHide() {
    if (!JPurchase::Instance) return;
    JPurchase::Instance->ViewPackage(Pid);
    if (UI_Shop::Instance) JPurchase::Instance->ViewSpecialPackage(Pid);
}

bool UI_IconShopItem::UpdateRemainBuyTime() const {
    // Both times are in milliseconds: with 1 left the window is still open, with 0 or less it has
    // ended.
    return EndAtTime - JServerTime::Instance->Now() < 1;
}

void UI_IconShopItem::ApplySaleWindow() {
    const std::string end = Tables::GetAsString(Table(), Pid, "end_at");
    // Two sources can set the window: an end date in the table, and a limit that JPurchase keeps
    // under OriginPid. The second is applied later and overrides both the text and the flag. With
    // neither, both stay as they were.
    if (end != "x" && !end.empty()) {
        EndAtTime = JServerTime::Instance->DateTimeToMilliSecondsGmtOffset(DateTime::Parse(end), true);
        const DateTime t = JServerTime::Instance->MilliSecondsToDateTime(EndAtTime, true, true);
        // Minutes are left out, so an end at 18:30 reads as 18시.
        SetText(TextRemainBuyLimit, Format("{0}월 {1}일 {2}시까지", t.Month(), t.Day(), t.Hour()));
        // An end date already past leaves the flag false, so the callers hide the text and
        // OnUpdate has nothing to wait for.
        IsRemainBuyLimitDay = JServerTime::Instance->Now() < EndAtTime;
    }
    const std::string key = ToText(OriginPid);
    if (JPurchase::Instance->HasLimitPackageTime(key)) {
        IsRemainBuyLimitDay = JPurchase::Instance->IsEnablePackageTime(key);
        SetText(TextRemainBuyLimit, JPurchase::Instance->GetPackageRemainTimeStr(key));
    }
}

void UI_IconShopItem::CloseButton() {
    if (ImageButton) ImageButton->SetSprite(SpriteButtonDeactive);
    Button->Interactable = false;
    if (ObjTextGroup) ObjTextGroup->SetAsLastSibling();
}

void UI_IconShopItem::InitTitle() {
    const std::string table = Table();
    std::string title = OrvikTrans::ConvertStr(Tables::GetAsString(table, Pid, "t_name"));
    if (!IsPackage && Tables::GetAsInt("shop", Pid, "suffix_to_name") == 1) {
        std::string suffix = Tables::GetAsString("shop", Pid, "suffix");
        // For gold the suffix is a factor and not a text: value 100, suffix 3 and 26 gold times
        // give 100 * 26 * 3 = 7800. The product is taken unsigned because that wraps on overflow,
        // where signed overflow would be undefined.
        if (Tables::GetAsString("shop", Pid, "type") == "gold")
            suffix = std::to_string(int32_t(uint32_t(Tables::GetAsInt("shop", Pid, "value")) * uint32_t(GoldTimes()) *
                                            uint32_t(ParseInt(suffix))));
        title += " " + suffix;
    }
    SetText(TextTransTitle, title);
    // These four lines are hidden first and the branches below show again the ones they fill, so a
    // repeated call leaves none of them over from another state.
    Show(ObjSub, false);
    Show(TextSub, false);
    Show(TextLimit, false);
    Show(TextLock, false);
    // The lock is tested first, so a locked tile skips the purchase lines and the sale window;
    // IsUpdate, SoldOut and IsRemainBuyLimitDay keep the values they had.
    if (IsLock) {
        Show(TextLock, true);
        if (IsPackage && ShopIds::IsChapterPackage(Tables::GetAsString("package", Pid, "category")))
            SetText(TextLock, OrvikTrans::Str("보통 {0}챕터\n클리어 시 해금", ShopIds::ChapterOfPackage(Pid)));
    } else if (IsPackage) {
        ShowPackageTitle();
    } else {
        ShowShopTitle();
    }
    if (IsBig && TextTransBigTitle) {
        TextTransBigTitle->SetText(OrvikTrans::ConvertStr(Tables::GetAsString(table, Pid, "t_name_big")));
        TextTransBigTitle->Color = ColorBigTitle;
    }
}

// A package's lines: its contents and limit, or those of the two subscriptions.
void UI_IconShopItem::ShowPackageTitle() {
    JPurchase& purchase = *JPurchase::Instance;
    const int limit = Tables::GetAsInt("package", Pid, "limit");
    const std::string category = Tables::GetAsString("package", Pid, "limit_category");
    IsUpdate = purchase.CheckEmphasisPackage(Pid);
    // Only a limit of 0 leads on to the subscriptions and to packages without a limit line. A
    // negative limit still lists the contents but, outside the weekly and monthly categories,
    // hides the limit line.
    if (limit != 0) {
        Show(ObjSub, true);
        Show(TextSub, true);
        SetText(TextSub, ContentLines(Pid, Pid));
        if (TextLimit) {
            if (category == "weekly" || category == "monthly") {
                Show(TextLimit, true);
                Show(ImageFreeTag, IsUpdate);
                SetText(TextLimit, OrvikTrans::Str(category == "weekly" ? "주 {0}회 제한" : "월 {0}회 제한", limit));
            } else {
                Show(ImageFreeTag, purchase.CheckEmphasisPackage(Pid));
                Show(TextLimit, limit >= 0);
                if (limit >= 0) SetText(TextLimit, OrvikTrans::Str("구매 제한 {0}회", limit));
            }
        }
        if (TextRemainBuyLimit) {
            ApplySaleWindow();
            Show(TextRemainBuyLimit, IsRemainBuyLimitDay);
        }
    } else if (Pid == ShopIds::GemSubscription) {
        ShowMonthlyTitle();
    } else if (ShopIds::IsPremiumSubscription(Pid)) {
        ShowPremiumTitle();
    } else {
        Show(ObjSub, true);
        Show(TextSub, true);
        SetText(TextSub, ContentLines(Pid, 0));
    }
}

// The monthly gems: what a day gives and when it may be bought again while it runs; no longer sold otherwise.
void UI_IconShopItem::ShowMonthlyTitle() {
    JPurchase& purchase = *JPurchase::Instance;
    // Has to come before the reads of IsSubscribing and SubscribeEndAt, so that they see the state
    // it leaves.
    purchase.Init();
    SetText(TextMonthlyProductTxt, OrvikTrans::Str("매일 보석"));
    if (purchase.IsSubscribing) {
        Show(ObjSub, true);
        Show(TextSub, true);
        SetText(TextMiddle, OrvikTrans::Str("<color=aqua>현재 활성화 상태.</color>"));
        std::string sub = "\n\n";
        for (int i = 1; i <= 5; ++i) {
            const std::string type = Tables::GetAsString("package", Pid, Format("type_{0}", i));
            if (type == "x") break;
            // Amounts are the plain table values here, without the N0 format and the stone share
            // that ContentLines applies.
            sub += Format(JPopupMgr::GetItemStr(type, 0),
                          std::to_string(Tables::GetAsInt("package", Pid, Format("value_{0}", i)))) +
                   "\n";
        }
        sub += "\n" + OrvikTrans::Str("다음 구매 가능 시간") + "\n" +
               JServerTime::GetDateTimeString(
                   JServerTime::Instance->MilliSecondsToDateTime(purchase.SubscribeEndAt, true, false)) +
               "\n";
        SetText(TextSub, sub);
        CloseButton();
    } else {
        Show(ObjSub, true);
        Show(TextMiddle, true);
        Show(TextSub, true);
        SetText(TextMiddle, OrvikTrans::Str("판매 종료"));
        SetText(TextSub, OrvikTrans::Str("앞으로 루멘 패스를 이용해 주십시오."));
        Button->Object().SetActive(false);
        Show(ObjPrice, false);
    }
}

// The premium subscription: its lines, or when it may be bought again while it runs.
void UI_IconShopItem::ShowPremiumTitle() {
    JPurchase& purchase = *JPurchase::Instance;
    purchase.Init();
    const char* lines[] = {"매일 보석",       "{0}개",     "매일 영혼석", "{0}개",
                           "플레이어 경험치", "모든 광고", "제거",        "장비 드랍 확률"};
    // Entries 1 and 3, counted from 0, are amounts and take 200, which gives "200개". The loop ends
    // with the shorter of the eight lines and the tile's text list.
    for (int i = 0; i < Count(ListTextTransPackageDesc) && i < 8; ++i)
        SetText(ListTextTransPackageDesc[i],
                i == 1 || i == 3 ? OrvikTrans::Str(lines[i], 200) : OrvikTrans::Str(lines[i]));
    Show(TextTransTitle, false);
    Show(ObjPackageDesc, !purchase.IsSubscribingPremium);
    if (purchase.IsSubscribingPremium) {
        Show(ObjSub, true);
        Show(TextSub, true);
        SetText(TextSub, OrvikTrans::Str("다음 구매 가능 시간") + " " +
                             JServerTime::GetDateTimeString(JServerTime::Instance->MilliSecondsToDateTime(
                                 purchase.SubscribePremiumEndAt, true, false)));
        CloseButton();
        // InitPrice runs later and writes the same words while the subscription runs, so the two
        // places have to agree.
        TextPrice->SetText(OrvikTrans::Str("구매 완료"));
    }
}

// A shop product's lines: the chests' promise, the purchase limit and what is left of it, the sale window.
void UI_IconShopItem::ShowShopTitle() {
    JPurchase& purchase = *JPurchase::Instance;
    // Three ids are in play: the table row is read under the pid returned here, purchases are
    // looked up under Pid, and the sold-out test uses OriginPid.
    const int pid = UI_Shop::GetTurkeyIosPid(Pid, false);
    const std::string type = Tables::GetAsString("shop", pid, "type");
    // The promise counts down from 10 and starts over: a count of 0 or 10 shows 10, a count of 7
    // shows 3, and 0 never appears.
    if (type == "gacha_sbox") {
        Show(ObjSub, true);
        Show(TextSub, true);
        SetText(TextSub,
                OrvikTrans::Str("{0}번 이내에 영웅 이상 획득", 10 - JUser::Instance->SingleSpecialGachaCount % 10));
        Show(TextLimit, true);
        SetText(TextLimit, "\n");
    } else if (type == "pet_sbox") {
        Show(ObjSub, true);
        Show(TextSub, true);
        SetText(TextSub, OrvikTrans::Str("{0}번 이내에 ★4 이상 획득", 10 - JUser::Instance->SpecialPetGachaCount % 10));
    }
    if (TextLimit) {
        const int limit = Tables::GetAsInt("shop", pid, "limit");
        const std::string category = Tables::GetAsString("shop", pid, "limit_category");
        IsUpdate = purchase.CheckEmphasisPackage(Pid);
        if (limit != 0) {
            // A product missing from the map has its whole limit left. With a weekly limit of 3
            // and 2 bought, the line reads "주 3회 제한 1/3" before translation.
            const auto left = [&](const OrderedMap<int, int>& bought) {
                const auto found = bought.find(Pid);
                return found == bought.end() ? limit : limit - found->second;
            };
            std::string label;
            int remaining = limit;
            if (category == "weekly") {
                label = OrvikTrans::Str("주 {0}회 제한", limit), remaining = left(purchase.PurchasedWeekly);
            } else if (category == "monthly") {
                label = OrvikTrans::Str("월 {0}회 제한", limit);
                remaining = Contains(purchase.PurchasedMonthly, Pid) ? 0 : limit;
            } else if (category == "daily") {
                label = OrvikTrans::Str("일 {0}회 제한", limit), remaining = left(purchase.PurchasedDaily);
            }
            // An empty label means that none of the three periods matched; a positive limit is
            // then shown without a count of what is left.
            if (!label.empty()) {
                Show(TextLimit, true);
                Show(ImageFreeTag, IsUpdate);
                SetText(TextLimit, Format("{0} {1}/{2}", label, remaining, limit));
            } else {
                Show(TextLimit, limit >= 0);
                if (limit >= 0) SetText(TextLimit, OrvikTrans::Str("구매 제한 {0}회", limit));
            }
        }
        // SetSoldoutState reads this flag later in OnStart, which is why the title pass comes
        // before it.
        if (!purchase.IsEnableDefault(OriginPid)) SoldOut = true;
    }
    ApplySaleWindow();
    Show(ObjEvent, Tables::GetAsString("shop", pid, "end_at") != "x");
    Show(TextRemainBuyLimit, IsRemainBuyLimitDay);
    // Comes after the chest promises because it writes to the same TextSub: a row that asks for
    // its description shows that instead.
    if (Tables::GetAsInt("shop", pid, "print_t_desc") == 1 && TextSub) {
        Show(TextSub, true);
        TextSub->SetText(OrvikTrans::ConvertStr(Tables::GetAsString("shop", pid, "t_desc")));
        TextSub->Color = Color{1, 0.92156863f, 0.015686275f, 1};
    }
}

void UI_IconShopItem::InitBackImage() {
    Show(ImageLock, IsLock);
    if (IsPackage) {
        const std::string category = Tables::GetAsString("package", Pid, "category");
        const int cid = Tables::FindCidByShopCategory(category);
        // A category with use_panel set to 1 keeps the background the tile already has. Packages
        // return below, so ImageTitle is left alone for them.
        if (Tables::GetAsInt("shop_category", cid, "use_panel") != 1 && ImageBack) {
            const std::string back = Tables::GetAsString("package", Pid, "res_backImage");
            ImageBack->SetSprite(IsSpecialPackageItem ? JPreloader::Instance->GetSpecialPackageBG(back)
                                                      : JPreloader::Instance->GetShopIcon(back));
        }
        return;
    }
    if (ImageBack)
        ImageBack->SetSprite(JPreloader::Instance->GetShopIcon(Tables::GetAsString("shop", Pid, "res_backImage")));
    if (!ImageTitle) return;
    const std::string type = Tables::GetAsString("shop", Pid, "type");
    // The gacha flag is tested before the type, and a gacha Pid other than the normal chest takes
    // the special box title. A type not listed here keeps its present sprite.
    if (IsGacha)
        ImageTitle->SetSprite(Pid == ShopIds::NormalChest ? SpriteTitleNormalBox : SpriteTitleSpecialBox);
    else if (type == "dia")
        ImageTitle->SetSprite(SpriteTitleDia);
    else if (type == "gold")
        ImageTitle->SetSprite(SpriteTitleGold);
    else if (type == "energy")
        ImageTitle->SetSprite(SpriteTitleEnergy);
}

void UI_IconShopItem::InitIcon() {
    if (!ImageItem || IsPanelPackage) return;
    const std::string res = Tables::GetAsString(Table(), Pid, "res");
    // Three places are tried in turn, each only if the one before gave no sprite: the shop icons,
    // the package sprites of the row's category, and a load by name.
    Sprite sprite = JPreloader::Instance->GetShopIcon(res);
    if (!sprite) sprite = JPreloader::Instance->GetPackageSprite(Tables::GetAsString(Table(), Pid, "category"), res);
    if (!sprite) sprite = Sprite::Load(res);
    ImageItem->SetSprite(sprite);
    // A big tile keeps its width and takes a fixed height.
    if (IsBig) Rect().SetSize({Rect().Size().X, 470});
}

void UI_IconShopItem::InitNodes() {
    // The subscriptions leave early to keep what the title pass did. Going on would show the price
    // that ShowMonthlyTitle hid, bring back the title that ShowPremiumTitle hid, and could enable
    // the button that CloseButton disabled.
    if (Pid == ShopIds::GemSubscription) return Show(TextTransTitle, true);
    Show(ObjPrice, true);
    if (ShopIds::IsPremiumSubscription(Pid)) return;
    Show(TextTransTitle, true);
    Button->Interactable = !IsLock;
    Show(ObjPrice, !IsLock);
}

void UI_IconShopItem::InitPrice() {
    const std::string table = Table();
    Price = Tables::GetAsInt(table, Pid, "price");
    // For products paid through the store the currency marks are hidden. A table price of 0 shows
    // as free without asking the store, and a store answer of "0" reads the same.
    const auto storePrice = [this] {
        SetGoodsImage(4);
        if (Price != 0) {
            const std::string s = IAPPurchase::Instance->GetPriceString(ToText(Pid), 1);
            TextPrice->SetText(s == "0" ? OrvikTrans::Str("무료") : s);
        } else {
            TextPrice->SetText(OrvikTrans::Str("무료"));
        }
    };
    if (!IsPackage) {
        const std::string kind = Tables::GetAsString("shop", Pid, "price_type");
        if (IsFree) return SetGoodsImage(5);
        if (kind == "cash") return storePrice();
        // Marks are indexes into ObjGoods, so the order of that list matters: 1 is dia, 2 stone, 6
        // point_b, and 0 gold or a kind not named here. The other calls use 4 to hide the marks, 5
        // for free and 9 for subscriptions.
        const int mark = kind == "dia" ? 1 : kind == "stone" ? 2 : kind == "point_b" ? 6 : 0;
        if (kind == "gold" || kind == "dia" || kind == "stone" || kind == "point_b")
            TextPrice->SetText(ToText(Price, "N0"));
        SetGoodsImage(mark);
    } else if (ShopIds::IsSubscription(Pid)) {
        SetGoodsImage(9);
        TextPrice->SetText(JPurchase::Instance->IsSubscribingPremium || JPurchase::Instance->IsSubscribing
                               ? OrvikTrans::Str("구매 완료")
                               : IAPPurchase::Instance->GetPriceString(ToText(Pid), 1));
    } else {
        storePrice();
    }
    // Free and cash shop products have returned above. Shop products priced in another kind get
    // here only to have the two texts hidden.
    if (TextDataOriginPrice) {
        const std::string sale = Tables::GetAsString("package", Pid, "sale_percent");
        if (!IsPackage || sale == "x") {
            Show(TextDataOriginPrice, false);
            Show(TextDataSalePercent, false);
        } else {
            // The table writes the discount as a fraction.
            const float rate = Tables::GetAsFloat("package", Pid, "sale_percent");
            TextDataOriginPrice->SetText(IAPPurchase::Instance->GetPriceString(ToText(Pid), rate));
            // Rounded to the nearest whole percent, halves upward: 0.3 shows 30% and 0.125 shows
            // 13%.
            SetText(TextDataSalePercent, Format("{0}%", int(std::lround(rate * 100))));
        }
    }
}

namespace {

// The buy button, greyed and dead while the product is sold out.
void ShowButtonSoldOut(UI_IconShopItem& tile, bool soldOut) {
    // ImageButton is used without a test, so both sold-out methods return early when the tile has
    // none.
    tile.ImageButton->SetSprite(soldOut ? tile.SpriteButtonDeactive : tile.SpriteButtonActive);
    tile.Button->Interactable = !soldOut;
}

// A product on sale shows its price and no wait.
void ShowOnSale(UI_IconShopItem& tile) {
    ShowButtonSoldOut(tile, false);
    Show(tile.ObjTextPrice, true);
    Show(tile.ObjTextRemain, false);
}

// What is sold out carries no "new" mark.
void ClearMark(UI_IconShopItem& tile) {
    JPurchase::Instance->ViewPackage(tile.Pid);
    Show(tile.ImageFreeTag, false);
}

} // namespace

void UI_IconShopItem::SetSoldoutState() {
    if (!ImageButton || !TextRemainSoldoutTime || !ShopIds::ShowsSoldOut(OriginPid)) return;
    if (SoldOut) {
        ShowButtonSoldOut(*this, true);
        // A product with a period swaps its price for the time until the next one; another keeps
        // its price on the grey button. If several flags are set, daily goes before weekly and
        // weekly before monthly.
        const bool waits = Isdaily || IsWeekly || IsMonthly;
        if (Isdaily)
            TextRemainSoldoutTime->SetText(JPurchase::Instance->StrRemainTimeForNextDay());
        else if (IsWeekly)
            TextRemainSoldoutTime->SetText(JPurchase::Instance->StrRemainTimeForNextWeek());
        else if (IsMonthly)
            TextRemainSoldoutTime->SetText(JPurchase::Instance->StrRemainTimeForNextMonth());
        Show(ObjTextPrice, !waits);
        Show(ObjTextRemain, waits);
        ClearMark(*this);
    } else {
        ShowOnSale(*this);
    }
}

void UI_IconShopItem::SetSoldoutForCostume() {
    if (!IsPackage || !ImageButton || Tables::GetAsString("package", Pid, "category") != "package_costume") return;
    const std::vector<std::string> parts = Split(Tables::GetAsString("package", Pid, "type_1"), '_');
    // The set is named by the second part of type_1 when split at underscores, so "a_3" asks for
    // set "3"; a type without an underscore counts as not owned. For costume packages this
    // replaces any earlier SoldOut.
    SoldOut = parts.size() > 1 && CostumeData::Instance->HasAllCostumeForSetNum(parts[1]);
    if (SoldOut) {
        ShowButtonSoldOut(*this, true);
        TextPrice->SetText(OrvikTrans::Str("보유중"));
        // Hides the parent object, not just the tile.
        if (const Ref<SceneObject> frame = Object().Parent()) frame->SetActive(false);
        ClearMark(*this);
    } else {
        ShowOnSale(*this);
    }
    // Comes after ClearMark, so the shop refreshes its check mark with an owned costume already
    // viewed.
    if (UI_Shop::Instance) UI_Shop::Instance->RefreshCheckMark();
}

void UI_IconShopItem::RefreshForFreeStamina() {
    if (Pid != ShopIds::FreeWings || IsPackage) return;
    // Counts 0 and 1 leave the refill open; from 2 on the tile is disabled and shows the reset
    // hour.
    const bool available = JUser::Instance->AdViewEnergyStamina < 2;
    Button->Interactable = available;
    SetFreeTextReset(!available,
                     OrvikTrans::Str("매일 {0}시에 갱신됩니다.", JServerTime::Instance->GetTomorrowMidNightHour()));
    if (ImageButton) ImageButton->SetSprite(available ? SpriteButtonActive : SpriteButtonDeactive);
    Show(TextPrice, false);
    Show(TextTransFreeBuy, true);
    SetText(TextTransFreeBuy, OrvikTrans::Str("무료 충전"));
    SetGoodsImage(5);
    // From here on InitPrice sets the free mark for this tile and returns before it writes a
    // price.
    IsFree = true;
}

void UI_IconShopItem::SetFreeState(bool isFree) {
    Show(ObjFreeRemain, !isFree);
    Show(TextPrice, !isFree);
    Show(TextTransFreeBuy, isFree);
    Show(ImageFreeTag, isFree);
    // Has to be set before InitPrice, which returns early with the free mark while IsFree is still
    // true.
    IsFree = isFree;
    if (isFree)
        SetGoodsImage(5);
    else
        InitPrice();
}

void UI_IconShopItem::SetFreeStr(const std::string& buyStr, const std::string& remainStr) {
    Show(ObjFreeRemain, true);
    SetText(TextTransFreeBuy, buyStr);
    SetText(TextTransFreeRemain, remainStr);
}

void UI_IconShopItem::SetFreeRemainTime(const std::string& timeStr) {
    SetText(TextFreeRemainTime, timeStr);
}

void UI_IconShopItem::SetFreeTextReset(bool iswait, const std::string& resetStr) {
    Show(ObjFreeRemain, iswait);
    // The reset text takes the place of both remaining-time texts.
    Show(TextFreeRemainTime, false);
    Show(TextTransFreeRemain, false);
    Show(TextFreeResetTime, true);
    SetText(TextFreeResetTime, resetStr);
}

void UI_IconShopItem::SetGoodsImage(int idx) {
    if (idx == 4) return Show(ObjGoodsMain, false);
    Show(ObjGoodsMain, true);
    for (int i = 0; i < Count(ObjGoods); ++i) {
        if (!ObjGoods[i]) continue;
        // All other marks go off, so an index beyond the end of the list leaves no mark showing.
        ObjGoods[i]->SetActive(i == idx);
        if (i == idx && ObjGoods[i]->Parent()) {
            // While the premium subscription runs, the free mark's parent is hidden as well. In
            // other cases the parent is shown, which undoes an earlier hiding if the marks share
            // it.
            const bool hideParent = idx == 5 && JPurchase::Instance->IsSubscribingPremium;
            ObjGoods[i]->Parent()->SetActive(!hideParent);
        }
    }
}
