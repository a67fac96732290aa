// The shop tile's purchases: with the store's money, gems or boss points, and what the server grants for them.
#include "game/shop/UI_IconShopItem.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/backend/requests/items/ShopRequests.h"
#include "game/chat/JChat.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/boss/UI_PageBossShop.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_IconShopItemInPopup.h"
#include "game/shop/UI_Shop.h"
#include "game/shop/ads/UI_Package.h"
#include "game/shop/ads/UI_PackageAds.h"
#include "game/shop/gacha/JPopup_Prob.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "game/store/StorePurchase.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/UI_ResourcesEffect.h"
#include "rules/items/RewardCodes.h"
#include "rules/items/ShopIds.h"

#include <array>
#include <cmath>

using Ui::Show;

void UI_IconShopItem::InitButtonCallback() {
    // Chest tiles get no click listener from here. The shop screen adds the draw itself to their
    // buttons, as PlaceTimedProducts does for a timed chest, so a second listener would answer the
    // same tap twice.
    if (!IsGacha) Button->OnClick.Add({this, [this] { Click(); }});
    if (!ButtonProb) return;
    // Only these five products offer the rates button. RemoveAll comes before Add, so running this
    // again leaves one listener on it and a tap opens one popup.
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

// Sends a tap to the purchase flow that fits the product. Packages leave first, because their rows
// are in the "package" table, while the price type below is read from "shop". A price type other
// than the three named here does nothing beyond the click sound.
void UI_IconShopItem::Click() {
    JSoundMgr::Instance()->PlayButtonClick();
    if (IsPackage) return BuyPackageByCash();
    const std::string kind = Tables::GetAsString("shop", Pid, "price_type");
    // Among the products priced in gems, "gold" is told apart by its type and every other type is
    // bought as energy.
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
    // The key closes the rates as their close button does, not as the popup's mode would have it.
    UI_BackKey::Attach(*popup, "probability", {popup.Get(), [popup] {
                                                   // The close button is looked up when the key is
                                                   // pressed, and without one the key does nothing
                                                   // here.
                                                   if (popup->ButtonClose) popup->ButtonClose->OnClick();
                                               }});
    // The title and rates are filled in only if the popup carries the rates component. SetProb
    // gets the tile's Pid, so one popup template serves all five chests.
    if (const Ref<JPopup_Prob> rates = popup->GetComponent<JPopup_Prob>()) {
        rates->TextProbTitle->SetText(content);
        rates->SetProb(Pid);
    }
}

namespace {

// Builds the picture that the buy popups show in their first slot. It returns null when the tile
// has no template, and the callers pass that null on as "no picture".
Ref<SceneObject> Preview(const UI_IconShopItem& tile) {
    if (!tile.PreviewTemplate) return nullptr;
    const Ref<UI_IconShopItemInPopup> preview =
        UI_IconShopItemInPopup::CreateItem(tile.Pid, tile.PreviewTemplate, *UI_Root::Root);
    preview->IsPackage = tile.IsPackage;
    // A package sold from a panel takes its icon from that panel's UiPackage, so both the flag and
    // the icon are handed over here.
    if (tile.IsPanelPackage) {
        preview->IsPanel = true;
        preview->SetPackageIcon(tile.UiPackage);
    }
    return &preview->Object();
}

} // namespace

// Asks for confirmation of a gem pack and then hands over to the store. Nothing is granted here:
// the gems arrive through BuyDiaCallback, which is registered with StorePurchase for this kind of
// purchase.
void UI_IconShopItem::BuyDiamondByCash() {
    const std::string price = IAPPurchase::Instance->GetPriceString(ToText(Pid), 1);
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeBuyPopup("buy_cash", price, BuyType::Cash, Preview(*this), Currency);
    if (!popup) return;
    // The id is copied as text, so the listener works with the product that the popup was opened
    // for and does not read the tile again.
    const std::string pid = ToText(Pid);
    popup->AddListenerYesButton({this, [pid] { StorePurchase::Start(pid); }}, true);
}

// Looks a bundle up backwards: the row that names pid as its related_pid is the bundle, and its
// own id is returned. If row 20 has related_pid 7, asking for 7 gives 20. The first match in table
// order wins, and -1 means that there is no bundle or that the tile is not a package.
int UI_IconShopItem::GetBundlePackagePid(int pid) const {
    if (!IsPackage) return -1;
    for (const TableRow& row : Tables::Get("package"))
        if (row.Int("related_pid") == pid) return row.Id();
    return -1;
}

// Offers a package, and its bundle if there is one, in a single popup. Yes buys the package, No
// buys the bundle. A paid package goes through the store and a free one straight to the grant, and
// both end in BuyPackageCallback.
void UI_IconShopItem::BuyPackageByCash() {
    // A panel is refreshed only once the result of a purchase is closed, and the offer popups lie above that result:
    // a tile of what was just bought turns sold out at its next tap instead of selling it again.
    if (StorePurchase::IsSoldOut(Pid)) {
        // The tile is only brought up to date here: the flag is set first, then SetSoldoutState is
        // called to show it, and no popup opens.
        SoldOut = true;
        SetSoldoutState();
        return;
    }
    const std::string price = IAPPurchase::Instance->GetPriceString(ToText(Pid), 1);
    // This call comes before CheckEmphasisPackage is asked at the end, so the tag on the tile
    // follows the purchase record as it stands after the view.
    JPurchase::Instance->ViewPackage(Pid);
    Ref<SceneObject> preview;
    // A costume package passes a null preview, so the popup gets no small picture from here.
    if (Tables::GetAsString("package", Pid, "package_type") != "contain_costume") preview = Preview(*this);
    const int related = GetBundlePackagePid(Pid);
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeBuyPackagePopup("buy_cash", Pid, related, price, BuyType::Cash, preview, Currency);
    if (popup) {
        const std::string pid = ToText(Pid);
        // Taken from the tile while the popup is built. BuyPackageCallback does not rely on it and
        // judges again by the table price.
        const bool isFree = Price < 1;
        popup->AddListenerYesButton({this,
                                     [pid, isFree] {
                                         // Sold out is asked a second time at the press, because
                                         // the popup may have stayed open while the same package
                                         // was granted by another route.
                                         if (StorePurchase::IsSoldOut(ParseInt(pid))) return;
                                         UI_Root::Instance->ShowNetBackImage(true, BackImageType::BaseBackImage);
                                         JSoundMgr::Instance()->PlayButtonClick();
                                         // A free package has no store event and no purchase data,
                                         // so the callback is called directly with both empty.
                                         // Returning here keeps it away from AskStore.
                                         if (isFree) return BuyPackageCallback(std::nullopt, pid, std::nullopt);
                                         StorePurchase::AskStore(pid);
                                     }},
                                    true);
        // The No button turns into the bundle's buy button only when GetBundlePackagePid found
        // one. Without this test the store would be asked for product -1.
        if (related != -1)
            popup->AddListenerNoButton({this,
                                        [related] {
                                            JSoundMgr::Instance()->PlayButtonClick();
                                            StorePurchase::Start(ToText(related));
                                        }},
                                       true);
    }
    // The tag and the shop's marks are refreshed even when no popup could be made, since the
    // package has been viewed by then.
    Show(ImageFreeTag, JPurchase::Instance->CheckEmphasisPackage(Pid));
    // The shop screen may not be open while this tile is tapped, so its instance is tested first.
    if (UI_Shop::Instance) UI_Shop::Instance->RefreshCheckMark();
}

namespace {

// Gem packs and packages both open their popup under the name "buy_cash", so this one call closes
// either of them once the reply is there.
void CloseBuyPopup() {
    if (!JPopupMgr::Instance) return;
    JPopupMgr::Instance->ClosePopup("buy_cash");
}

// The store delivered again a purchase that the server had granted before the game heard of it: it is confirmed
// now, and there is nothing new to show.
bool WasGrantedBefore(const Value& reply) {
    // A reply without the key counts as a new purchase, so its result is shown.
    return reply["granted_before"].Or(false).AsBool();
}

// Tells whether there is a screen to show a result on: the top bar or the front root is enough. A
// caller that needs the top bar itself must still test for it.
bool HasCounters() {
    return UI_TopBar::Instance || UI_RootFront::Root;
}

} // namespace

// Has the server grant a gem pack that the store reported. It uses no tile, only the product id,
// so StorePurchase can call it while no shop is open.
void UI_IconShopItem::BuyDiaCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                     const std::optional<PurchaseData>& purchaseData) {
    const int p = ParseInt(pid);
    // The order matters: the popup closes, the user and the purchase record take the reply, and
    // only then does the result appear. A repeated delivery still updates both records but shows
    // no gems a second time.
    const ReplyCallback apply = {nullptr, [p](const Value& reply) {
                                     CloseBuyPopup();
                                     JUser::Instance->ApplyData(reply["user"]);
                                     JPurchase::Instance->ApplyData(reply["purchase"]);
                                     if (HasCounters() && !WasGrantedBefore(reply))
                                         MakeBuyDiaResultPopup()->Init(Tables::GetAsInt("shop", p, "value"));
                                 }};
    StorePurchase::Grant(StorePurchase::Kind::Gems, p, StorePurchase::Proof::Of(e, purchaseData),
                         {.Apply = apply, .After = &Lobby_EventViewHandler::RefreshInLobby});
}

