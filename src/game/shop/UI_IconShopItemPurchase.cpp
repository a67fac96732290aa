// The shop tile's purchases: with the store's money, gems or boss points, and what the server grants for them.
#include "game/shop/UI_IconShopItem.h"

#include "base/Encoding.h"
#include "base/Format.h"
#include "base/Lists.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "base/Value.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/JConfig.h"
#include "game/backend/requests/ShopRequests.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/UI_TopBar.h"
#include "game/modes/boss/UI_PageBossShop.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/shop/JPurchase.h"
#include "game/shop/UI_IconShopItemInPopup.h"
#include "game/shop/UI_Shop.h"
#include "game/shop/ads/JAdMob.h"
#include "game/shop/ads/UI_Package.h"
#include "game/shop/ads/UI_PackageAds.h"
#include "game/shop/gacha/JPopup_GachaResult.h"
#include "game/shop/gacha/JPopup_Prob.h"
#include "game/shop/store/IAPOneStore.h"
#include "game/shop/store/IAPPurchase.h"
#include "game/social/JChat.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/UI_ResourcesEffect.h"
#include "rules/RewardCodes.h"
#include "rules/ShopIds.h"

#include <cmath>

using Ui::Show;

void UI_IconShopItem::InitButtonCallback() {
    if (!IsGacha) Button->OnClick.Add({this, [this] { Click(); }});
    if (!ButtonProb) return;
    if (Contains(std::vector<int>{ShopIds::NormalChest, ShopIds::SpecialChest, ShopIds::LuckyChest, ShopIds::NormalEgg,
                                  ShopIds::SpecialEgg},
                 Pid)) {
        ButtonProb->Object().SetActive(true);
        ButtonProb->OnClick.RemoveAll();
        ButtonProb->OnClick.Add({this, [this] { ShowRates(); }});
    } else {
        ButtonProb->Object().SetActive(false);
    }
}

void UI_IconShopItem::Click() {
    JSoundMgr::Instance()->PlayButtonClick();
    if (IsPackage) return BuyPackageByCash();
    const std::string kind = Tables::GetAsString("shop", Pid, "price_type");
    if (kind == "dia")
        Tables::GetAsString("shop", Pid, "type") == "gold" ? BuyGoldByDiamond() : BuyEnergyByDiamond();
    else if (kind == "cash")
        BuyDiamondByCash();
    else if (kind == "point_b")
        BuyGoodsByBossPoint();
}

void UI_IconShopItem::ShowRates() {
    JSoundMgr::Instance()->PlayButtonClick();
    const std::string content = OrvikTrans::Str("확률 상세");
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeCustomPopup("UI/Popup/popup_flexible_Probability", "probability",
                                                                   false, content, false, false);
    if (!popup) return;
    if (JHardwareKeyListener::Instance)
        JHardwareKeyListener::Instance->Push({popup.Get(), [popup] {
                                                  if (popup->ButtonClose) popup->ButtonClose->OnClick();
                                              }},
                                             "probability");
    if (popup->ButtonClose)
        popup->ButtonClose->OnClick.Add({popup.Get(), [] {
                                             if (JHardwareKeyListener::Instance)
                                                 JHardwareKeyListener::Instance->Pop("probability");
                                         }});
    if (const Ref<JPopup_Prob> rates = popup->GetComponent<JPopup_Prob>()) {
        rates->TextProbTitle->SetText(content);
        rates->SetProb(Pid);
    }
}

namespace {

Ref<SceneObject> Preview(const UI_IconShopItem& tile) {
    if (!tile.PreviewTemplate) return nullptr;
    const Ref<UI_IconShopItemInPopup> preview =
        UI_IconShopItemInPopup::CreateItem(tile.Pid, tile.PreviewTemplate, *UI_Root::Root);
    preview->IsPackage = tile.IsPackage;
    if (tile.IsPanelPackage) {
        preview->IsPanel = true;
        preview->SetPackageIcon(tile.UiPackage);
    }
    return &preview->Object();
}

void StartStorePurchase(const std::string& pid) {
    UI_Root::Instance->ShowNetBackImage(true, BackImageType::BaseBackImage);
    if (!IAPPurchase::Instance->Purchase(pid)) UI_Root::Instance->ShowNetBackImage(false);
}

} // namespace

