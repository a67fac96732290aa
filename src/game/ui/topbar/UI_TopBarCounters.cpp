/*
 * Counts the counters up or down and decides which of them the bar shows. UpdateWithAniForced
 * picks the icon, label, remembered amount and target for a kind of currency, and Count then runs
 * ScaleUpDown and IncNumber side by side. The setters place counters by giving them another
 * parent: MoveSlot puts them into one of two visible slots or into SlotDisable, and ShownStone
 * reads that parent to tell whether the stones are on offer. The shop and simple modes are built
 * on the same setters, so the order of calls decides what ends up in the free slot.
 */
#include "game/ui/topbar/UI_TopBar.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/widgets/Widgets.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/profile/JUser.h"

#include <algorithm>

namespace {

constexpr int PartCount = 5;
// Indexed by part: head, armor, weapon, wing, ring. The icon list in SetStoneObj has to keep this
// order, which differs from the order in which the header declares the icons.
constexpr int JUser::* PartStones[PartCount] = {&JUser::MagicStone_Head, &JUser::MagicStone_Armor,
                                                &JUser::MagicStone_Weapon, &JUser::MagicStone_Wing,
                                                &JUser::MagicStone_Ring};
// Same order as PartStones, and as the icon list in SetEquipAwakenObj.
constexpr int JUser::* PartEssences[PartCount] = {&JUser::Essence_Head, &JUser::Essence_Armor, &JUser::Essence_Weapon,
                                                  &JUser::Essence_Wing, &JUser::Essence_Ring};

// Rings and necklaces share the last part.
int PartOf(int posNum) {
    // Anything out of range, negative numbers included, falls to the last part: 3 stays 3, while 5
    // and -1 both become 4. The result can always index the two tables.
    return posNum >= 0 && posNum < PartCount ? posNum : PartCount - 1;
}

// An index that matches no position hides all the icons.
void ShowOnly(int index, std::initializer_list<Ref<SceneObject>> icons) {
    int position = 0;
    for (const Ref<SceneObject>& icon : icons)
        icon->SetActive(position++ == index);
}

// Writes the label but not the Cur field behind it; SetStoneObj and SetSoulStoneObj store that
// themselves.
void Offer(bool enable, const Ref<SceneObject>& counter, const Ref<Text>& label, int JUser::* amount) {
    UI_TopBar::MoveSlot(counter, enable ? UI_TopBar::FreeSlot : UI_TopBar::HiddenSlot);
    if (enable) label->SetText(ToText((*JUser::Instance).*amount, "N0"));
}

} // namespace

// Experience has no count and is redrawn at once, and a kind without a case is ignored. JUser must
// exist whenever the bar does.
void UI_TopBar::UpdateWithAniForced(BuyType type) {
    if (!Instance) return;
    UI_TopBar& bar = *Instance;
    const JUser& user = *JUser::Instance;
    switch (type) {
    case BuyType::Diamond: return bar.Count(bar.ImageCash, bar.TextCash, bar.CurCash, user.Cash());
    case BuyType::Gold: return bar.Count(bar.ImageGold, bar.TextGold, bar.CurGold, user.Gold);
    case BuyType::Stone:
        // Counts the stones of the part that was offered last, as CurStoneIdx keeps its value
        // after the counter is put away.
        return bar.Count(bar.ImageStone, bar.TextStone, bar.CurStone, user.*PartStones[PartOf(bar.CurStoneIdx)]);
    case BuyType::MagicPowerStone:
        return bar.Count(bar.ImageMagicPowerStone, bar.TextMagicPowerStone, bar.CurMagicPowerStone,
                         user.MagicPowerStone);
    case BuyType::BossPoint: return bar.Count(bar.ImageBossPoint, bar.TextBossPoint, bar.CurBossPoint, user.BossPoint);
    case BuyType::SoulStone: return bar.Count(bar.ImageSoulStone, bar.TextSoulStone, bar.CurSoulStone, user.SkillStone);
    case BuyType::SkillPoint:
        return bar.Count(bar.ImageSkillPoint, bar.TextSkillPoint, bar.CurSkillPoint, user.SkillPoint);
    case BuyType::MythicStone:
        return bar.Count(bar.ImageMythicStone, bar.TextMythicStone, bar.CurMythicStone, user.MythicStone);
    case BuyType::Essence:
        return bar.Count(bar.ImageEssence, bar.TextEssence, bar.CurEssence,
                         user.*PartEssences[PartOf(bar.CurEssenceIdx)]);
    case BuyType::Elixir: return bar.Count(bar.ImageElixir, bar.TextElixir, bar.CurElixir, user.Elixir);
    case BuyType::AnotherPiece:
        return bar.Count(bar.ImageAnotherPiece, bar.TextAnotherPiece, bar.CurAnotherPiece, user.AnotherPiece);
    case BuyType::Energy: return bar.CountEnergy(user.Stamina);
    case BuyType::Exp: return bar.UpdateLevel();
    default: return;
    }
}

