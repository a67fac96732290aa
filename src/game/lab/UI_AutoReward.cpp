/*
 * Shows the waiting research income, sends the takes to the server and presents what each reply
 * brought. Refresh measures the time since the last takes into DeltaReward and DeltaAdReward, and
 * the buttons, texts and icons are drawn from those two snapshots. OnUpdate runs the countdowns
 * and measures again when one ends. Each take lands in OnReward, which applies the reply to the
 * shared player data, shows the gains, and calls Refresh at once or, after a level-up, when that
 * popup is confirmed. The class works both as a popup and without a close button, so several of
 * its parts may be absent.
 */
#include "game/lab/UI_AutoReward.h"

#include "base/data/Value.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/backend/requests/items/RewardRequests.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lab/UI_Lab.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupLevelup.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/LabRules.h"
#include "rules/items/CurrencyKeys.h"

#include <algorithm>

// The OPTIONAL parts can be null, and each use below either tests for that or goes through
// Ui::SetText. ObjChance stands for its whole panel: where it is missing, the countdown and the
// icons of the intensive research are skipped.
COMPONENT(UI_AutoReward, Component, IsPopup, OPTIONAL(TextTransTitle), OPTIONAL(TextTransNoReward),
          OPTIONAL(TextTransReward), TextTransTimer, TextGoldUnit, TextExpUnit, TextTransTake,
          OPTIONAL(TextTransChance), TextTransTakeDouble, OPTIONAL(TextTransSmeltryDesc),
          OPTIONAL(TextTransChanceTitle), OPTIONAL(TextTransChanceDesc), OPTIONAL(TextTransChanceAd),
          OPTIONAL(TextChanceDia), OPTIONAL(TextTransChanceRemain), TextChanceRemain, OPTIONAL(ButtonClose), ButtonTake,
          ButtonChance, ButtonTakeDouble, OPTIONAL(ButtonChanceAd), ButtonChanceDia, OPTIONAL(ButtonChanceClose),
          ResIcon, Contents, ContentsChance, OPTIONAL(ObjChance), ObjChanceButtons, ObjChanceTexts, ObjChanceEnable,
          ObjChanceAdIcon, ObjDoubleAdIcon, OPTIONAL(BackImageObj), OPTIONAL(MainTitleObj), OPTIONAL(BackImage))

namespace {

// Both are in milliseconds, like the server times that they divide.
constexpr int64_t Minute = 60'000, Hour = 60 * Minute;

using Ui::SetText;

int64_t Now() {
    return JServerTime::Instance->Now();
}

bool IsPremium() {
    JPurchase::Instance->Init();
    return JPurchase::Instance->IsSubscribingPremium;
}

} // namespace

// The rate is the level of the pet placed on this line plus what `unit` gives for the line's own
// level. An id of "0", or a pet that is not found, adds nothing, and a line with no stored level
// counts as level 0. With a pet of level 5 and a unit of 20, the rate is 25.
int UI_AutoReward::GetAdderRewardCount(const std::string& rewardId, int (*unit)(int)) {
    const JUser& user = *JUser::Instance;
    int pet = 0;
    if (const std::string* id = user.SmeltryEquipPets.TryGet(rewardId); id && *id != "0")
        if (const Shared<Pet> owned = PetData::Instance->Get(std::atoi(id->c_str()))) pet = owned->lv;
    const int* stored = user.SmeltryLvDic.TryGet(rewardId);
    return pet + unit(stored ? *stored : 0);
}

// `time` must be in the unit of the rate: minutes for "1001", whole hours for the other lines.
int UI_AutoReward::GetAdderReward(const std::string& rewardId, int time, int (*unit)(int)) {
    return time * GetAdderRewardCount(rewardId, unit);
}