namespace {

// The amounts that a package reply grants, each 0 when its key is absent.
struct PackageAmounts {
    int Dia = 0, Gold = 0, SkillStone = 0, MagicPowerStone = 0, MythicStone = 0, Elixir = 0, Eb9 = 0, Ec9 = 0;
    std::array<int, 5> Stones{}, Essences{};

    // Reads each amount as text and parses it, with "0" standing in for a missing key. A reply
    // that holds only "dia_adder" of 300 gives Dia 300 and 0 for all the rest.
    static PackageAmounts Of(const Value& reply) {
        const auto n = [&reply](const std::string& key) { return ParseInt(reply[key].Or("0").AsText()); };
        PackageAmounts a{.Dia = n("dia_adder"),
                         .Gold = n("gold_adder"),
                         .SkillStone = n("ss_adder"),
                         .MagicPowerStone = n("mps_adder"),
                         .MythicStone = n("mts_adder"),
                         .Elixir = n("el_adder"),
                         .Eb9 = n("eb9_adder"),
                         .Ec9 = n("ec9_adder")};
        // The reply numbers its keys from 1 and the arrays start at 0, so "ms1_adder" goes to
        // Stones[0] and "mc5_adder" to Essences[4].
        for (int kind = 0; kind < 5; ++kind) {
            a.Stones[kind] = n(Format("ms{0}_adder", kind + 1));
            a.Essences[kind] = n(Format("mc{0}_adder", kind + 1));
        }
        return a;
    }
};

// A granted package and the screen that shows its result: the offer popup that sold it when one is open, else the
// shop screen, else none.
struct PackageResult {
    int Pid;
    // This is a reference, not a copy, so a PackageResult must not outlive the reply.
    // ShowPackageResult keeps it as a local and passes it down by reference only.
    const Value& Reply;
    PackageAmounts N;
    // Offer and Shop are read once, when the result is built, so all the steps of one result work
    // with the same screen.
    Ref<UI_PackageAds> Offer = UI_PackageAds::Instance;
    Ref<UI_Shop> Shop = UI_Shop::Instance;