void UI_IconShopItem::BuyDiamondByCash() {
    const std::string price = IAPPurchase::Instance->GetPriceString(ToText(Pid), 1);
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeBuyPopup("buy_cash", price, BuyType::Cash, Preview(*this), Currency);
    if (!popup) return;
    const std::string pid = ToText(Pid);
    popup->AddListenerYesButton({this, [pid] { StartStorePurchase(pid); }}, true);
}

int UI_IconShopItem::GetBundlePackagePid(int pid) const {
    if (!IsPackage) return -1;
    for (const TableRow& row : Tables::Get("package"))
        if (row.Int("related_pid") == pid) return row.Id();
    return -1;
}

void UI_IconShopItem::BuyPackageByCash() {
    const std::string price = IAPPurchase::Instance->GetPriceString(ToText(Pid), 1);
    JPurchase::Instance->ViewPackage(Pid);
    Ref<SceneObject> preview;
    if (Tables::GetAsString("package", Pid, "package_type") != "contain_costume") preview = Preview(*this);
    const int related = GetBundlePackagePid(Pid);
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeBuyPackagePopup("buy_cash", Pid, related, price, BuyType::Cash, preview, Currency);
    if (popup) {
        const std::string pid = ToText(Pid);
        const bool isFree = Price < 1;
        popup->AddListenerYesButton({this, [pid, isFree] {
                                         UI_Root::Instance->ShowNetBackImage(true, BackImageType::BaseBackImage);
                                         JSoundMgr::Instance()->PlayButtonClick();
                                         if (isFree) return BuyPackageCallback(std::nullopt, pid, std::nullopt);
                                         if (!IAPPurchase::Instance->Purchase(pid))
                                             UI_Root::Instance->ShowNetBackImage(false);
                                     }},
                                    true);
        if (related != -1)
            popup->AddListenerNoButton({this, [related] {
                                            JSoundMgr::Instance()->PlayButtonClick();
                                            StartStorePurchase(ToText(related));
                                        }},
                                       true);
    }
    Show(ImageFreeTag, JPurchase::Instance->CheckEmphasisPackage(Pid));
    if (UI_Shop::Instance) UI_Shop::Instance->RefreshCheckMark();
}

namespace {

struct StoreValues {
    std::string CurrencyCode, StorePid, Receipt, TransactionId;
};

StoreValues ValuesOf(const std::optional<PurchaseEvent>& e, const std::optional<PurchaseData>& purchaseData) {
    if (e)
        return {e->PurchasedProduct.IsoCurrencyCode, e->PurchasedProduct.StoreSpecificId, e->PurchasedProduct.Receipt,
                e->PurchasedProduct.TransactionId};
    if (purchaseData)
        return {IAPOneStore::Instance->GetCountryCurrencyCode(), purchaseData->ProductId, purchaseData->PurchaseToken,
                std::to_string(purchaseData->PurchaseTime)};
    return {IAPPurchase::Instance->GetCountryCurrencyCode(), "free", "", NewGuid()};
}

void CloseAtStore(const std::optional<PurchaseEvent>& e, const std::optional<PurchaseData>& purchaseData,
                  const Value& reply) {
    if (purchaseData)
        IAPOneStore::Instance->Consume(*purchaseData);
    else if (e)
        IAPPurchase::Instance->SetDoneServerCallback(*e, !reply.Has("user"));
}

void OnGrantError(const std::optional<PurchaseData>& purchaseData) {
    if (purchaseData) IAPOneStore::Instance->Consume(*purchaseData);
}

void CloseBuyPopup() {
    if (!JPopupMgr::Instance) return;
    if (const Ref<JPopup> popup = JPopupMgr::Instance->GetPopup("buy_cash")) popup->TryDestroy();
}

void RefreshSideMenu() {
    if (Lobby_EventViewHandler::Instance) Lobby_EventViewHandler::Instance->Refresh();
}

// The store delivered again a purchase that the server had granted before the game heard of it: it is confirmed
// now, and there is nothing new to show.
bool WasGrantedBefore(const Value& reply) {
    return reply["granted_before"].Or(false).AsBool();
}

bool HasCounters() {
    return UI_TopBar::Instance || UI_RootFront::Root;
}

} // namespace

