// The shop's chest draws: the confirmation, the request and the result popup with its repeat offers.
#include "base/Log.h"
#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/backend/JRealTimeDB.h"
#include "game/backend/requests/items/GachaRequests.h"
#include "game/backend/requests/items/ShopRequests.h"
#include "game/chat/JChat.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/Quests.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/UI_IconShopItemInPopup.h"
#include "game/shop/UI_Shop.h"
#include "game/social/quests/UI_Quest.h"
#include "game/store/JPurchase.h"
#include "game/ui/IAReview.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/ShopIds.h"

#include <algorithm>
#include <functional>

namespace {

// The repeat offers of a result popup name their own prices; the shop table's rows of the lucky chest and the normal
// egg ask as much of one box, and the lucky chest's ten are ten of them.
constexpr int LuckyAgain = 300, LuckyTenAgain = 3000, EggAgain = 60;

// The free road of a confirmation: the premium subscription, else a rewarded ad whose pass value goes on.
void FreeRoad(const Ref<UI_Shop>& shop, const Completion<int>& draw) {
    // Subscribers skip the ad and draw at once with a pass value of 1, the same value that Confirm
    // hands on for a free box when no ad can be shown.
    if (JPurchase::Instance->IsSubscribingPremium) return draw(1);
    // The callback is set before the ad is shown, so it is already in place when the ad reports
    // its pass value. That value reaches the request as passAd through the lambda that the TryTo
    // method built.
    JAdMob::Instance->SetCallback(draw);
    JAdMob::Instance->Show(true);
}

// The place goes as its key: each reader's game words it in their own language.
void Announce(const Value& pets, const char* where) {
    // Each pair is [pet id, count]. The loop offers every pair to the chat, and only those for
    // which AnnouncePetPieces returns true are logged.
    for (const Value& pair : pets.Items()) {
        const int puid = pair[0].AsInt(), count = pair[1].AsInt();
        if (JChat::AnnouncePetPieces(where, puid, count)) Log::Info("Success Pet 10!");
    }
}

} // namespace

namespace {

// What sets one confirmation apart from another. Pid is the row of the "shop" table that supplies
// price and texts, and Free turns the price to 0 and the button to the ad kind. PopupName goes to
// the popup manager unchanged.
struct Confirmation {
    int Pid;
    bool Free;
    std::string PopupName;
};

} // namespace

// Price, gem check, preview and popup; Yes runs `draw` with the free flag, or the free road when the box is free:
// `freeRoad` when given, else the premium subscription or an ad.
static Ref<JPopup> Confirm(UI_Shop& shop, const Confirmation& c, const Completion<int>& draw,
                           const std::function<void()>& freeRoad = {}) {
    // A free box skips the table and counts as price 0, so the gem check and the price label below
    // both work with 0. A paid one uses the table price for both.
    const int price = c.Free ? 0 : Tables::GetAsInt("shop", c.Pid, "price");
    // Without enough gems the method ends here with null and no confirmation is made. Callers that
    // go on to change the popup must therefore test the result first.
    if (!JPopupMgr::CheckCashPopup(price, {}, {}, true, -1)) return nullptr;
    const Ref<UI_IconShopItemInPopup> preview =
        UI_IconShopItemInPopup::CreateItem(c.Pid, shop.ResIconInPopup, *UI_Root::Root);
    std::string desc = OrvikTrans::ConvertStr(Tables::GetAsString("shop", c.Pid, "t_desc"));
    // The prefix is a separate text key that only the three special chest products use. An empty
    // key or "x" means the row has none; otherwise its translation goes on a line of its own above
    // the description.
    const std::string prefix = Tables::GetAsString("shop", c.Pid, "t_desc_prefix_popup");
    if ((c.Pid == ShopIds::SpecialChest || c.Pid == ShopIds::SpecialChestEleven ||
         c.Pid == ShopIds::AccessoryChestEleven) &&
        prefix != "x" && !prefix.empty())
        desc = OrvikTrans::ConvertStr(prefix) + "\n" + desc;
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeBuyGachaPopup(
        c.PopupName, ToText(price, "N0"), desc, c.Free ? BuyType::Ad : BuyType::Diamond, &preview->Object());
    if (!popup) return nullptr;
    // The free road is bound only if an ad can be shown at this moment. In all other cases Yes
    // calls `draw` directly: with 1 for a free box that has no ad ready, and with 0 for a paid
    // box. The callers ignore that 0 and send a passAd of 1 for paid draws, so a paid normal chest
    // becomes GachaNormal(0, 1, 1, 0).
    if (c.Free && JAdMob::Instance && JAdMob::Instance->IsEnableToShow()) {
        popup->SetTextOkButton(OrvikTrans::Str("무료 열기"));
        popup->AddListenerYesButton({&shop, [shop = Ref<UI_Shop>(&shop), draw, freeRoad] {
                                         if (freeRoad) return freeRoad();
                                         FreeRoad(shop, draw);
                                     }});
    } else {
        popup->AddListenerYesButton({&shop, [draw, c] { draw(c.Free ? 1 : 0); }});
    }
    return popup;
}