    // The result popup of the amounts.
    Ref<JPopup_GachaResult> ShowAmounts() const {
        const PackageAmounts& a = N;
        // The amounts are copied into one set of contents, so the offer popup and the shop show
        // the same list.
        const GachaResultContents contents{.BoxType = GachaBoxType::package,
                                           .Dia = a.Dia,
                                           .Gold = a.Gold,
                                           .SkillStone = a.SkillStone,
                                           .MythicStone = a.MythicStone,
                                           .Elixir = a.Elixir,
                                           .Stones = a.Stones,
                                           .Essences = a.Essences};
        if (Offer) return Offer->ShowPopupResult(contents);
        if (Shop) return Shop->ShowPopupResult(contents);
        // With neither screen open the data is already applied and there is simply no popup.
        // ShowChoice tests for this null.
        return nullptr;
    }

    // The result popup of the equipment, sorted by grade, with the amounts; a chapter package adds its stones, soul
    // stones and pets, an equipment package its essences.
    void ShowEquipment(bool isChapter) const {
        const PackageAmounts& a = N;
        // isChapter decides which parts are filled in. The fields that do not belong to the kind
        // are set to 0 or to an empty value instead of being left to what the reply holds.
        GachaResultContents contents{.BoxType = GachaBoxType::package,
                                     .Equipments = Reply["equipments"],
                                     .Dia = a.Dia,
                                     .Gold = a.Gold,
                                     .SkillStone = isChapter ? a.SkillStone : 0,
                                     .Elixir = a.Elixir,
                                     .XmasSock = a.Eb9,
                                     .XmasStar = a.Ec9,
                                     .MainMagicPowerStone = isChapter ? Reply["bonus_mps"].Or(0).AsInt() : 0,
                                     .Pets = isChapter ? Reply["gacha_result"] : Value()};
        // An equipment package keeps only the last stone and all its essences, a chapter package
        // all its stones and no essences. With "ms2_adder" 30 and "ms5_adder" 10, a chapter shows
        // 0, 30, 0, 0, 10 and an equipment package shows 0, 0, 0, 0, 10.
        for (int kind = 0; kind < 5; ++kind) {
            contents.Stones[kind] = isChapter || kind == 4 ? a.Stones[kind] : 0;
            contents.Essences[kind] = isChapter ? 0 : a.Essences[kind];
        }
        if (Offer)
            Offer->ShowPopupResultByPackageSort(contents);
        else if (Shop)
            Shop->ShowPopupResultByPackageSort(contents);
    }

