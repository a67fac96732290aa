// The item panel's enchanting: a level a press or held steps, the most it can afford at once, and the pulses and
// effects of the result.
#include "game/equipment/UI_Equipment_ItemInfo.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/equipment/UI_Equipment.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/Quests.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/Parts.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/events/BeginnerQuests.h"

namespace {

using namespace Common;
using Ui::ClickSound;
using Ui::Show;

// One text pulse lasts 0.15 + 0.12 + 0.08 = 0.35 s, so the main option starts to pulse just as the
// icon and name come to rest.
constexpr float StepFollowUp = 0.35f;

JEquipmentData& Items() {
    return *JEquipmentData::Instance;
}

// Asked afresh at each use: while this quest is current a step costs nothing and a hold gives one
// level.
bool IsEnchantTutorial() {
    return Quests::GetCurrentNewbieQid(false) == BeginnerQuests::Enchant;
}

} // namespace

// Steps follow each other faster than a pulse lasts; a pulse that starts on one still running grows from the resting
// scale of 1, so that the texts do not creep larger.
Routine UI_Equipment_ItemInfo::ScaleUpDown(Ref<SceneObject> t, float targetScale, float upTime, float waitTime,
                                           float downTime) {
    const float start = std::min(1.0f, t->LocalScale().X);
    float scale = start;
    while (scale < targetScale) {
        // The clamp ends the loop exactly on the target. From 1 to 1.2 in 0.15 s at 60 frames a
        // second is about 0.022 a frame, so nine frames.
        scale = std::min(targetScale, scale + (targetScale - start) / upTime * Time::Delta);
        t->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    co_await Seconds(waitTime);
    while (scale > start) {
        scale = std::max(start, scale - (targetScale - start) / downTime * Time::Delta);
        t->SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    t->SetLocalScale({start, start, 1});
}

// The scale is set at once; the time is kept for callers that pass one.
Routine UI_Equipment_ItemInfo::ScaleDown(Ref<SceneObject> t, float targetScale, float /*downTime*/) {
    t->SetLocalScale({targetScale, targetScale, 1});
    co_return;
}

void UI_Equipment_ItemInfo::PlayTextAni(const Ref<SceneObject>& t) {
    if (t) StartRoutine(ScaleUpDown(t, 1.2f, 0.15f, 0.12f, 0.08f));
}

// The routine that hides the effect is picked by isIcon and not by the object passed in, so the
// flag has to match the effect. Clear before Play makes a burst that is still running start over.
void UI_Equipment_ItemInfo::PlayEffect(const Ref<ParticleSystem>& effect, bool isIcon) {
    if (!effect) return;
    effect->Object().SetActive(true);
    if (isIcon) effect->Object().SetAsLastSibling();
    effect->Clear();
    effect->Play();
    StartRoutine(isIcon ? IconEffectOff() : OptionEffectOff());
}

// Each play adds one to the count and only the last wait to run out hides the effect. Played at 0
// s and 0.5 s, the first wait ends at 1.5 s, takes the count from 2 to 1 and leaves it on; the
// second hides it at 2.0 s. The test is <= 0 because OnShow puts the count back to zero, and a
// wait still open then would take it below.
Routine UI_Equipment_ItemInfo::IconEffectOff() {
    ++IconEffectCount;
    co_await Seconds(1.5f);
    --IconEffectCount;
    if (IconEffectCount <= 0) Show(EffectEnchantIconP, false);
}

Routine UI_Equipment_ItemInfo::OptionEffectOff() {
    ++OptionEffectCount;
    co_await Seconds(1.5f);
    --OptionEffectCount;
    if (OptionEffectCount <= 0) Show(EffectEnchantMainOptionP, false);
}

// Takes one level locally, ahead of the server: gold, stones and level change here, and
// SendEnchantHold reports the number of steps when the button is let go. Nothing is spent until
// both price checks have passed.
void UI_Equipment_ItemInfo::EnchantStep() {
    const bool isTutorial = IsEnchantTutorial();
    if (isTutorial && TotalEnchantCount > 0) return;
    ClickSound();
    const Shared<EquipData> data = Items().Find(SelectedItemId);
    if (!data) return;
    const int gold = isTutorial ? 0 : EquipmentInfo::EnchantGold(data->lv, data->grade);
    ApplyResetRows(upgradeMode);
    if (!JPopupMgr::CheckGoldPopup(gold,
                                   {this,
                                    [this, data] {
                                        SetItemEnchantButtonColor(data, false);
                                        SetItemEnchantMaxButtonColor(data);
                                    }},
                                   false, BeginnerQuests::Enchant))
        return;
    const int stone = isTutorial ? 0 : EquipmentInfo::EnchantStone(data->lv, data->grade);
    if (!JPopupMgr::CheckStonePopup(stone, data->PosNum())) return;
    JUser::Instance->Gold -= gold;
    EquipmentInfo::SpendMagicStonesOfPart(data->PosNum(), stone);
    if (Equipment) Equipment->RefreshResources();
    // Both prices were taken at the old level; raising it here makes the redraw below go by the
    // new one.
    data->lv += 1;
    if (SelectedIcon) SelectedIcon->Refresh();
    // The last flag keeps the enchant button in place during a hold, even when this level opens
    // awakening; EnchantResult lets the swap happen.
    ShowItemInfo(true, false, false, false, true, true);
    // Looks the item up by SelectedItemId when it runs, so a selection changed in the meantime
    // draws the new item.
    if (BookingMgr::Instance)
        BookingMgr::Instance->Add({this, [this] { ShowItemInfo(false, true, false, false, true, true); }},
                                  StepFollowUp);
    ++TotalEnchantCount;
}

// A hold of seven steps becomes one request with a count of 7. The count then returns to zero so
// that the next hold does not send these levels again.
void UI_Equipment_ItemInfo::SendEnchantHold() {
    if (TotalEnchantCount <= 0) return;
    IsEnchantMax = false;
    JNet::ItemEnchant(SelectedItemId, TotalEnchantCount, IsEnchantTutorial() ? 1 : 0,
                      {this, [this](const Value& reply) { EnchantResult(reply); }}, {});
    TotalEnchantCount = 0;
}

// Unlike EnchantStep this spends nothing before the reply. The count is the one
// SetItemEnchantMaxButtonColor last worked out, and IsEnchantMax tells EnchantResult that the gain
// has yet to be shown.
void UI_Equipment_ItemInfo::EnchantMax() {
    if (EnchantMaxCount <= 0) return;
    ClickSound();
    IsEnchantMax = true;
    JNet::ItemEnchant(SelectedItemId, EnchantMaxCount, IsEnchantTutorial() ? 1 : 0,
                      {this, [this](const Value& reply) { EnchantResult(reply); }}, {});
}

void UI_Equipment_ItemInfo::EnchantResult(const Value& reply) {
    // The stores take the reply before any widget is redrawn from them, and they take it even when
    // no equipment screen hosts the panel.
    JUser::Instance->ApplyData(reply["user"]);
    if (JEventData::Instance) JEventData::Instance->ApplyData(reply["events"]);
    if (LumenPassData::Instance) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    Items().ApplyData(reply["equipments"], true);
    if (!Equipment) return;
    JStat::EquipAll(Items().FindEquippedIdAll(Equipment->CurHid), false);
    if (SelectedIcon && !SelectedIcon->SkipSubImages) {
        JStat::EquipTemp(SelectedIcon->_id);
        Equipment->RefreshStat(true);
    } else {
        Equipment->RefreshStat(false);
    }
    if (TransformItemInfoImage->ChildCount() > 0)
        if (const Ref<UI_IconEquipment> icon =
                TransformItemInfoImage->Children().front()->GetComponent<UI_IconEquipment>()) {
            icon->_id = SelectedItemId;
            StartRoutine(ScaleDown(icon->Object(), 1, 0.08f));
            StartRoutine(ScaleDown(TextItemNameInfo->Object(), 1, 0.08f));
            StartRoutine(ScaleDown(TextMainOption->Object(), 1, 0.08f));
        }
    const Shared<EquipData> item = Items().Find(SelectedItemId);
    if (SelectedIcon) SelectedIcon->Refresh();
    Equipment->RefreshResources();
    Equipment->RefreshEquippedIconSlot(std::nullopt, std::nullopt);
    // After a maximum enchant the panel still shows the old level, so base info and main option
    // are drawn and pulsed now. After a hold the steps have done that, and only the button is
    // brought up to date.
    if (IsEnchantMax) {
        ShowItemInfo(true, false, false, false, true, false);
        if (BookingMgr::Instance)
            BookingMgr::Instance->Add({this, [this] { ShowItemInfo(false, true, false, false, true, false); }},
                                      StepFollowUp);
    } else if (item) {
        SetItemEnchantButtonColor(item, false);
    }
    ApplyResetRows(upgradeMode);
    Lobby_EventViewHandler::RefreshInLobby();
    // One event per reply, not per level: a hold of ten levels on a grade 4 item logs once. Grades
    // other than 3 to 5 log nothing.
    if (item) {
        if (item->grade == 5)
            OrvikLogger::Event("j9rkqd", "EventLgearLvup", true);
        else if (item->grade == 4)
            OrvikLogger::Event("m4pxze", "EventHgearLvup", true);
        else if (item->grade == 3)
            OrvikLogger::Event("g7pzcu", "EventMgearLvup", true);
    }
    if (Equipment->CurNewbieQid == BeginnerQuests::Enchant && HelpMgr::Instance && ButtonEquip)
        HelpMgr::Instance->SetTutorialFinger(ButtonEquip->Object(), 0.8f);
}