void UI_AutoReward::OnCreate() {
    // Only the popup of the rewards takes the back key, and Enter as its Collect, unless the intensive research
    // stands over it.
    if (IsPopup)
        UI_BackKey::Attach(*this, "ui_auto_reward",
                           {this, [this] { ButtonClose ? ButtonClose->OnClick() : PressClose(); }})
            ->SetConfirm("Confirm", {this, [this] {
                                         if (!ObjChance || !ObjChance->IsActive()) ButtonTake->Press();
                                     }});
    if (ObjChance) ObjChance->SetActive(false);
    SetText(TextTransTitle, OrvikTrans::Str("도란의 연구실"));
    SetText(TextTransReward, OrvikTrans::Str("연구 성과"));
    SetText(TextTransChance, OrvikTrans::Str("집중 연구"));
    SetText(TextTransChanceTitle, OrvikTrans::Str("집중 연구"));
    SetText(TextTransChanceDesc, OrvikTrans::Str("도란의 마법 지식을 활용하여 <color=aqua>600분</color>에 해당하는 "
                                                 "연구 수입을 <color=aqua>즉시</color> 획득합니다."));
    SetText(TextTransChanceAd, OrvikTrans::Str("무료"));
    SetText(TextTransChanceRemain, OrvikTrans::Str("도란의 회복까지 남은 시간 :"));
    SetText(TextChanceDia, "50");
    SetText(TextTransSmeltryDesc, OrvikTrans::Str("연금술 레벨을 높이면 연구 성과가 증가합니다!"));
    // The button states read the snapshots, so these must be measured first. Left at 0, they would
    // show both takes as still cooling down.
    RefreshDeltaTimes();
    RefreshButtonState(true, true);
    if (ButtonClose) ButtonClose->OnClick.Add({this, [this] { PressClose(); }});
    ButtonTake->OnClick.Add({this, [this] {
                                 Ui::ClickSound();
                                 TakeReward();
                             }});
    ButtonTakeDouble->OnClick.Add({this, [this] {
                                       Ui::ClickSound();
                                       // Premium subscribers skip the ad and send passAd as 1. For
                                       // others the request waits for the callback of the ad,
                                       // which supplies the value.
                                       if (IsPremium()) return TakeAdRewardDouble(1, 1);
                                       // Set before Show, so that the result of this ad reaches
                                       // the doubled take and not a callback left from another
                                       // button.
                                       JAdMob::Instance->SetCallback(
                                           {this, [this](int passAd) { TakeAdRewardDouble(1, passAd); }});
                                       JAdMob::Instance->Show(true);
                                   }});
    ButtonChance->OnClick.Add({this, [this] {
                                   Ui::ClickSound();
                                   // UpdateRemainTime skips this panel while it is hidden, so its
                                   // snapshot may be old by the time it opens.
                                   RefreshDeltaTimes();
                                   RefreshButtonState(false, true);
                                   if (ObjChance) ObjChance->SetActive(true);
                               }});
    if (ButtonChanceAd)
        ButtonChanceAd->OnClick.Add({this, [this] {
                                         if (IsPremium()) return TakeAdReward(1, 1);
                                         JAdMob::Instance->SetCallback(
                                             {this, [this](int passAd) { TakeAdReward(1, passAd); }});
                                         JAdMob::Instance->Show(true);
                                     }});
    if (ButtonChanceClose)
        ButtonChanceClose->OnClick.Add({this, [this] {
                                            if (ObjChance) ObjChance->SetActive(false);
                                        }});
    Refresh();
}

void UI_AutoReward::OnShow() {
    Object().SetAsLastSibling();
    // OnCreate ends with a Refresh of its own, so this one serves the later shows.
    if (HasStarted()) Refresh();
}

void UI_AutoReward::PressClose() {
    Ui::ClickSound();
    if (UI_LobbyMain::Instance && UI_LobbyMain::Instance->ObjNewMail)
        UI_LobbyMain::Instance->ObjNewMail->SetActive(JMailData::Instance->HasNewMail());
    // A form without a close button stays visible here, even when the back key brought the call.
    if (ButtonClose) {
        Object().SetActive(false);
    }
}

// Hiding the button does not clear ButtonClose, so code that tests the reference still treats the
// window as one that can be closed.
void UI_AutoReward::SetLabVersion(bool isLabMode) {
    if (BackImageObj) BackImageObj->SetActive(!isLabMode);
    if (MainTitleObj) MainTitleObj->SetActive(!isLabMode);
    if (ButtonClose) ButtonClose->Object().SetActive(!isLabMode);
}