    // The counters of the form used; the shop's packages too.
    void RefreshForm() const {
        // An open offer popup is refreshed alone. The shop's counters and tiles are touched only
        // when no offer was open as the result was built.
        if (Offer) return Offer->RefreshResources();
        if (Shop) Shop->RefreshResources(), Shop->RefreshPackages();
    }

    void RefreshShopPackages() const {
        if (Shop) Shop->RefreshPackages();
    }
};

// Shows the gems that the reply granted, whereas BuyDiaCallback shows the value from the "shop"
// table. The tiles are refreshed even when there is no screen for the effect.
void ShowGems(const PackageResult& r) {
    if (HasCounters()) {
        UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
        UI_IconShopItem::MakeBuyDiaResultPopup()->Init(r.N.Dia);
    }
    r.RefreshShopPackages();
}

void AnimateTopBar() {
    if (!UI_TopBar::Instance) return;
    for (BuyType type : {BuyType::Gold, BuyType::Diamond, BuyType::Energy})
        UI_TopBar::UpdateWithAniForced(type);
}

// Only the shop form refreshes its counters and packages here; the top bar counts up what came.
void AfterItems(const PackageResult& r) {
    if (!r.Offer && r.Shop) r.Shop->RefreshResources(), r.Shop->RefreshPackages();
    AnimateTopBar();
}

// Opens the result first and then lets the counters run. The returned popup is not needed here,
// unlike in ShowChoice.
void ShowItems(const PackageResult& r) {
    r.ShowAmounts();
    AfterItems(r);
}

// The chosen item comes by mail, as a ticket of the grade that the row's first line names.
void ShowChoice(const PackageResult& r) {
    // The mail is stored before the popup opens, so the ticket is already in the player's data
    // while the result is on screen.
    JMailData::Instance->ApplyData(r.Reply["mails"], false);
    if (const Ref<JPopup_GachaResult> popup = r.ShowAmounts()) {
        // The grade is the second part of type_1. A value such as "a_l" splits into "a" and "l"
        // and gives 4, while any other second part, or a text without an underscore, gives 3.
        const std::vector<std::string> parts = Split(Tables::GetAsString("package", r.Pid, "type_1"), '_');
        const int grade = parts.size() > 1 && parts[1] == "l" ? 4 : 3;
        // The grade and the row's value_1 are packed into a single code, which is set on the popup
        // after it has been made.
        popup->ChoiceEquipGrade = RewardCodes::Pack(grade, Tables::GetAsInt("package", r.Pid, "value_1"));
    }
    AfterItems(r);
}

// Differs from ShowChapter only in the flag, which selects the stones, essences and pets that are
// listed.
void ShowEquipment(const PackageResult& r) {
    r.ShowEquipment(false);
    r.RefreshForm();
}

void ShowChapter(const PackageResult& r) {
    r.ShowEquipment(true);
    r.RefreshForm();
}

// Only the shop draws pets.
void ShowPets(const PackageResult& r) {
    if (!r.Shop) return;
    // A missing "bonus_mps" counts as 0, so a package without the bonus needs no case of its own.
    r.Shop->ShowPopupResultByPets(r.Reply["gacha_result"], GachaBoxType::pet, r.Reply["bonus_mps"].Or(0).AsInt(), 0);
    r.Shop->RefreshResources();
    r.Shop->RefreshPackages();
}

// The offer popup shows the costumes and gems alone; the shop adds the essences and mythic stones.
void ShowCostumes(const PackageResult& r) {
    // Stays empty when the reply has no "special_one", which keeps "no special costume" apart from
    // a text that happens to be blank.
    std::optional<std::string> special;
    if (r.Reply.Has("special_one")) special = r.Reply["special_one"].AsText();
    const PackageAmounts& a = r.N;
    GachaResultContents contents{.BoxType = GachaBoxType::package,
                                 .Costumes = r.Reply["costumes"],
                                 .SpecialOne = special,
                                 .Dia = a.Dia,
                                 .Gold = a.Gold};
    if (r.Offer) {
        r.Offer->ShowPopupResult(contents);
    } else if (r.Shop) {
        // These two are added after the contents are built, so only the shop's branch shows them
        // and the offer popup gets them at their defaults.
        contents.MythicStone = a.MythicStone, contents.Essences = a.Essences;
        r.Shop->ShowPopupResult(contents);
    }
    r.RefreshForm();
    Lobby_EventViewHandler::RefreshInLobby();
}

// The subscription's gifts come by mail from tomorrow; an OK popup says so and lists the first day's.
void ShowSubscription(const PackageResult& r) {
    JPurchase::Instance->Init();
    if (HasCounters()) {
        // The front root alone satisfies HasCounters, so the top bar is tested once more before it
        // is animated.
        if (UI_TopBar::Instance) UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
        // One number serves both gifts. With 100 gems in the reply, the gem subscription speaks of
        // 100 gems, and any other subscription of 100 gems and 100 soul stones.
        const int dia = r.N.Dia;
        const bool gemsOnly = r.Pid == ShopIds::GemSubscription;
        const std::string text =
            gemsOnly ? OrvikTrans::Str("내일부터 29일 동안 접속 시에 보석 {0}개가 우편함으로 지급됩니다.", dia)
                     : OrvikTrans::Str(
                           "내일부터 29일 동안 접속 시에 보석 {0}개와 영혼석 {1}개가 우편함으로 지급됩니다.", dia, dia);
        if (const Ref<JPopup> ok = JPopupMgr::Instance->MakePopup("ok", true, text, false, false, false)) {
            // Moved to the front root when there is one, as MakeEffect does with the purchase
            // effects.
            if (UI_RootFront::Root) ok->Object().SetParent(UI_RootFront::Root);
            ok->AddResult_Cash(dia);
            if (!gemsOnly) ok->AddResult_SkillStone(dia);
            // The offer popup is looked up when OK is pressed, not taken from the result, because
            // it may have been closed in the meantime.
            ok->AddListenerOkButton({nullptr, [] {
                                         if (UI_PackageAds::Instance) UI_PackageAds::Instance->RefreshUIPackage();
                                     }});
        }
    }
    r.RefreshShopPackages();
}

// What each kind of package ("package_type") shows once granted.
constexpr struct {
    // The text to match against the row's package_type. A kind that is not in the table shows no
    // result, though its reply has still been applied, so a new kind needs a line here.
    std::string_view Kind;
    void (*Show)(const PackageResult&);
} PackageResults[] = {
    {"dia_only", ShowGems},
    {"item_only", ShowItems},
    {"contain_choice", ShowChoice},
    {"contain_equip", ShowEquipment},
    {"chapter", ShowChapter},
    {"contain_pet", ShowPets},
    {"contain_costume", ShowCostumes},
    {"monthly", ShowSubscription},
};

// Stores the whole reply before anything is shown, because the result popups and the refreshed
// tiles read from these records. The limited event's values are the one part applied only when the
// reply has them.
void ApplyPackageReply(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    CostumeData::Instance->ApplyData(reply["costumes"], true);
    PetData::Instance->ApplyData(reply["pets"]);
    JPurchase::Instance->ApplyData(reply["purchase"]);
    if (reply.Has("limited_event_value")) LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
}

// Picks the result that fits the package's kind and runs it. The amounts are parsed once here and
// shared by whichever function shows them.
void ShowPackageResult(int pid, const Value& reply) {
    const PackageResult result{pid, reply, PackageAmounts::Of(reply)};
    // A purchase granted earlier gets no popup and no animation, only fresh counters and tiles,
    // since its contents have been in the account already.
    if (WasGrantedBefore(reply)) return result.RefreshForm();
    const std::string kind = Tables::GetAsString("package", pid, "package_type");
    // The names in the table are all different, so at most one entry runs although the loop does
    // not stop at a match.
    for (const auto& [name, show] : PackageResults)
        if (name == kind) show(result);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
}

} // namespace