// Whether the box is free is read once, when the confirmation opens, and captured by the lambda.
// The request sent on Yes thus matches the price and button the player saw, even if the free time
// changes while the popup is up.
void UI_Shop::TryToGachaNormal() {
    const bool free = JRealTimeDB::Instance->IsGachaNormalFree();
    const Completion<int> draw{this, [this, free](int pass) { GachaNormal(free ? 1 : 0, free ? pass : 1, 1, 0); }};
    // The free box of the beginner quest that asks for it comes without an ad.
    const auto freeRoad = [this, draw] {
        if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
        // The quest's box is sent with isFree 2 rather than 1. BeginReply stores the free box's
        // time only for 1, so opening the chest for the quest leaves the normal free countdown as
        // it was.
        if (Quests::GetCurrentNewbieQid(false) == BeginnerQuests::OpenChest) return GachaNormal(2, 1, 1, 0);
        FreeRoad(this, draw);
    };
    const Ref<JPopup> popup = Confirm(*this, {ShopIds::NormalChest, free, "gacha_normal"}, draw, freeRoad);
    if (!popup) return;
    if (CurNewbieQid == BeginnerQuests::OpenChest) popup->SetTutorialButton(true);
    // Closing the confirmation without drawing puts the shop's tutorial effect back, so that a
    // player in the middle of the tutorial is guided to the chest again.
    if (popup->ButtonClose) popup->ButtonClose->OnClick.Add({this, [this] { SetTutorialEffect(); }});
}

// isOne wins over isAcc: a single draw is always the plain special chest, and isAcc only chooses
// between the two products of eleven. Only the single draw can be free, so the eleven never take
// the ad road.
void UI_Shop::TryToGachaSpecial(bool isOne, bool isAcc) {
    const int pid = isOne ? ShopIds::SpecialChest : isAcc ? ShopIds::AccessoryChestEleven : ShopIds::SpecialChestEleven;
    const bool free = isOne && JRealTimeDB::Instance->IsGachaSpecialFree();
    const Ref<JPopup> popup =
        Confirm(*this, {pid, free, "gacha_special"}, {this, [this, isOne, isAcc, free](int pass) {
                                                          if (isOne)
                                                              GachaSpecial(free ? 1 : 0, free ? pass : 1, 0);
                                                          else
                                                              GachaSpecial11(isAcc, 0);
                                                      }});
    // With at least one lucky equipment set, the popup's slot 14, counted from 0, is turned on as
    // a badge saying that the luck applies. The index and the slot are both checked first, because
    // a popup may have fewer slots or an empty one there.
    if (popup && !JUser::Instance->LuckyEquipEidList.empty() && IsIndexOf(popup->TransformSlots, 14) &&
        popup->TransformSlots[14]) {
        const Ref<SceneObject> slot = popup->TransformSlots[14];
        slot->SetActive(true);
        if (const Ref<Text> text = slot->FindInChildren<Text>(Search::All))
            text->SetText(OrvikTrans::Str("행운 적용중"));
        slot->SetAsLastSibling();
    }
}

