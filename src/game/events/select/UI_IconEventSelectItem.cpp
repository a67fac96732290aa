/*
 * Draws one exchange row from the event's reward table and decides whether the player can take it
 * now. InitItemState has to run first, because it stores the key by which the table row is found.
 * SetItemData then draws the reward and ends in RefreshItemData, which reloads price, limit and
 * exchange count and ends in SetItemState, where colour, button and check mark are set. A later
 * update can therefore start at RefreshItemData without drawing the reward again.
 */
#include "game/events/select/UI_IconEventSelectItem.h"

#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/events/LimitedEventData.h"
#include "rules/events/LimitedEventRules.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/RewardCodes.h"

COMPONENT(UI_IconEventSelectItem, UI_IconEventRewardItem, OPTIONAL(RowAlpha), OPTIONAL(CheckMarkObj),
          OPTIONAL(DefaultBackGround), OPTIONAL(SpecialBackGround), OPTIONAL(TextTransGetRemainCount),
          OPTIONAL(ImageCurrency), SpriteCurrencyList, OPTIONAL(ObjFakeButton), OPTIONAL(ButtonCostumeRequire), rtype,
          rvalue, ctype, cvalue, rewardIdx, GetCount, LimitCount)

namespace {

constexpr int ExchangesRecord = 3;
const Color Short = {1, 0, 0, 1};

bool IsSpecialTicket(const std::string& rtype) {
    return rtype == "gacha_hl" || rtype == "gacha_lw" || rtype == "gacha_al" || rtype == "gacha_ll";
}

// A null row or a cell that is not a number reads as 0. For the limit, 0 means that the row has
// none.
int Cell(const EventRow* row, const char* column) {
    return row ? TryParseInt(row->GetOr(column)).value_or(0) : 0;
}

} // namespace

// GetCount, LimitCount and ctype are not reset here, since RefreshItemData overwrites all three
// before they are read.
void UI_IconEventSelectItem::InitItemState(const std::string& rIdx) {
    cvalue = 0;
    rtype = "";
    rvalue = 0;
    rewardIdx = rIdx;
    if (RowAlpha) RowAlpha->Alpha = 1;
    if (ButtonGetReward) ButtonGetReward->Interactable = true;
    if (CheckMarkObj) CheckMarkObj->SetActive(false);
}

void UI_IconEventSelectItem::SetItemData(int, const std::string& type, int value, LimitedEvent limitedEvent) {
    if (ImageIcon) {
        const Sprite* picture = GetRewardIconSprite(type);
        // A type without a picture gets an empty sprite, so the row does not keep the one from its
        // template.
        ImageIcon->SetSprite(picture ? *picture : Sprite());
    }
    std::string amount = Format("x{0}", value);
    if (type == "pet") {
        // A pet's value packs two numbers, the pet's id and the amount, so the plain "x{0}" text
        // made above from the whole value is replaced.
        ShowPetPicture(RewardCodes::IdOf(value));
        amount = Format("x{0}", RewardCodes::DetailOf(value));
    } else if (IsSpecialTicket(type)) {
        SetSpecialIcon();
        amount = "";
    } else if (type == "costume") {
        if (ImageIcon) ImageIcon->Object().SetActive(false);
        SetCostumeReward(value, false,
                         ButtonCostumeRequire ? Ref<SceneObject>(&ButtonCostumeRequire->Object()) : nullptr);
        // HideIfCostumeOwned reads the rvalue field and not the parameter, so the field must be
        // set before the call. RefreshItemData later loads both fields again from the table.
        rtype = type;
        rvalue = value;
        HideIfCostumeOwned();
        amount = "";
    }
    if (TextTransRewardAmount) TextTransRewardAmount->SetText(amount);
    RefreshItemData(limitedEvent);
}

void UI_IconEventSelectItem::SetSpecialIcon() {
    // The default background is switched off only when there is a special one to take its place.
    if (SpecialBackGround) {
        SpecialBackGround->SetActive(true);
        if (DefaultBackGround) DefaultBackGround->SetActive(false);
    }
    if (TextTransRewardAmount) TextTransRewardAmount->Object().SetActive(false);
    EnlargeSpecialPicture();
}