// A free package, of a table price below 1, was at no store, whatever reported it.
void UI_IconShopItem::BuyPackageCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                         const std::optional<PurchaseData>& purchaseData) {
    // The id arrives as text and is the only link to the product, because this callback works
    // without a tile.
    const int p = ParseInt(pid);
    const bool isFree = Tables::GetAsInt("package", p, "price") < 1;
    // For a free package the event and data are dropped, so the grant is asked for with an empty
    // proof even if the caller passed something.
    const StorePurchase::Proof proof =
        isFree ? StorePurchase::Proof::Of(std::nullopt, std::nullopt) : StorePurchase::Proof::Of(e, purchaseData);
    // Storing and showing are split: Apply closes the popup and takes over the data, After
    // refreshes the lobby and shows the result from it.
    const ReplyCallback apply = [](const Value& reply) {
        CloseBuyPopup();
        ApplyPackageReply(reply);
    };
    const ReplyCallback after = {nullptr, [p](const Value& reply) {
                                     Lobby_EventViewHandler::RefreshInLobby();
                                     ShowPackageResult(p, reply);
                                 }};
    StorePurchase::Grant(StorePurchase::Kind::Package, p, proof, {.Apply = apply, .After = after});
}

namespace {

// These constants exist for their initialisers, which register the callbacks as the program
// starts. That is how StorePurchase reaches them without knowing any tile; without them it would
// have no handler for these two kinds.
[[maybe_unused]] const bool GemsHandled =
    StorePurchase::Handle(StorePurchase::Kind::Gems, &UI_IconShopItem::BuyDiaCallback);
[[maybe_unused]] const bool PackagesHandled =
    StorePurchase::Handle(StorePurchase::Kind::Package, &UI_IconShopItem::BuyPackageCallback);

} // namespace