// Both are ages at this moment and stand still until the next call, so call this before drawing
// anything from them.
void UI_AutoReward::RefreshDeltaTimes() {
    DeltaReward = Now() - JUser::Instance->AutoRewardedAt;
    DeltaAdReward = Now() - JUser::Instance->AutoRewardedAdAt;
}

void UI_AutoReward::Refresh() {
    RefreshDeltaTimes();
    RefreshButtonState(true, true);
    // InitIcons reads Idx for the intensive research, so it has to be set before that call.
    Idx = LabRules::ChanceBracket(JUser::Instance->Level);
    InitTexts();
    InitIcons();
}

void UI_AutoReward::RefreshButtonState(bool updateTakeButton, bool updateChanceButton) {
    if (updateTakeButton) {
        const bool ready = DeltaReward >= LabRules::AutoRewardCooltime;
        // Only the ready labels are written here. During the cooldown the same two texts hold the
        // countdown, which UpdateRemainTime rewrites on each update.
        if (ready) {
            TextTransTake->SetText(OrvikTrans::Str("획득"));
            TextTransTakeDouble->SetText(OrvikTrans::Str("보상 2배"));
        }
        ButtonTake->Interactable = ready;
        ButtonTakeDouble->Interactable = ready;
        ObjDoubleAdIcon->SetActive(!IsPremium());
    }
    if (updateChanceButton && ObjChance) {
        // Either the countdown or the buttons of the panel are shown, never both.
        const bool resting = DeltaAdReward < LabRules::AutoAdRewardCooltime;
        ObjChanceTexts->SetActive(resting);
        ObjChanceButtons->SetActive(!resting);
        ObjChanceEnable->SetActive(!resting);
        if (!resting) ObjChanceAdIcon->SetActive(!IsPremium());
    }
}

void UI_AutoReward::InitTexts() {
    const int64_t wholeHours = DeltaReward / Hour;
    // The value is capped while still 64 bits wide, so that a very long absence cannot overflow
    // the int. At the cap the minutes are held at 0: 50 hours 20 minutes read as 48 and 0, while 5
    // hours 20 minutes read as 5 and 20.
    const int hours = int(std::min<int64_t>(wholeHours, LabRules::MaxAutoRewardHours));
    const int minutes = hours < LabRules::MaxAutoRewardHours ? int((DeltaReward / Minute) % 60) : 0;
    TextTransTimer->SetText(OrvikTrans::Str("{0} : {1} {2}", OrvikTrans::Str("연구 시간"),
                                            OrvikTrans::Str("{0}시간", hours), OrvikTrans::Str("{0}분", minutes)));
    TextGoldUnit->SetText(OrvikTrans::Str("{0} / 분", GetAdderRewardCount("1001", LabRules::GoldUnit)));
    TextExpUnit->SetText(OrvikTrans::Str("{0} / 시간", GetAdderRewardCount("1002", LabRules::ExpUnit)));
}

// Adds no icon for an amount of zero or less and returns false, which is how InitIcons learns that
// nothing has been earned. `kind` marks what the icon stands for and must run before the icon's
// Refresh.
bool UI_AutoReward::AddIcon(const Ref<SceneObject>& parent, int amount, void (*kind)(UI_IconItem&)) {
    if (amount <= 0) return false;
    const Ref<UI_IconItem> icon = Instantiate(ResIcon, parent);
    kind(*icon);
    icon->Value_1 = amount;
    icon->Refresh();
    return true;
}