void UI_IconEventSelectItem::RefreshItemData(LimitedEvent limitedEvent) {
    const LimitedEventData& events = *LimitedEventData::Instance;
    const EventRows* rows = events.EventGachaRewardDatas.TryGet(EnumName(limitedEvent));
    const EventRow* row = rows ? rows->TryGet(rewardIdx) : nullptr;
    GetCount = events.GetValueAsRewardGetCount(limitedEvent, TryParseInt(rewardIdx).value_or(0), ExchangesRecord);
    LimitCount = Cell(row, "limit");
    const int price = Cell(row, "cvalue");
    if (limitedEvent == LimitedEvent::xmas_drop || limitedEvent == LimitedEvent::magic_drop) {
        // A limit of 5 with 2 exchanges done shows "(2/5)"; a limit below 1 shows the text for no
        // limit. These two events also show the price as a bare number, while the others add a
        // counting word.
        if (TextTransGetRemainCount)
            TextTransGetRemainCount->SetText(LimitCount < 1 ? OrvikTrans::Str("제한 없음")
                                                            : Format("({0}/{1})", GetCount, LimitCount));
        if (TextTransRequiredAmount) TextTransRequiredAmount->SetText(ToText(price));
    } else if (TextTransRequiredAmount) {
        TextTransRequiredAmount->SetText(OrvikTrans::Str("{0}개", price));
    }
    ctype = row ? row->GetOr("ctype") : "";
    const int place = LimitedEventRules::CurrencyPlace(ctype);
    // A currency whose place is outside the sprite list leaves the picture as it was.
    if (ImageCurrency && place >= 0 && place < Count(SpriteCurrencyList))
        ImageCurrency->SetSprite(SpriteCurrencyList[place]);
    cvalue = price;
    rtype = row ? row->GetOr("rtype") : "";
    rvalue = Cell(row, "rvalue");
    if (rtype == "costume") {
        SetCostumeReward(rvalue, true,
                         ButtonCostumeRequire ? Ref<SceneObject>(&ButtonCostumeRequire->Object()) : nullptr);
        HideIfCostumeOwned();
    }
    // Comes last because it reads ctype, cvalue, GetCount and LimitCount, which are all set above.
    SetItemState(limitedEvent);
}

void UI_IconEventSelectItem::SetItemState(LimitedEvent eventType) {
    const LimitedEventData& events = *LimitedEventData::Instance;
    const int place = LimitedEventRules::CurrencyPlace(ctype);
    const std::vector<std::string>* keys = events.ValueKeys.TryGet(eventType);
    // An unknown currency or a missing value key counts as holding 0. A row with price 0 stays
    // affordable even then, because 0 is not below 0.
    const int have = place >= 0 && keys && place < Count(*keys) ? events.GetValueAsInt((*keys)[place]) : 0;
    // With a limit of 5 the row is used up from the fifth exchange on; with a limit of 0 it never
    // is.
    const bool shortOfCurrency = have < cvalue, usedUp = LimitCount > 0 && GetCount >= LimitCount;
    // Currency gathered since the last look makes a row affordable again: the price's colour and the button follow
    // what the player holds now.
    if (TextTransRequiredAmount) {
        // The normal colour is saved once, before the first change. Saving it on every call would
        // sooner or later store the red as the normal colour, and the price would stay red.
        if (!priceColourKept) {
            priceColour = TextTransRequiredAmount->Color;
            priceColourKept = true;
        }
        TextTransRequiredAmount->Color = shortOfCurrency ? Short : priceColour;
        // The claim button greys out when the price can't be paid; the red price stays red inside it.
        TextTransRequiredAmount->KeepsColor = shortOfCurrency;
    }
    if (ButtonGetReward) ButtonGetReward->Interactable = !shortOfCurrency && !usedUp;
    if (CheckMarkObj) CheckMarkObj->SetActive(usedUp);
    if (ObjFakeButton) ObjFakeButton->SetActive(!usedUp);
}

// Pieces of a pet have no picture among the reward keys: they show the pet's own.
void UI_IconEventSelectItem::ShowPetPicture(int pid) {
    const std::string icon = Tables::GetAsString("pet", ToText(pid), "res_icon");
    // An empty cell or "x" leaves the picture that SetItemData has already set.
    if (ImageIcon && !icon.empty() && icon != "x") ImageIcon->SetSprite(JPreloader::Instance->GetPetIcon(icon));
}

void UI_IconEventSelectItem::HideIfCostumeOwned() {
    // Without costume data, or when the costume is not found, the row stays visible. For a reward
    // of step 3, an owned level of 3 or more hides it. This method only hides; no branch here
    // shows the row again.
    const auto owned = CostumeData::Instance ? CostumeData::Instance->Find(CostumeRules::CostumeOf(rvalue)) : nullptr;
    if (owned && owned->lv >= CostumeRules::StepOf(rvalue)) Object().SetActive(false);
}