// Buys gold for gems. The price is checked before the popup is made, so a player who fails that
// check does not reach the confirmation.
void UI_IconShopItem::BuyGoldByDiamond() {
    const int cost = Tables::GetAsInt("shop", Pid, "price");
    if (!JPopupMgr::CheckCashPopup(cost, {}, {}, IsInShop, -1)) return;
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeBuyPopup("buy_gold", ToText(cost, "N0"), BuyType::Diamond, Preview(*this));
    if (!popup) return;
    // Both listeners hold the id by value. The reply's callback has no owner and does not read the
    // tile, so it can store and show the gold after the tile is gone.
    const int pid = Pid;
    popup->AddListenerYesButton({this, [pid] {
                                     Common::JNet::BuyGold(
                                         pid,
                                         {nullptr,
                                          [pid](const Value& reply) {
                                              JUser::Instance->ApplyData(reply["user"]);
                                              // The amount is worked out from the table, not read
                                              // from the reply. With a value of 50, GoldTimes of 2
                                              // and a suffix of "1000", it shows 50 * 2 * 1000 =
                                              // 100,000.
                                              const int amount = Tables::GetAsInt("shop", pid, "value") * GoldTimes() *
                                                                 ParseInt(Tables::GetAsString("shop", pid, "suffix"));
                                              MakeBuyGoldResultPopup()->Init(amount);
                                              Lobby_EventViewHandler::RefreshInLobby();
                                          }},
                                         {});
                                 }});
}