void UI_AutoReward::InitIcons() {
    // If the clock is behind the time of the last take, the negative span counts as 0.
    const int64_t span = std::max<int64_t>(DeltaReward, 0);
    // Gold counts whole minutes and the other lines whole hours: after 90 minutes, gold is shown
    // for 90 minutes and the rest for 1 hour. Both caps stand for the same length of time.
    const int minutes = int(std::min<int64_t>(LabRules::MaxAutoRewardHours * 60, span / Minute));
    const int hours = int(std::min<int64_t>(LabRules::MaxAutoRewardHours, span / Hour));
    // The icons are built anew at each Refresh and would pile up without this.
    DestroyChildren(Contents);
    bool any = AddIcon(Contents, GetAdderReward("1001", minutes, LabRules::GoldUnit), [](UI_IconItem& icon) {
        icon.IsGold = true;
        icon.ApplyGoldHotTime = false;
    });
    // `|=` makes the call whatever `any` holds already; with a short-circuiting `||`, the icons
    // after the first one earned would be left out.
    any |= AddIcon(Contents, GetAdderReward("1002", hours, LabRules::ExpUnit),
                   [](UI_IconItem& icon) { icon.IsExp = true; });
    any |= AddIcon(Contents, GetAdderReward("1003", hours, LabRules::StoneUnit), [](UI_IconItem& icon) {
        icon.IsStone = true;
        icon.StoneIdx = UI_IconItem::RandomStone;
    });
    any |= AddIcon(Contents, GetAdderReward("1004", hours, LabRules::SstoneUnit),
                   [](UI_IconItem& icon) { icon.IsSkillStone = true; });
    // Right after a collection the results are empty, and say when they come.
    if (TextTransNoReward) {
        TextTransNoReward->SetText(OrvikTrans::Str("아직 연구 성과가 없습니다. 시간이 지나면 쌓입니다."));
        TextTransNoReward->Object().SetActive(!any);
    }
    if (!ObjChance) return;
    DestroyChildren(ContentsChance);
    AddIcon(ContentsChance, 2 * LabRules::GoldChance(Idx), [](UI_IconItem& icon) {
        icon.IsGold = true;
        icon.ApplyGoldHotTime = false;
    });
    AddIcon(ContentsChance, 2 * LabRules::ExpChance(Idx), [](UI_IconItem& icon) { icon.IsExp = true; });
    const int stones = 2 * LabRules::StoneChance(Idx);
    int shares[LabRules::StoneKinds];
    // Each kind gets an equal share, and the remainder goes out one by one from AutoRewardStoneIdx
    // on, wrapping round. With five kinds, 12 stones and an index of 4, each kind gets 2 and the
    // two left over go to kinds 4 and 0. The index must not be negative, since % would keep its
    // sign.
    std::fill(std::begin(shares), std::end(shares), stones / LabRules::StoneKinds);
    for (int i = 0, kind = JUser::Instance->AutoRewardStoneIdx; i < stones % LabRules::StoneKinds; ++i, ++kind)
        ++shares[kind % LabRules::StoneKinds];
    for (int kind = 0; kind < LabRules::StoneKinds; ++kind) {
        if (shares[kind] <= 0) continue;
        const Ref<UI_IconItem> icon = Instantiate(ResIcon, ContentsChance);
        icon->IsStone = true;
        icon->StoneIdx = kind;
        icon->Value_1 = shares[kind];
        icon->Refresh();
    }
}

void UI_AutoReward::UpdateRemainTime() {
    // DeltaReward stays below the cooldown while `left` follows the real clock. Once `left` is
    // negative, one new measurement lifts the snapshot past the limit, the buttons come on, and
    // this branch rests until a later measurement falls below it again. The icons keep the amounts
    // of the last Refresh.
    if (DeltaReward < LabRules::AutoRewardCooltime) {
        const int64_t left = JUser::Instance->AutoRewardedAt + LabRules::AutoRewardCooltime - Now();
        if (left < 0) {
            RefreshDeltaTimes();
            RefreshButtonState(true, false);
        } else {
            TextTransTake->SetText(JServerTime::GetTimeHoursMinutesSeconds(left));
            TextTransTakeDouble->SetText(JServerTime::GetTimeHoursMinutesSeconds(left));
        }
    }
    if (ObjChance && ObjChance->IsActive() && DeltaAdReward < LabRules::AutoAdRewardCooltime) {
        const int64_t left = JUser::Instance->AutoRewardedAdAt + LabRules::AutoAdRewardCooltime - Now();
        if (left < 0) {
            RefreshDeltaTimes();
            RefreshButtonState(false, true);
        } else {
            TextChanceRemain->SetText(JServerTime::GetTimeHoursMinutesSeconds(left));
        }
    }
}