// The parameter is unused: this confirmation covers one box. Ten at once are drawn only by the
// repeat offer on the result popup, in GachaLuckyBox.
void UI_Shop::TryToLuckyBox(bool) {
    const bool free = JRealTimeDB::Instance->IsGachaLuckyboxFree();
    Confirm(*this, {ShopIds::LuckyChest, free, "lucky_box"},
            {this, [this, free](int pass) { GachaLuckyBox(1, free ? 1 : 0, free ? pass : 1, false); }});
}

void UI_Shop::TryToPetNormalBox() {
    const bool free = JRealTimeDB::Instance->IsGachaNormalPetFree();
    Confirm(*this, {ShopIds::NormalEgg, free, "pet_normal"},
            {this, [this, free](int pass) { GachaPetNormalBox(1, free ? 1 : 0, free ? pass : 1, 0); }});
}

void UI_Shop::TryToPetSpecialBox(bool isOne) {
    // As with the special chest, only the single egg can be free. For the eleven, `free` is false
    // whatever the countdown says, so the table price applies.
    const bool free = isOne && JRealTimeDB::Instance->IsGachaSpecialPetFree();
    Confirm(*this, {isOne ? ShopIds::SpecialEgg : ShopIds::SpecialEggEleven, free, "pet_special"},
            {this, [this, isOne, free](int pass) {
                 if (isOne)
                     GachaPetSpecialBox(1, free ? 1 : 0, free ? pass : 1, 0);
                 else
                     GachaPetSpecialBox11(0);
             }});
}