// One tile covers both ways to get energy: for gems, or free after an ad. Both open the same popup
// and end in _BuyEnergy.
void UI_IconShopItem::BuyEnergyByDiamond() {
    const int cost = Tables::GetAsInt("shop", Pid, "price"), amount = Tables::GetAsInt("shop", Pid, "value");
    // The free way costs no gems, so it skips the gem check. The check on adding the energy below
    // holds for both ways.
    if (!IsFree && !JPopupMgr::CheckCashPopup(cost, {}, {}, IsInShop, -1)) return;
    if (!JPopupMgr::CheckAddEnergyPopup(amount, false)) return;
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeBuyPopup(
        "buy_energy", ToText(cost, "N0"), IsFree ? BuyType::Ad : BuyType::Diamond, Preview(*this));
    if (!popup) return;
    if (IsFree) {
        popup->SetTextOkButton(OrvikTrans::Str("무료 충전"));
        popup->AddListenerYesButton({this, [this] {
                                         // A premium subscriber skips the ad and sends 1, the same
                                         // value that a gem purchase sends.
                                         if (JPurchase::Instance->IsSubscribingPremium) return _BuyEnergy(1);
                                         // The callback is set before the ad is shown, so the ad's
                                         // result has somewhere to go however soon it comes.
                                         JAdMob::Instance->SetCallback({this, [this](int pass) { _BuyEnergy(pass); }});
                                         JAdMob::Instance->Show(true);
                                     }});
    } else {
        popup->AddListenerYesButton({this, [this] { _BuyEnergy(1); }});
    }
}

// Sends the purchase and takes the reply. Unlike the gold purchase, the reply's callback belongs
// to the tile, because it reads Pid and refreshes the tile's free state.
void UI_IconShopItem::_BuyEnergy(int passAd) {
    Common::JNet::BuyEnergy(Pid, IsFree, passAd,
                            {this,
                             [this](const Value& reply) {
                                 // The user's data goes in first. The shop's mark for this tab
                                 // depends on JUser's AdViewEnergyStamina, so refreshing it
                                 // earlier would show the old state.
                                 JUser::Instance->ApplyData(reply["user"]);
                                 JEventData::Instance->ApplyData(reply["events"]);
                                 LumenPassData::Instance->ApplyData(reply["lumen_data"]);
                                 MakeBuyEnergyResultPopup()->Init(Tables::GetAsInt("shop", Pid, "value"));
                                 RefreshForFreeStamina();
                                 if (UI_Shop::Instance) UI_Shop::Instance->RefreshCheckMark();
                             }},
                            {});
}