void UI_TopBar::UpdateWithAniForcedForFake(BuyType type, int consumeCnt) {
    // Runs before the player's own count drops: with 30 wings and a cost of 5 it counts to 25. A
    // later count to 25 finds the number already there and does nothing.
    if (Instance && type == BuyType::Energy) Instance->CountEnergy(JUser::Instance->Stamina - consumeCnt);
}

void UI_TopBar::Count(const Ref<SceneObject>& icon, const Ref<Text>& label, int& shown, int target, Action<> callback) {
    // With nothing to count, the callback is not called either.
    if (shown == target) return;
    // Growing, waiting and shrinking take 0.4 + 0.2 + 0.4 seconds, the same second that the number
    // takes.
    StartRoutine(ScaleUpDown(icon, 1.25f, 0.4f, 0.2f, 0.4f));
    StartRoutine(IncNumber(shown, target, 1, label, callback));
    // Set at once, not when the count ends. A second change during the count therefore starts from
    // this target, not from the number on screen at that moment.
    shown = target;
}

void UI_TopBar::CountEnergy(int target) {
    // Leaves before the pause is set, because without a count no callback would come to lift it.
    if (shownEnergy == target) return;
    // UpdateRemainTime writes the same label each frame and would overwrite the running count. The
    // callback lets it go on when the number has arrived.
    PauseStaminaUpdate = true;
    Count(ImageEnergy, TextEnergy, shownEnergy, target, {this, [this] { PauseStaminaUpdate = false; }});
    JUser::Instance->CalcStamina();
    // The refill goes on from the target once the pause ends; with the old count here, the label
    // would jump back.
    CurStamina = target;
    StaminaUsedAt = JUser::Instance->StaminaUsedAt;
}