namespace {

// What every reply does first: hide the viewports, close the popup that a repeat leaves, store a free box's time.
void BeginReply(UI_Shop& shop, int again, int isFree, void (JRealTimeDB::*write)()) {
    // The viewports stay hidden while a result is on screen. Each result popup's OK listener turns
    // them on again, so a new kind of draw that uses BeginReply needs such a listener too.
    shop.SetActiveViewport(false);
    // Repeat appends at the back and this takes from the front, so popups close in the order in
    // which their repeats were started. A first draw has `again` at 0 and leaves the queue alone;
    // an empty queue is simply skipped.
    if (again && !shop.QueueResultPopupObj.empty()) {
        const Ref<JPopup> oldest = shop.QueueResultPopupObj.front();
        shop.QueueResultPopupObj.pop_front();
        if (oldest) oldest->TryDestroy();
    }
    // `write` is called only when isFree is exactly 1. Draws that are never free may therefore
    // pass a null pointer, as GachaSpecial11 does. The check marks are refreshed after the time is
    // stored, since a free box has just been used up.
    if (isFree == 1) {
        (JRealTimeDB::Instance.Get()->*write)();
        shop.RefreshCheckMark();
    }
}

// A repeat offer: its price is checked, then the draw runs and the current result waits in the queue.
Action<> Repeat(UI_Shop& shop, const Ref<JPopup_GachaResult>& popup, int price, int layerOrder,
                const std::function<void()>& draw) {
    // The gems are checked at the press, not when the offer is built, since the balance may have
    // changed by then. If the check fails, nothing is sent or queued and the popup stays as it is.
    // Otherwise the popup joins the queue and remains visible until BeginReply closes it. For
    // that, `draw` must pass a nonzero `again`; with 0 the popup would stay in the queue.
    return {&shop, [shop = Ref<UI_Shop>(&shop), popup, price, layerOrder, draw] {
                JSoundMgr::Instance()->PlayButtonClick();
                if (!JPopupMgr::CheckCashPopup(price, {}, {}, true, layerOrder)) return;
                draw();
                shop->QueueResultPopupObj.push_back(Ref<JPopup>(popup.Get()));
            }};
}

// A special chest's reply, one or eleven: the player, events, pass and equipment, and the review that a legendary
// weapon may ask for.
void ApplySpecialChest(UI_Shop& shop, const Value& reply) {
    // The count is read before the new event data is applied, because ApplyData brings in the
    // values after the draw. The review helper at the end thus receives the old count and can tell
    // whether this draw added a legendary weapon. Moving this line down would lose the difference.
    const int legendaryWeapons = JEventData::Instance->GetQuestValue("lwc", false);
    JUser::Instance->ApplyData(reply["user"]);
    JEventData::Instance->ApplyData(reply["events"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    shop.RefreshResources();
    OrvikUtils::IAReview::SetNeedToOpenReviewPopup(legendaryWeapons);
}

} // namespace

// isFree is 0 for a paid draw, 1 for the free box and 2 for the beginner quest's box. `again` is
// not sent; it only tells BeginReply to close the popup from which the repeat was started.
void UI_Shop::GachaNormal(int isFree, int passAd, int count, int again) {
    Common::JNet::GachaNormal(
        isFree, passAd, count,
        {this,
         [this, isFree, count, again](const Value& reply) {
             // This comes before the new popup is made, so the old result is gone by the time the
             // next one appears.
             BeginReply(*this, again, isFree, &JRealTimeDB::WriteNormalGachaBoxAt);
             JUser::Instance->ApplyData(reply["user"]);
             JEquipmentData::Instance->ApplyData(reply["equipments"], true);
             JEventData::Instance->ApplyData(reply["events"]);
             LumenPassData::Instance->ApplyData(reply["lumen_data"]);
             JPurchase::Instance->ApplyData(reply["purchase"]);
             RefreshResources();
             const Ref<JPopup_GachaResult> popup =
                 ShowPopupResult({.BoxType = GachaBoxType::normal, .Equipments = reply["equipments"]});
             if (CurNewbieQid == BeginnerQuests::OpenChest) popup->SetTutorialButton(true);
             popup->AddListenerOkButton({this, [this] {
                                             // The quest is looked up again when OK is pressed, as
                                             // the draw itself may have moved it on since
                                             // CurNewbieQid was set. If it is still the chest
                                             // quest, the close button's canvas is put on the UI
                                             // layer and the finger points at it, leading the
                                             // player out of the shop.
                                             if (Quests::GetCurrentNewbieQid(true) == BeginnerQuests::OpenChest &&
                                                 ButtonCloseTutorialObj && HelpMgr::Instance) {
                                                 if (const Ref<Canvas> canvas =
                                                         ButtonCloseTutorialObj->GetComponent<Canvas>())
                                                     canvas->Layer = SortingLayer::UI;
                                                 HelpMgr::Instance->SetTutorialFingers(1, ButtonCloseTutorialObj, 0.8f);
                                             }
                                             SetActiveViewport(true);
                                         }});
             // The offer of one more appears only after a single draw. After ten, the popup offers
             // just another ten. The price on the button and the price that Repeat checks are
             // given separately and must be changed together.
             if (count == 1)
                 popup->SetAddOneMoreButton(60, Repeat(*this, popup, 60, 2000, [this] { GachaNormal(0, 0, 1, 1); }));
             popup->SetAddTenMoreButton(600, false,
                                        Repeat(*this, popup, 600, 2000, [this] { GachaNormal(0, 0, 10, 1); }));
             RefreshFreeGachaNormalBox();
             Lobby_EventViewHandler::RefreshInLobby();
             Common::OrvikLogger::Event("", isFree == 1 ? "EventNchestAd" : "EventNchestPay");
         }},
        {});
}

// Here `again` has two uses: it goes out with the request and also tells BeginReply to close the
// waiting popup.
void UI_Shop::GachaSpecial(int isFree, int passAd, int again) {
    Common::JNet::GachaSpecial(
        isFree, passAd, again,
        {this,
         [this, isFree, again](const Value& reply) {
             BeginReply(*this, again, isFree, &JRealTimeDB::WriteSpecialGachaBoxAt);
             ApplySpecialChest(*this, reply);
             const Ref<JPopup_GachaResult> popup =
                 ShowPopupResult({.BoxType = GachaBoxType::special, .Equipments = reply["equipments"]});
             if (popup->TextValueAddSalePrice) popup->TextValueAddSalePrice->SetText("275");
             // The 275 offer is left out during the chest quest of the tutorial. Outside it, the
             // button draws one more chest with `again` at 1. The label text is set in either
             // case.
             if (CurNewbieQid != BeginnerQuests::OpenChest) {
                 popup->NeedAddSaleButton = true;
                 popup->AddListenerAddSaleButton(Repeat(*this, popup, 275, 2000, [this] { GachaSpecial(0, 1, 1); }));
             }
             // The second argument is true where the offer draws eleven, as here, and false where
             // it draws ten, as for the normal chest, the lucky chest and the normal egg.
             popup->SetAddTenMoreButton(3000, true,
                                        Repeat(*this, popup, 3000, 2000, [this] { GachaSpecial11(false, 1); }));
             popup->AddListenerOkButton({this, [this] { SetActiveViewport(true); }});
             ItemSpecialGacha->InitTitle();
             RefreshFreeGachaSpecialBox();
             Common::OrvikLogger::Event("", "EventLchestPay");
         }},
        {});
}

// `again` stays on this side and is not part of the request. isLimitAcc is sent and also captured
// by the repeat offer, so eleven accessory draws are followed by an offer of the same kind, not of
// the plain special chest.
void UI_Shop::GachaSpecial11(bool isLimitAcc, int again) {
    Common::JNet::GachaSpecial11(
        isLimitAcc,
        {this,
         [this, isLimitAcc, again](const Value& reply) {
             // Eleven are never free: isFree 0 keeps BeginReply from touching the null write
             // pointer. Passing 1 here would call through it.
             BeginReply(*this, again, 0, nullptr);
             ApplySpecialChest(*this, reply);
             std::optional<std::string> special;
             // The reply may come without a "special_one". The optional then stays empty, so the
             // popup can tell "none" from an id.
             if (reply.Has("special_one")) special = reply["special_one"].AsText();
             const Ref<JPopup_GachaResult> popup = ShowPopupResult(
                 {.BoxType = GachaBoxType::special, .Equipments = reply["equipments"], .SpecialOne = special});
             popup->SetAddTenMoreButton(
                 3000, true, Repeat(*this, popup, 3000, 2000, [this, isLimitAcc] { GachaSpecial11(isLimitAcc, 1); }));
             popup->AddListenerOkButton({this, [this] { SetActiveViewport(true); }});
             Lobby_EventViewHandler::RefreshInLobby();
             Common::OrvikLogger::Event("", "EventLchest11Pay");
             RemoveTutorialEffect();
         }},
        {});
}

void UI_Shop::GachaLuckyBox(int count, int isFree, int passAd, bool again) {
    Common::JNet::GachaLuckyBox(
        count, isFree, passAd,
        {this,
         [this, isFree, again](const Value& reply) {
             BeginReply(*this, again, isFree, &JRealTimeDB::WriteLuckyboxGachaBoxAt);
             JUser::Instance->ApplyData(reply["user"]);
             JEventData::Instance->ApplyData(reply["events"]);
             LumenPassData::Instance->ApplyData(reply["lumen_data"]);
             RefreshResources();
             // A lucky chest gives no equipment, so that argument is an empty value and the [kind,
             // count] pairs carry the whole result. Both repeat offers are shown whether one box
             // or ten were opened, which is why `count` is not captured.
             const Ref<JPopup_GachaResult> popup =
                 ShowPopupResult({}, GachaBoxType::lucky, reply["gacha_result"], std::nullopt, true, true);
             if (popup->TextValueAddOnePrice) popup->TextValueAddOnePrice->SetText(ToText(LuckyAgain));
             popup->AddListenerAddOneButton(
                 Repeat(*this, popup, LuckyAgain, 2000, [this] { GachaLuckyBox(1, 0, 1, true); }));
             popup->SetAddTenMoreButton(LuckyTenAgain, false, Repeat(*this, popup, LuckyTenAgain, 2000, [this] {
                                            GachaLuckyBox(10, 0, 1, true);
                                        }));
             popup->AddListenerOkButton({this, [this] { SetActiveViewport(true); }});
             RefreshFreeGachaLuckyBox();
             Lobby_EventViewHandler::RefreshInLobby();
         }},
        {});
}

namespace {

// The shared reply of all the egg draws. `special` picks the stored free time, the tile to refresh
// and the repeat offers, while enableAgain is 1 only for a single special egg and adds the 275
// offer. `again` has its usual meaning for BeginReply.
void PetResult(UI_Shop& shop, int isFree, bool special, int enableAgain, int again, const Value& reply) {
    BeginReply(shop, again, isFree,
               special ? &JRealTimeDB::WriteSpecialPetGachaBoxAt : &JRealTimeDB::WriteNormalPetGachaBoxAt);
    JUser::Instance->ApplyData(reply["user"]);
    PetData::Instance->ApplyData(reply["pets"]);
    JEventData::Instance->ApplyData(reply["events"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    shop.RefreshResources();
    shop.RefreshPackages();
    // A reply without "bonus_mps" counts as a bonus of 0. The player and pet data are applied
    // before this, so the popup is built on the state after the draw.
    const Ref<JPopup_GachaResult> popup = shop.ShowPopupResultByPets(reply["gacha_result"], GachaBoxType::pet,
                                                                     reply["bonus_mps"].Or(0).AsInt(), enableAgain);
    if (isFree == 1) special ? shop.RefreshFreePetGachaSpecialBox() : shop.RefreshFreePetGachaNormalBox();
    // A missing "gacha_result" is replaced by an empty array, which makes the announcement loop do
    // nothing.
    Announce(reply["gacha_result"].Or(Value::Array()), "상점");
    // This is a free function without a `this`, so the button lambdas hold the shop through a
    // reference of their own.
    Ref<UI_Shop> self(&shop);
    if (special) {
        popup->SetAddTenMoreButton(3000, true,
                                   Repeat(shop, popup, 3000, 2000, [self] { self->GachaPetSpecialBox11(1); }));
    } else {
        popup->SetAddOneMoreButton(
            EggAgain, Repeat(shop, popup, EggAgain, 2000, [self] { self->GachaPetNormalBox(1, 0, 0, 1); }));
        popup->SetAddTenMoreButton(600, false,
                                   Repeat(shop, popup, 600, 2000, [self] { self->GachaPetNormalBox(10, 0, 0, 1); }));
    }
    popup->AddListenerOkButton({&shop, [self] { self->SetActiveViewport(true); }});
    Lobby_EventViewHandler::RefreshInLobby();
}

} // namespace

void UI_Shop::GachaPetNormalBox(int count, int isFree, int passAd, int again) {
    Common::JNet::PetGachaNoraml(
        count, isFree, passAd,
        {this, [this, isFree, again](const Value& reply) { PetResult(*this, isFree, false, 0, again, reply); }}, {});
}

void UI_Shop::GachaPetSpecialBox(int count, int isFree, int passAd, int again) {
    Common::JNet::PetGachaSpecial(
        count, isFree, passAd, again,
        {this, [this, isFree, again](const Value& reply) { PetResult(*this, isFree, true, 1, again, reply); }}, {});
}

// The same request as for the single special egg, with a count of 11, isFree at 0 and passAd at 1.
// The request's own `again` is always 0 here; the parameter is used only in PetResult, to close
// the popup that started the repeat.
void UI_Shop::GachaPetSpecialBox11(int again) {
    Common::JNet::PetGachaSpecial(
        11, 0, 1, 0, {this, [this, again](const Value& reply) { PetResult(*this, 0, true, 0, again, reply); }}, {});
}

// --- result popups ---

namespace {

using namespace CurrencyKeys;

// The popup goes under the front root if there is one, and otherwise under the default parent that
// Create picks. All four ShowPopup methods start here, so each result has an OK button.
Ref<JPopup_GachaResult> MakeResult() {
    const Ref<JPopup_GachaResult> popup =
        UI_RootFront::Root ? JPopup_GachaResult::Create(UI_RootFront::Root) : JPopup_GachaResult::Create();
    popup->SetUseOkButton(true);
    return popup;
}

} // namespace

Ref<JPopup_GachaResult> UI_Shop::ShowPopupResult(const GachaResultContents& contents) {
    const Ref<JPopup_GachaResult> popup = MakeResult();
    contents.Fill(*popup);
    return popup;
}

Ref<JPopup_GachaResult> UI_Shop::ShowPopupResult(const Value& equipmets, GachaBoxType boxType, const Value& items,
                                                 const std::optional<std::string>& specialOneId, bool needAddOne,
                                                 bool needAddTen) {
    const Ref<JPopup_GachaResult> popup = MakeResult();
    popup->NeedAddOneButton = needAddOne;
    popup->NeedAddTenButton = needAddTen;
    GachaResultContents{.BoxType = boxType, .Equipments = equipmets, .SpecialOne = specialOneId}.Fill(*popup);
    // The position in this list is the item index that the popup receives, so the order must not
    // change and new kinds belong at the end. For example, the pair ["ss", "3"] becomes {5, 3},
    // and a WeaponStone pair with "20" becomes {2, 20}. A kind that is not listed is dropped
    // without notice.
    static const std::vector<std::string> kinds = {HeadStone, ArmorStone, WeaponStone, WingStone, RingStone, "ss"};
    for (const Value& pair : items.Or(Value::Array()).Items()) {
        const std::string kind = pair[0].AsText();
        for (int k = 0; k < Count(kinds); ++k)
            if (kinds[k] == kind) popup->AddItemList.push_back({k, ParseInt(pair[1].AsText())});
    }
    return popup;
}

Ref<JPopup_GachaResult> UI_Shop::ShowPopupResultByPets(const Value& pets, GachaBoxType boxType, int bonus,
                                                       int enableAgain) {
    const Ref<JPopup_GachaResult> popup = MakeResult();
    GachaResultContents{.BoxType = boxType, .MagicPowerStone = bonus, .Pets = pets}.Fill(*popup);
    // Whatever Fill may have put in the item list is removed, so an egg's result shows no extra
    // items there.
    popup->AddItemList.clear();
    // Only the single special egg asks for this. As in GachaSpecial, the offer is held back during
    // the chest quest, but the tile's title and countdown are refreshed either way.
    if (enableAgain == 1) {
        if (popup->TextValueAddSalePrice) popup->TextValueAddSalePrice->SetText("275");
        if (CurNewbieQid != BeginnerQuests::OpenChest) {
            popup->NeedAddSaleButton = true;
            popup->AddListenerAddSaleButton(
                Repeat(*this, popup, 275, 1000, [this] { GachaPetSpecialBox(1, 0, 1, 1); }));
        }
        ItemSpecialPetGacha->InitTitle();
        RefreshFreePetGachaSpecialBox();
    }
    return popup;
}

// The ids are the keys of the reply's equipment object; a value that is not an object gives an
// empty list. Grade and kind come from JEquipmentData, so the new items must have been applied
// there before this is called. An id not found there counts as grade 0 and as no weapon.
std::vector<std::string> UI_Shop::SortPackageEquipmentIds(const Value& equipmets) {
    std::vector<std::string> ids = equipmets.IsObject() ? equipmets.Keys() : std::vector<std::string>{};
    const auto grade = [](const std::string& id) {
        const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
        return item ? item->grade : 0;
    };
    const auto isWeapon = [](const std::string& id) {
        const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
        return item && Tables::GetAsInt("equipment", item->eid, "pos_num") == 2;
    };
    // The three rules are tried in turn. With "7" at grade 4, "12" a weapon at grade 4 and "3" at
    // grade 5, the result is "3", "12", "7". The last rule compares ids as text, so "10" comes
    // before "9". Since keys are unique, no two ids tie and the order is the same each time.
    std::stable_sort(ids.begin(), ids.end(), [&](const std::string& a, const std::string& b) {
        if (grade(a) != grade(b)) return grade(a) > grade(b);
        if (isWeapon(a) != isWeapon(b)) return isWeapon(a);
        return a < b;
    });
    return ids;
}

// Differs from the plain ShowPopupResult only in calling FillPackage instead of Fill. No repeat
// offers or OK listener are added here, so the caller sets up what it needs on the returned popup.
Ref<JPopup_GachaResult> UI_Shop::ShowPopupResultByPackageSort(const GachaResultContents& contents) {
    const Ref<JPopup_GachaResult> popup = MakeResult();
    contents.FillPackage(*popup);
    return popup;
}