namespace {

// The confirmation of a boss-shop product: a chest asks with its description, the rest plainly.
struct BossGoodsPopup {
    int Pid;
    const char* Name;
    bool IsBox;
};

// Products with a popup name of their own. IsBox chooses the popup that also takes a description.
constexpr BossGoodsPopup BossGoodsPopups[] = {
    {1701, "buy_b_lw", true},   {1702, "buy_b_le", true},      {1703, "buy_b_luckybox", true},
    {1704, "buy_b_lbox", true}, {1705, "buy_b_rbox", true},    {1706, "buy_b_exp_l", false},
    {1707, "buy_b_nbox", true}, {1708, "buy_b_npetbox", true}, {1710, "buy_b_exp_s", false},
    {1722, "buy_b_al", true},
};
constexpr int SmallExpPotion = 1710, LargeExpPotion = 1706;

// A product missing from the table falls back to the plain popup: 1709 gives the name "buy_boss_p"
// and IsBox false, so a new product works without an entry.
BossGoodsPopup BossGoodsPopupOf(int pid) {
    for (const BossGoodsPopup& popup : BossGoodsPopups)
        if (popup.Pid == pid) return popup;
    return {pid, "buy_boss_p", false};
}

// Stores the reply, shows the first reward and brings the open screens up to date. All records are
// written before the first popup, and the tile comes last because it is the only part that may be
// absent.
void OnBossGoodsBought(const Ref<UI_IconShopItem>& tile, const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    JPurchase::Instance->ApplyData(reply["purchase"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    JEventData::Instance->ApplyData(reply["events"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    PetData::Instance->ApplyData(reply["pets"]);
    CostumeData::Instance->ApplyData(reply["costumes"], true);
    UI_TopBar::UpdateWithAniForced(BuyType::Energy);
    // Only the first entry of "rewards" is shown, with one popup for each of its keys. An empty
    // list skips this step.
    const std::vector<Value> rewards = reply["rewards"].Items();
    if (!rewards.empty()) {
        for (const auto& [key, value] : rewards[0].ObjectMembers()) {
            const std::string text = value.AsText();
            JPopupMgr::Instance->MakeGetRewardPoopup(key, text, 0);
            if (key != "pet_g") continue;
            // For "pet_g" the value is a packed code that holds the pet's id and its number of
            // pieces. Both are unpacked for the chat message, which other rewards do not send.
            const int pet = RewardCodes::IdOf(ParseInt(text)), pieces = RewardCodes::DetailOf(ParseInt(text));
            JChat::AnnouncePetPieces("보스전 상점", pet, pieces);
        }
    }
    if (UI_LobbyMain::Instance) {
        // The page is searched for under the lobby's root and refreshed only if it is found, since
        // the purchase can end with another page in front.
        if (const Ref<UI_PageBossShop> page =
                UI_LobbyMain::Instance->Object().Root().FindInChildren<UI_PageBossShop>(Search::All))
            page->RefreshPanel();
        UI_LobbyMain::Instance->SetStartButtonText();
    }
    // Everything that belongs to the account is done by now, so a missing tile costs only its own
    // title and sold-out look.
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
    // An "x" marks a product without a description. It is passed on as it stands instead of being
    // looked up as a translation key.
    const std::string shownDesc = desc == "x" ? desc : OrvikTrans::ConvertStr(desc);
    const BossGoodsPopup kind = BossGoodsPopupOf(Pid);
    // The two potions can change the level and stamina. Both are kept now, because the reply will
    // overwrite them in JUser and the old values could not be read afterwards.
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
                                     // The reply's callback has no owner and holds the tile by
                                     // reference, so the records are updated by OnBossGoodsBought
                                     // whatever screen is open then.
                                     const Ref<UI_IconShopItem> tile = this;
                                     Common::JNet::BuyBossBattleGoods(
                                         pid, {nullptr, [tile](const Value& reply) { OnBossGoodsBought(tile, reply); }},
                                         {});
                                 }});
}

namespace {

// Creates the effect under the UI root and then moves it to the front root if there is one. The
// three functions below differ only in the template they name.
Ref<UI_ResourcesEffect> MakeEffect(const char* path) {
    const Ref<UI_ResourcesEffect> effect =
        JPreloader::Instance->InstantiateTemp<UI_ResourcesEffect>(path, UI_Root::Root);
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