// Moves at a steady speed in unscaled time, so it also runs while game time is slowed or stopped.
// From 1 to 1.25 in 0.4 seconds is 0.625 a second. An icon already at or above the target size
// only waits.
Routine UI_TopBar::ScaleUpDown(Ref<SceneObject> icon, float targetScale, float upTime, float waitTime, float downTime) {
    const float rest = icon->LocalScale().X, growth = targetScale - rest;
    float scale = rest;
    while (scale < targetScale) {
        scale = std::min(scale + Time::UnscaledDelta * (growth / upTime), targetScale);
        icon->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    co_await RealSeconds(waitTime);
    while (scale > rest) {
        scale = std::max(scale - Time::UnscaledDelta * (growth / downTime), rest);
        icon->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    icon->SetLocalScale({rest, rest, 1});
}

Routine UI_TopBar::IncNumber(int start, int end, float duration, Ref<Text> label, Action<> callback) {
    // Without a bar there are no colors to use, and the routine ends without calling the callback.
    if (!Instance) co_return;
    // Taken from the bar and not from the label, which may still be green or red from a count that
    // is running.
    const Color normal = Instance->ColorNormal;
    label->Color = end < start ? Instance->ColorDec : Instance->ColorInc;
    for (float timer = 0; timer < duration;) {
        timer += Time::UnscaledDelta;
        // The difference is taken in double, so two distant ints cannot overflow. From 100 to 200
        // in one second, 0.25 seconds in shows 125.
        label->SetText(ToText(FloorToInt(start + (double(end) - start) * Clamp01(timer / duration)), "N0"));
        co_await NextFrame();
    }
    label->SetText(ToText(end, "N0"));
    label->Color = normal;
    if (callback) callback();
}

// Shop mode hides the experience, the backdrop and the health. Leaving it also puts away the
// equipment and pet stones that a screen may have offered.
void UI_TopBar::SetShopMode(bool isShopMode, bool showBuyButtons, bool forcedHideEnergy, bool showBossPoint) {
    if (!Instance) return;
    const UI_TopBar& bar = *Instance;
    for (const Ref<SceneObject>& part : {bar.ObjExp, bar.ObjTopbarBack, bar.ObjHp})
        part->SetActive(!isShopMode);
    if (!isShopMode) {
        MoveSlot(bar.ObjStone, HiddenSlot);
        MoveSlot(bar.ObjStonePet, HiddenSlot);
    }
    // The wish to hide the wings counts only in shop mode; outside it they are shown whatever the
    // flag says.
    const bool showsEnergy = !(isShopMode && forcedHideEnergy);
    bar.ButtonBuyDia->Object().SetActive(showBuyButtons);
    bar.ButtonBuyGold->Object().SetActive(showBuyButtons);
    bar.ButtonBuyEnergy->Object().SetActive(showBuyButtons && showsEnergy);
    bar.Slot2->SetActive(showsEnergy);
    // When the wings are hidden, the boss points stay wherever they were.
    if (showsEnergy) SetBossPointObj(showBossPoint);
}

// Shop mode plus the settings, help, mail and chat. The mail can be kept hidden in the normal mode
// as well.
void UI_TopBar::SetSimpleModeAndLastSibling(bool enable, bool showBuyButtons, bool forcedHideEnergy,
                                            bool forcedMailBoxDisable, bool showBossPoint) {
    if (!Instance) return;
    SetShopMode(enable, showBuyButtons, forcedHideEnergy, showBossPoint);
    Instance->ButtonSetting->Object().SetActive(!enable);
    Instance->ButtonHelp->Object().SetActive(!enable);
    Instance->ObjMail->SetActive(!enable && !forcedMailBoxDisable);
    // The chat comes with the abyss, as the lobby has it when it opens.
    SetActiveChat(!enable && AbyssData::Instance && AbyssData::Instance->IsOpened(), true);
    if (Instance->Object().Parent()->IsActive()) Instance->Object().SetAsLastSibling();
}

void UI_TopBar::SetActiveChat(bool active, bool isEmpty) {
    if (!Instance) return;
    Instance->ObjChat->SetActive(active);
    // The empty space keeps its state while the chat is hidden.
    if (active) Instance->ObjChatEmptySpace->SetActive(isEmpty);
}

// Any index other than HiddenSlot and FreeSlot means the second slot. A hidden counter is not
// switched off itself but placed under SlotDisable, and ShownStone depends on that.
void UI_TopBar::MoveSlot(const Ref<SceneObject>& obj, int idx) {
    if (!Instance) return;
    const UI_TopBar& bar = *Instance;
    obj->SetParent(idx == HiddenSlot ? bar.SlotDisable : idx == FreeSlot ? bar.Slot1 : bar.Slot2, Keep::LocalPlacement);
    obj->SetAsLastSibling();
}

void UI_TopBar::SetGoldObj(bool enable) {
    if (Instance) Instance->ObjGold->SetActive(enable);
}

void UI_TopBar::SetDia(bool enable) {
    if (Instance) Instance->ObjDia->SetActive(enable);
}

void UI_TopBar::SetBossPointObj(bool enable) {
    // Only moves the counter; its label is kept up to date by UpdateCurrencies and Count.
    if (Instance) MoveSlot(Instance->ObjBossPoint, enable ? FreeSlot : HiddenSlot);
}

void UI_TopBar::SetElixirObj(bool enable) {
    if (Instance) Offer(enable, Instance->ObjElixir, Instance->TextElixir, &JUser::Elixir);
}

void UI_TopBar::SetAnotherPiece(bool enable) {
    if (Instance) Offer(enable, Instance->ObjAnotherPiece, Instance->TextAnotherPiece, &JUser::AnotherPiece);
}

void UI_TopBar::SetMythicStoneObj(bool enable) {
    if (Instance) Offer(enable, Instance->ObjMythicStone, Instance->TextMythicStone, &JUser::MythicStone);
}

void UI_TopBar::SetPetStoneObj(bool enable) {
    if (Instance) Offer(enable, Instance->ObjStonePet, Instance->TextMagicPowerStone, &JUser::MagicPowerStone);
}

int UI_TopBar::ShownStone() const {
    const JUser& user = *JUser::Instance;
    // Offered means placed anywhere but under SlotDisable.
    const bool offered = ObjStone && SlotDisable && ObjStone->Parent() != SlotDisable;
    return offered ? user.*PartStones[PartOf(CurStoneIdx)] : user.MagicStone;
}

void UI_TopBar::SetStoneObj(bool enable, int posNum) {
    if (!Instance) return;
    UI_TopBar& bar = *Instance;
    const int part = PartOf(posNum);
    Offer(enable, bar.ObjStone, bar.TextStone, PartStones[part]);
    if (!enable) return;
    ShowOnly(part,
             {bar.ObjStoneHead, bar.ObjStoneArmor, bar.ObjStoneWeapon, bar.ObjStoneWing, bar.ObjStoneRingAndNecklace});
    // The next count has to start from this part's amount, not from that of the part shown before.
    bar.CurStone = (*JUser::Instance).*PartStones[part];
    bar.CurStoneIdx = part;
}

void UI_TopBar::SetEquipAwakenObj(bool enable, int posNum, int slot) {
    if (!Instance) return;
    UI_TopBar& bar = *Instance;
    // The essence takes the place of the wings in this slot. The call that turns it off must pass
    // the same slot, or the wings stay hidden.
    if (slot == EnergySlot) bar.ObjEnergy->SetActive(!enable);
    MoveSlot(bar.ObjEssence, enable ? slot : HiddenSlot);
    if (!enable) return;
    bar.CurEssenceIdx = PartOf(posNum);
    bar.CurEssence = (*JUser::Instance).*PartEssences[bar.CurEssenceIdx];
    bar.TextEssence->SetText(ToText(bar.CurEssence, "N0"));
    ShowOnly(bar.CurEssenceIdx, {bar.ObjEssenceHead, bar.ObjEssenceArmor, bar.ObjEssenceWeapon, bar.ObjEssenceWing,
                                 bar.ObjEssenceRingAndNecklace});
}

void UI_TopBar::SetSoulStoneObj(bool subSkill, bool enable) {
    if (!Instance) return;
    UI_TopBar& bar = *Instance;
    if (!enable) return MoveSlot(subSkill ? bar.ObjSkillPoint : bar.ObjSoulStone, HiddenSlot);
    if (!subSkill) {
        Offer(true, bar.ObjSoulStone, bar.TextSoulStone, &JUser::SkillStone);
        bar.CurSoulStone = JUser::Instance->SkillStone;
    }
    // Comes last. With its default arguments it also moves the boss points out of the free slot.
    SetSimpleModeAndLastSibling(true, false);
}