void UI_IconShopItem::BuyDiaCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                     const std::optional<PurchaseData>& purchaseData) {
    const int p = ParseInt(pid);
    const StoreValues v = ValuesOf(e, purchaseData);
    Common::JNet::BuyCash(
        p, Tables::GetAsInt("shop", p, "price"), v.CurrencyCode, v.StorePid, v.Receipt, v.TransactionId,
        {nullptr,
         [e, p, purchaseData](const Value& reply) {
             CloseBuyPopup();
             JUser::Instance->ApplyData(reply["user"]);
             JPurchase::Instance->ApplyData(reply["purchase"]);
             if (HasCounters() && !WasGrantedBefore(reply))
                 MakeBuyDiaResultPopup()->Init(Tables::GetAsInt("shop", p, "value"));
             CloseAtStore(e, purchaseData, reply);
             RefreshSideMenu();
         }},
        {nullptr, [purchaseData] { OnGrantError(purchaseData); }});
}

void UI_IconShopItem::BuyPackageCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                         const std::optional<PurchaseData>& purchaseData) {
    const int p = ParseInt(pid);
    const int price = Tables::GetAsInt("package", p, "price");
    const StoreValues v = price < 1 ? ValuesOf(std::nullopt, std::nullopt) : ValuesOf(e, purchaseData);
    Common::JNet::BuyPackage(
        p, price, v.CurrencyCode, v.StorePid, v.Receipt, v.TransactionId,
        {nullptr,
         [e, p, price, purchaseData](const Value& reply) {
             CloseBuyPopup();
             JUser::Instance->ApplyData(reply["user"]);
             JEquipmentData::Instance->ApplyData(reply["equipments"], true);
             CostumeData::Instance->ApplyData(reply["costumes"], true);
             PetData::Instance->ApplyData(reply["pets"]);
             JPurchase::Instance->ApplyData(reply["purchase"]);
             if (reply.Has("limited_event_value")) LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
             if (price >= 1) CloseAtStore(e, purchaseData, reply);
             RefreshSideMenu();
             const auto n = [reply](const char* key) { return ParseInt(reply[key].Or("0").AsText()); };
             const int dia = n("dia_adder"), gold = n("gold_adder"), ss = n("ss_adder"), mps = n("mps_adder"),
                       mts = n("mts_adder"), el = n("el_adder"), eb9 = n("eb9_adder"), ec9 = n("ec9_adder");
             const int ms[] = {n("ms1_adder"), n("ms2_adder"), n("ms3_adder"), n("ms4_adder"), n("ms5_adder")};
             const int mc[] = {n("mc1_adder"), n("mc2_adder"), n("mc3_adder"), n("mc4_adder"), n("mc5_adder")};
             const Ref<UI_PackageAds> offer = UI_PackageAds::Instance;
             const Ref<UI_Shop> shop = UI_Shop::Instance;
             const std::string kind = Tables::GetAsString("package", p, "package_type");
             const auto itemResult = [&]() -> Ref<JPopup_GachaResult> {
                 if (offer)
                     return offer->ShowPopupResult({}, {}, GachaBoxType::package, dia, gold, ms[0], ms[1], ms[2], ms[3],
                                                   ms[4], ss, mps, mc[0], mc[1], mc[2], mc[3], mc[4], mts, 0, 0, 0, el,
                                                   std::nullopt);
                 if (shop)
                     return shop->ShowPopupResult({}, {}, GachaBoxType::package, dia, gold, ms[0], ms[1], ms[2], ms[3],
                                                  ms[4], ss, mps, mc[0], mc[1], mc[2], mc[3], mc[4], mts, 0, 0, 0, el,
                                                  std::nullopt);
                 return nullptr;
             };
             const auto refreshShop = [&] {
                 if (offer) return offer->RefreshResources();
                 if (shop) shop->RefreshResources(), shop->RefreshPackages();
             };
             if (WasGrantedBefore(reply)) return refreshShop();
             if (kind == "dia_only") {
                 if (HasCounters()) {
                     UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
                     MakeBuyDiaResultPopup()->Init(dia);
                 }
                 if (shop) shop->RefreshPackages();
             } else if (kind == "item_only" || kind == "contain_choice") {
                 if (kind == "contain_choice") JMailData::Instance->ApplyData(reply["mails"], false);
                 const Ref<JPopup_GachaResult> popup = itemResult();
                 if (popup && kind == "contain_choice") {
                     const std::vector<std::string> parts = Split(Tables::GetAsString("package", p, "type_1"), '_');
                     const int base = parts.size() > 1 && parts[1] == "l" ? 400 : 300;
                     popup->ChoiceEquipGrade = base + Tables::GetAsInt("package", p, "value_1");
                 }
                 if (!offer && shop) shop->RefreshResources(), shop->RefreshPackages();
                 if (UI_TopBar::Instance)
                     for (BuyType type : {BuyType::Gold, BuyType::Diamond, BuyType::Energy})
                         UI_TopBar::UpdateWithAniForced(type);
             } else if (kind == "contain_equip" || kind == "chapter") {
                 const bool isChapter = kind == "chapter";
                 const Value pets = isChapter ? reply["gacha_result"] : Value();
                 const int bonus = isChapter ? reply["bonus_mps"].Or(0).AsInt() : 0;
                 if (offer)
                     offer->ShowPopupResultByPackaageSort(reply["equipments"], {}, GachaBoxType::package, p, dia, gold,
                                                          isChapter ? ms[0] : 0, isChapter ? ms[1] : 0,
                                                          isChapter ? ms[2] : 0, isChapter ? ms[3] : 0, ms[4],
                                                          isChapter ? ss : 0, 0, el, eb9, ec9, pets, bonus,
                                                          isChapter ? 0 : mc[0], isChapter ? 0 : mc[1],
                                                          isChapter ? 0 : mc[2], isChapter ? 0 : mc[3],
                                                          isChapter ? 0 : mc[4]);
                 else if (shop)
                     shop->ShowPopupResultByPackageSort(reply["equipments"], {}, GachaBoxType::package, p, dia, gold,
                                                        isChapter ? ms[0] : 0, isChapter ? ms[1] : 0,
                                                        isChapter ? ms[2] : 0, isChapter ? ms[3] : 0, ms[4],
                                                        isChapter ? ss : 0, 0, el, eb9, ec9, pets, bonus,
                                                        isChapter ? 0 : mc[0], isChapter ? 0 : mc[1],
                                                        isChapter ? 0 : mc[2], isChapter ? 0 : mc[3],
                                                        isChapter ? 0 : mc[4]);
                 refreshShop();
             } else if (kind == "contain_pet") {
                 if (shop) {
                     shop->ShowPopupResultByPets(reply["gacha_result"], GachaBoxType::pet,
                                                 reply["bonus_mps"].Or(0).AsInt(), 0);
                     shop->RefreshResources();
                     shop->RefreshPackages();
                 }
             } else if (kind == "contain_costume") {
                 std::optional<std::string> special;
                 if (reply.Has("special_one")) special = reply["special_one"].AsText();
                 if (offer)
                     offer->ShowPopupResult({}, reply["costumes"], GachaBoxType::package, dia, gold, 0, 0, 0, 0, 0, 0,
                                            0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, special);
                 else if (shop)
                     shop->ShowPopupResult({}, reply["costumes"], GachaBoxType::package, dia, gold, 0, 0, 0, 0, 0, 0,
                                           0, mc[0], mc[1], mc[2], mc[3], mc[4], mts, 0, 0, 0, 0, special);
                 refreshShop();
                 RefreshSideMenu();
             } else if (kind == "monthly") {
                 JPurchase::Instance->Init();
                 if (HasCounters()) {
                     if (UI_TopBar::Instance) UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
                     const std::string text =
                         p == ShopIds::GemSubscription
                             ? OrvikTrans::Str("내일부터 29일 동안 접속 시에 보석 {0}개가 우편함으로 지급됩니다.", dia)
                             : OrvikTrans::Str(
                                   "내일부터 29일 동안 접속 시에 보석 {0}개와 영혼석 {1}개가 우편함으로 지급됩니다.",
                                   dia, dia);
                     const Ref<JPopup> ok = JPopupMgr::Instance->MakePopup("ok", true, text, false, false, false);
                     if (ok) {
                         if (UI_RootFront::Root) ok->Object().SetParent(UI_RootFront::Root);
                         ok->AddResult_Cash(dia);
                         if (p != ShopIds::GemSubscription) ok->AddResult_SkillStone(dia);
                         ok->AddListenerOkButton({nullptr, [] {
                                                      if (UI_PackageAds::Instance)
                                                          UI_PackageAds::Instance->RefreshUIPackage();
                                                  }});
                     }
                 }
                 if (shop) shop->RefreshPackages();
             }
             if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
         }},
        {nullptr, [purchaseData] { OnGrantError(purchaseData); }});
}