void UI_AutoReward::TakeReward() {
    Common::JNet::AutoRewardNew({this, [this](const Value& reply) { OnReward(reply, false, true); }}, {});
}

void UI_AutoReward::TakeAdRewardDouble(int isDouble, int passAd) {
    Common::JNet::AutoAdRewardDoubleNew(isDouble, passAd,
                                        {this, [this](const Value& reply) { OnReward(reply, true, true); }}, {});
}

void UI_AutoReward::TakeAdReward(int isFree, int passAd) {
    Common::JNet::AutoAdReward(isFree, passAd, {this, [this](const Value& reply) { OnReward(reply, true, false); }},
                               {});
}

void UI_AutoReward::OnReward(const Value& reply, bool full, bool refreshHost) {
    JUser& user = *JUser::Instance;
    // These are read before ApplyData overwrites the player, because the panel shows differences:
    // gold going from 1000 to 1600 appears as 600.
    const int gold = user.Gold, cash = user.Cash(), soul = user.SkillStone, level = user.Level, stamina = user.Stamina;
    const int stones[] = {user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon, user.MagicStone_Wing,
                          user.MagicStone_Ring};
    user.ApplyData(reply["user"]);
    JEventData::Instance->ApplyData(reply["events"]);
    if (full) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    for (BuyType type : {BuyType::Diamond, BuyType::Gold, BuyType::Energy, BuyType::Exp})
        UI_TopBar::UpdateWithAniForced(type);

    const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeSimpleRewardPopup(OrvikTrans::Str("연구 결과"));
    const int levels = user.Level - level;
    // Fifty for each level gained is taken off, so that only the remainder shows as a research
    // result. From level 10 to 12, with cash going from 200 to 330, the panel gets 130 - 100 = 30.
    panel->AddResult_RewardItem("cash", user.Cash() - cash - 50 * levels);
    panel->AddResult_RewardItem("gold", user.Gold - gold);
    panel->AddResult_RewardItem("ss", user.SkillStone - soul);
    // The order must match that of `stones`, because the loop pairs the two by position. Position
    // 0 is kind 1 for ShownMagicStone.
    const int after[] = {user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon, user.MagicStone_Wing,
                         user.MagicStone_Ring};
    for (int kind = 0; kind < 5; ++kind)
        panel->AddResult_RewardItem(CurrencyKeys::ShownMagicStone(kind + 1), after[kind] - stones[kind]);
    // The experience comes from the reply itself and not from a difference; a missing value counts
    // as 0.
    panel->AddResult_RewardItem("exp", reply["user"]["adexp"].Or(0).AsInt());
    panel->PlayRewardPanel();

    // refreshHost is false only for the intensive research, which therefore runs the close action,
    // if there is a close button, once its result is confirmed. The other two takes do so only in
    // a popup.
    const bool closes = !refreshHost || IsPopup;
    const bool levelledUp = levels > 0;
    // The old stamina and level are captured by value, because JUser already holds the new ones
    // and these locals are gone when OK is pressed. The level-up popup opens only after the result
    // is confirmed, and the redraw waits for that popup's own OK.
    panel->AddListenerOkButton({this, [this, closes, levelledUp, full, stamina, level] {
                                    if (closes && ButtonClose) ButtonClose->OnClick();
                                    if (!levelledUp) return;
                                    const Ref<UI_PopupLevelup> popup =
                                        JPopupMgr::Instance->MakeLevelUpPopup(stamina, level, JUser::Instance->Level);
                                    if (popup)
                                        popup->AddListenerOkButton({this, [this, full] {
                                                                        Refresh();
                                                                        if (full && ObjChance)
                                                                            ObjChance->SetActive(false);
                                                                    }});
                                }});
    // With no level-up to announce, the window is redrawn at once, while the result panel is still
    // open.
    if (!levelledUp) {
        Refresh();
        if (full && ObjChance) ObjChance->SetActive(false);
    }
    if (refreshHost) {
        // Either screen may be absent when the reply arrives, so each is tested by itself.
        if (UI_Lab::Instance) UI_Lab::Instance->RefreshCheckMark();
        if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetStartButtonText();
    }
}