void UI_IconShopItem::BuyGoldByDiamond() {
    const int cost = Tables::GetAsInt("shop", Pid, "price");
    if (!JPopupMgr::CheckCashPopup(cost, {}, {}, IsInShop, -1)) return;
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeBuyPopup("buy_gold", ToText(cost, "N0"), BuyType::Diamond, Preview(*this));
    if (!popup) return;
    const int pid = Pid;
    popup->AddListenerYesButton({this, [pid] {
                                     Common::JNet::BuyGold(pid, {nullptr, [pid](const Value& reply) {
                                         JUser::Instance->ApplyData(reply["user"]);
                                         const int amount = Tables::GetAsInt("shop", pid, "value") * GoldTimes() *
                                                            ParseInt(Tables::GetAsString("shop", pid, "suffix"));
                                         MakeBuyGoldResultPopup()->Init(amount);
                                         RefreshSideMenu();
                                     }}, {});
                                 }});
}

void UI_IconShopItem::BuyEnergyByDiamond() {
    const int cost = Tables::GetAsInt("shop", Pid, "price"), amount = Tables::GetAsInt("shop", Pid, "value");
    if (!IsFree && !JPopupMgr::CheckCashPopup(cost, {}, {}, IsInShop, -1)) return;
    if (!JPopupMgr::CheckAddEnergyPopup(amount, false)) return;
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeBuyPopup(
        "buy_energy", ToText(cost, "N0"), IsFree ? BuyType::Ad : BuyType::Diamond, Preview(*this));
    if (!popup) return;
    if (IsFree) {
        popup->SetTextOkButton(OrvikTrans::Str("무료 충전"));
        popup->AddListenerYesButton({this, [this] {
                                         if (JPurchase::Instance->IsSubscribingPremium) return _BuyEnergy(1);
                                         JAdMob::Instance->SetCallback({this, [this](int pass) { _BuyEnergy(pass); }});
                                         JAdMob::Instance->Show(true);
                                     }});
    } else {
        popup->AddListenerYesButton({this, [this] { _BuyEnergy(1); }});
    }
}

void UI_IconShopItem::_BuyEnergy(int passAd) {
    Common::JNet::BuyEnergy(Pid, IsFree, passAd, {this, [this](const Value& reply) {
        JUser::Instance->ApplyData(reply["user"]);
        JEventData::Instance->ApplyData(reply["events"]);
        LumenPassData::Instance->ApplyData(reply["lumen_data"]);
        MakeBuyEnergyResultPopup()->Init(Tables::GetAsInt("shop", Pid, "value"));
        RefreshForFreeStamina();
        if (UI_Shop::Instance) UI_Shop::Instance->RefreshCheckMark();
    }}, {});
}

namespace {

// The confirmation of a boss-shop product: a chest asks with its description, the rest plainly.
struct BossGoodsPopup {
    int Pid;
    const char* Name;
    bool IsBox;
};

constexpr BossGoodsPopup BossGoodsPopups[] = {
    {1701, "buy_b_lw", true},      {1702, "buy_b_le", true},   {1703, "buy_b_luckybox", true},
    {1704, "buy_b_lbox", true},    {1705, "buy_b_rbox", true}, {1706, "buy_b_exp_l", false},
    {1707, "buy_b_nbox", true},    {1708, "buy_b_npetbox", true}, {1710, "buy_b_exp_s", false},
    {1722, "buy_b_al", true},
};
constexpr int SmallExpPotion = 1710, LargeExpPotion = 1706;

BossGoodsPopup BossGoodsPopupOf(int pid) {
    for (const BossGoodsPopup& popup : BossGoodsPopups)
        if (popup.Pid == pid) return popup;
    return {pid, "buy_boss_p", false};
}

void OnBossGoodsBought(const Ref<UI_IconShopItem>& tile, const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    JPurchase::Instance->ApplyData(reply["purchase"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    JEventData::Instance->ApplyData(reply["events"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    PetData::Instance->ApplyData(reply["pets"]);
    CostumeData::Instance->ApplyData(reply["costumes"], true);
    UI_TopBar::UpdateWithAniForced(BuyType::Energy);
    const Value rewards = reply["rewards"];
    if (rewards.IsArray() && rewards.Size() > 0) {
        for (const auto& [key, value] : rewards[0].Members()) {
            const std::string text = value.AsText();
            JPopupMgr::Instance->MakeGetRewardPoopup(key, text, 0);
            if (key != "pet_g") continue;
            const int pet = RewardCodes::IdOf(ParseInt(text)), pieces = RewardCodes::DetailOf(ParseInt(text));
            JChat::AnnouncePetPieces("보스전 상점", pet, pieces);
        }
    }
    if (UI_LobbyMain::Instance) {
        if (const Ref<UI_PageBossShop> page =
                UI_LobbyMain::Instance->Object().Root().FindInChildren<UI_PageBossShop>(Search::All))
            page->RefreshPanel();
        UI_LobbyMain::Instance->SetStartButtonText();
    }
    if (!tile) return;
    tile->InitTitle();
    tile->SetSoldoutState();
}

} // namespace

void UI_IconShopItem::BuyGoodsByBossPoint() {
    const int cost = Tables::GetAsInt("shop", Pid, "price");
    if (!JPopupMgr::CheckBossPointPopup(cost)) return;
    const Ref<SceneObject> preview = Preview(*this);
    const std::string desc = Tables::GetAsString("shop", Pid, "t_desc");
    const std::string shownDesc = desc == "x" ? desc : OrvikTrans::ConvertStr(desc);
    const BossGoodsPopup kind = BossGoodsPopupOf(Pid);
    if (Pid == LargeExpPotion || Pid == SmallExpPotion) {
        JPurchase::Instance->OldUserLv = JUser::Instance->Level;
        JPurchase::Instance->OldUserStamina = JUser::Instance->Stamina;
    }
    const std::string price = ToText(cost, "N0");
    const Ref<JPopup> popup =
        kind.IsBox ? JPopupMgr::Instance->MakeBuyGachaPopup(kind.Name, price, shownDesc, BuyType::BossPoint, preview)
                   : JPopupMgr::Instance->MakeBuyPopup(kind.Name, price, BuyType::BossPoint, preview);
    if (!popup) return;
    const int pid = Pid;
    popup->AddListenerYesButton({this, [this, pid] {
                                     const Ref<UI_IconShopItem> tile = this;
                                     Common::JNet::BuyBossBattleGoods(
                                         pid, {nullptr, [tile](const Value& reply) { OnBossGoodsBought(tile, reply); }},
                                         {});
                                 }});
}

namespace {

Ref<UI_ResourcesEffect> MakeEffect(const char* path) {
    const Ref<UI_ResourcesEffect> effect =
        JPreloader::Instance->Instantiate<UI_ResourcesEffect>(path, UI_Root::Root, PreloadContainer::common);
    if (effect && UI_RootFront::Root) effect->Object().SetParent(UI_RootFront::Root);
    return effect;
}

} // namespace

Ref<UI_ResourcesEffect> UI_IconShopItem::MakeBuyGoldResultPopup() {
    return MakeEffect("UI/Popup/popup_buy_gold_result");
}
Ref<UI_ResourcesEffect> UI_IconShopItem::MakeBuyDiaResultPopup() {
    return MakeEffect("UI/Popup/popup_buy_dia_result");
}
Ref<UI_ResourcesEffect> UI_IconShopItem::MakeBuyEnergyResultPopup() {
    return MakeEffect("UI/Popup/popup_buy_energy_result");
}
