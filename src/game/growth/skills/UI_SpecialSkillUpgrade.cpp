/*
 * Shows the special skills as cards and opens a panel where the picked one is levelled up, given a
 * trait or reset. A card click fills the panel and stores the skill in SelectedSid, and a trait
 * toggle stores its choice in SelectedIdx; the level-up request sends both. A successful reply is
 * applied to the player's data first, then the cards are rebuilt from it and, after a level-up, an
 * animation runs with the back key and touch locked. Levels passed around as lv are the shown
 * ones, one above the level that the skill data stores.
 */
#include "game/growth/skills/UI_SpecialSkillUpgrade.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GrowthRequests.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/skills/UI_TotalSkills.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/Quests.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/events/BeginnerQuests.h"

COMPONENT(UI_SpecialSkillUpgrade, Component, ResIcon, Contents, ObjSkillInfo, GroupSkillInfo, InfoIcon,
          OPTIONAL(InfoIconNext), ObjArrow, ObjIcon_2, ObjDummyArrow, TextMessage, TextObjIcon_2Title, ObjButtonLevelup,
          ObjButtonInit, ObjButtonDia, ButtonCloseInfoImageObj, ButtonLevelup, ButtonInit, ButtonCloseInfo,
          TextNeedGold, TextNeedStone, TextNeedInitCash, TextHasSkillStone, ObjCustomSkillInfo, ImageCustomIcons,
          TextCustomTitle, TextCustomDesc, TextLockDesc, ButtonCustom, OPTIONAL(FocusMarks), LockImage, LockDescObj,
          SelectMark, ToggleList, TitleImage, TitleSprites, LevelUpGraphic, LevelUpParticleMain, LevelUpParticles,
          TextTransLevelup, TextTransSkillStone, TextTransInit, TextTransCustomSkillSelect, TextTransDesc)

namespace {

constexpr float FingerScale = 0.8f, FadeTime = 0.25f, EffectVolume = 0.6f;
// The shown levels from which a level-up takes a trait, and those that follow them.
constexpr int FirstTraitLv = 3, SecondTraitLv = 6;
const Color Red{1, 0, 0};
const Color White{1, 1, 1};

JSkillData& Skills() {
    return *JSkillData::Instance;
}

JUser& User() {
    return *JUser::Instance;
}

// This is the player level that unlocks the skill, compared with User().Level and not with the
// skill's own level.
int OpenLevel(const std::string& sid) {
    return Tables::GetAsInt("skill", sid, "open_lv");
}

std::string Grouped(int64_t number) {
    return ToText(number, "N0");
}

// The flag says whether the pair can be clicked, so passing false is what locks it.
void SetLocked(const Ref<Toggle>& toggle, const Ref<Button>& button, bool clickable) {
    toggle->Interactable = clickable;
    button->Interactable = clickable;
}

} // namespace

// The back key closes the skill's panel from the tap that opens it until its close begins, not while it fades out.
void UI_SpecialSkillUpgrade::OnCreate() {
    Singleton::OnCreate();
    infoBackKey =
        UI_BackKey::Attach(*ObjSkillInfo, "ui_specialskillinfo", {this, [this] { ButtonCloseInfo->OnClick(); }});
    infoBackKey->SetEnabled(false);
}

void UI_SpecialSkillUpgrade::OnStart() {
    LevelUpGraphic->Object().SetActive(false);
    if (UI_TotalSkills::Instance) UI_TotalSkills::Instance->TouchLockObj->SetActive(false);
    InitSkills();
    InitButtonCallback();
    InitTransText();
}

void UI_SpecialSkillUpgrade::OnShow() {
    // Stones can change while another page is open, so the count is read again on each show, and
    // the panel starts closed.
    RefreshHasStone();
    ObjSkillInfo->SetActive(false);
}

// A page left while its level-up plays ends the play at once, or the back key and the touch would stay locked; the
// open panel's back-key layer goes with the page.
void UI_SpecialSkillUpgrade::OnHide() {
    if (LevelUpGraphic && LevelUpGraphic->Object().IsActiveSelf()) EndLevelUpAnimation();
    if (ObjSkillInfo && ObjSkillInfo->IsActiveSelf()) HideInfo();
}

void UI_SpecialSkillUpgrade::OnUpdate() {
    State.Update();
}

// Creates the cards once and afterwards only refreshes them, so it can run after every reply. It
// must run again whenever levels change, because each click handler keeps the level it was wired
// with.
void UI_SpecialSkillUpgrade::InitSkills() {
    SelectedIcon = nullptr;
    SkillIcons.clear();
    IsDoneCardSelect = false;
    const bool firstBuild = Contents->ChildCount() == 0;
    if (firstBuild) {
        for (const TableRow& row : Tables::Get("skill")) {
            if (row["type"] != "special") continue;
            Instantiate(ResIcon, Contents);
        }
    }
    int index = 0;
    // The ids are gathered with the same filter and in the same order as the cards were created,
    // which pairs the first card with the first id on the first build. Later passes take the id
    // from the card itself.
    std::vector<std::string> sids;
    for (const TableRow& row : Tables::Get("skill"))
        if (row["type"] == "special") sids.push_back(row.Key());
    for (const Ref<SceneObject>& child : Contents->Children()) {
        const Ref<UI_SkillIcon> card = child->GetComponent<UI_SkillIcon>();
        if (!card) continue;
        const std::string sid = firstBuild ? At(sids, index++) : card->Sid;
        // The stored level starts one below the shown one: a stored 0 reads as level 1.
        const int lv = Skills().GetLevel(sid) + 1;
        card->Init(sid, lv, false, false, false);
        card->TextSkill->Object().SetActive(false);
        card->SetLock(User().Level < OpenLevel(sid));
        // Without clearing first, each refresh would leave the old handler in place, and one tap
        // would open the panel several times, also with outdated levels.
        card->ButtonSkill->OnClick.RemoveAll();
        // Only handlers wired on the first build pass true for firstBuild, so the tutorial finger
        // moves to the level-up button only from those.
        card->ButtonSkill->OnClick.Add({this, [this, sid, lv, firstBuild] { OnCardClicked(sid, lv, firstBuild); }});
    }
}

void UI_SpecialSkillUpgrade::OnCardClicked(const std::string& sid, int lv, bool pointAtLevelup) {
    infoBackKey->SetEnabled(true);
    // The finger that is showing goes before a new one is set on the level-up button; the other
    // order would remove the new one.
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
    if (pointAtLevelup && HelpMgr::Instance && Quests::GetCurrentNewbieQid(false) == BeginnerQuests::SpecialSkill)
        HelpMgr::Instance->SetTutorialFinger(Ref<SceneObject>(&ButtonLevelup->Object()), FingerScale);
    Ui::ClickSound();
    ShowSkillInfo(true, sid, lv);
}

// Adds listeners without clearing old ones, so it belongs in the one-time start; a second call
// would send each request twice.
void UI_SpecialSkillUpgrade::InitButtonCallback() {
    ButtonCloseInfo->OnClick.Add({this, [this] { CloseInfo(); }});
    ButtonInit->OnClick.Add({this, [this] { Reset(); }});
    ButtonLevelup->OnClick.Add({this, [this] { LevelUp(); }});
    for (int i = 0; i < Count(ToggleList); ++i)
        ToggleList[i]->OnValueChanged.Add({this, [this, i](bool) { OnToggleChanged(i); }});
}

void UI_SpecialSkillUpgrade::InitTransText() {
    TextTransLevelup->SetText(OrvikTrans::Str("레벨업"));
    TextTransSkillStone->SetText(OrvikTrans::Str("영혼석 보유량"));
    TextTransInit->SetText(OrvikTrans::Str("초기화"));
    TextTransCustomSkillSelect->SetText(OrvikTrans::Str("특성을 선택해주세요."));
    TextTransDesc->SetText(
        OrvikTrans::Str("<color=#FFC000>특수스킬</color>을 선택 후 <color=#FFC000>영혼석</color>과 "
                        "<color=#FFC000>골드</color>를 소모하여 "
                        "해당 <color=#FFC000>특수스킬</color>을 <color=#FFC000>레벨업</color> 할 수 있습니다"));
    TextObjIcon_2Title->SetText(OrvikTrans::Str("특성"));
}

void UI_SpecialSkillUpgrade::Clear() {
    SelectedIdx = 0;
    SelectedSid.clear();
}

void UI_SpecialSkillUpgrade::RefreshHasStone() {
    TextHasSkillStone->SetText(Grouped(User().SkillStone));
}

void UI_SpecialSkillUpgrade::RefreshLevelupButton(const std::string& sid) {
    const int stones = Skills().GetLevelupSpecialPriceStone(sid);
    // The price reads in full also during the beginner quest, whose click only skips the gold check.
    const int gold = Skills().GetLevelupSpecialPrice(sid);
    TextNeedGold->SetText(Grouped(gold));
    TextNeedGold->Color = User().Gold < gold ? Red : White;
    // The button greys out when the stones are short; a price that can't be paid stays red inside it.
    TextNeedGold->KeepsColor = User().Gold < gold;
    TextNeedStone->SetText(Grouped(stones));
    TextNeedStone->Color = User().SkillStone < stones ? Red : White;
    TextNeedStone->KeepsColor = User().SkillStone < stones;
    // A short purse is answered on the click, with the offer to buy gold.
    ButtonLevelup->Interactable = User().SkillStone >= stones;
}

// The skill id is not used, since the reset price and the count of free resets are shared by all
// special skills. With 2 free resets left the label shows that count and the diamond is hidden; at
// 0 it shows the price, in red if the cash is short.
void UI_SpecialSkillUpgrade::RefreshInitButton(const std::string&) {
    if (Skills().RemainFreeInitCount < 1) {
        const int price = Skills().GetSpecialInitPrice();
        TextNeedInitCash->SetText(Grouped(price));
        TextNeedInitCash->Color = User().Cash() < price ? Red : White;
        ObjButtonDia->SetActive(true);
    } else {
        TextNeedInitCash->SetText(OrvikTrans::Str("무료 {0}회", Skills().RemainFreeInitCount));
        TextNeedInitCash->Color = White;
        ObjButtonDia->SetActive(false);
    }
}

void UI_SpecialSkillUpgrade::ShowSkillInfo(bool bShow, const std::string& sid, int lv) {
    // Closing skips the fill, so the panel keeps its last content while it fades out and the
    // caller may pass an empty id.
    if (bShow) SetSkillInfo(sid, lv);
    // A fade still running is stopped first, or a quick open after a close would have two routines
    // changing the same group.
    if (fading) fading.Stop();
    fading = StartRoutine(AppearCanvasGroup(FadeTime, !bShow));
    UI_TopBar::SetSoulStoneObj(false, bShow);
}

// Fills the panel for one skill. The selection must be stored first, because the trait titles and
// the later requests read SelectedSid, and the trait choice falls back to 0, meaning none.
void UI_SpecialSkillUpgrade::SetSkillInfo(const std::string& sid, int lv) {
    SelectedSid = sid;
    SelectedIdx = 0;
    ObjSkillInfo->SetActive(true);
    InfoIcon->Init(sid, lv, false, false, false);
    // The reset button is settled before the early returns below, so a skill stopped by a level
    // cap can still be reset.
    const bool canReset = Skills().EnableToInitSpecialSkill(sid);
    ObjButtonInit->SetActive(canReset);
    if (canReset) RefreshInitButton(sid);

    if (User().Level < OpenLevel(sid)) return ShowMessage(OrvikTrans::Str("Lv.{0} 달성 시 오픈", OpenLevel(sid)));
    // The cap is the highest shown level allowed at present, while the limit is the final one.
    // With a cap of 5 and a higher limit, a stored 4 shows as 5, fails the first test and gets the
    // message, which asks for the chapter that opens level 6. At the limit itself the normal panel
    // is shown.
    const int stored = Skills().GetLevel(sid), cap = Skills().MaxLevelSpecialSkill();
    if (!(stored + 1 < cap || stored + 1 >= JSkillData::LimitLevelSpecialSkill))
        return ShowMessage(OrvikTrans::Str("{0}챕터 클리어 후 추가 육성 가능",
                                           Skills().GetNeedClearedChapterToLevelupSpecialSKill(stored + 2)));
    ObjArrow->SetActive(false);
    ObjIcon_2->SetActive(true);
    RefreshLevelupButton(sid);
    // At shown level 3 or 6 the level-up button stays hidden behind the request to choose a trait,
    // until OnToggleChanged brings it back.
    const bool asksTrait = lv == FirstTraitLv || lv == SecondTraitLv;
    ObjButtonLevelup->SetActive(!asksTrait && lv != cap);
    TextTransCustomSkillSelect->Object().SetActive(asksTrait);
    TextMessage->Object().SetActive(false);
    ObjDummyArrow->SetActive(canReset);
    if (InfoIconNext) InfoIconNext->Object().SetActive(false);
    SetCustomSkill(true, sid, lv);
}

// Replaces the level-up part of the panel with one line of text. The parts hidden here are set
// again by the full path of SetSkillInfo, so a new part that is hidden here needs its counterpart
// there.
void UI_SpecialSkillUpgrade::ShowMessage(const std::string& text) {
    for (const Ref<SceneObject>& part : {ObjCustomSkillInfo, ObjArrow, ObjIcon_2, ObjButtonLevelup, ObjDummyArrow})
        part->SetActive(false);
    if (InfoIconNext) InfoIconNext->Object().SetActive(false);
    TextTransCustomSkillSelect->Object().SetActive(false);
    TextMessage->Object().SetActive(true);
    TextMessage->SetText(text);
}

Routine UI_SpecialSkillUpgrade::AppearCanvasGroup(float duration, bool disappear) {
    return Ui::FadeGroup(GroupSkillInfo, ObjSkillInfo, duration, disappear);
}

// Puts every slot into the same locked look with no choice made. SetSkillLockState changes only
// what differs from this, so leftovers of the skill shown before would remain without it.
void UI_SpecialSkillUpgrade::InitCustomSkillInfo() {
    for (int i = 0; i < TraitSlots; ++i) {
        ButtonCustom[i]->Interactable = true;
        LockImage[i]->SetActive(true);
        TextLockDesc[i]->Object().SetActive(true);
        SelectMark[i]->SetActive(false);
        ToggleList[i]->SetIsOn(false);
        LockDescObj[i]->SetActive(true);
        ToggleList[i]->Interactable = true;
        TitleImage[i]->SetSprite(At(TitleSprites, 0));
    }
}

void UI_SpecialSkillUpgrade::SetCustomSkill(bool show, const std::string& sid, int lv) {
    ObjCustomSkillInfo->SetActive(show);
    InitCustomSkillInfo();
    if (!show) return;
    const std::vector<int> owned = Skills().GetHasCustomList(sid);
    // Slots count from 0 but traits from 1, so slot 0 stands for trait 1 in the owned list, the
    // sprites and the texts.
    for (int i = 0; i < TraitSlots; ++i) {
        ImageCustomIcons[i]->SetSprite(GetSpecialSkillCustomSprite(sid, i + 1));
        TextCustomTitle[i]->SetText(GetSkillDescInfo(Contains(owned, i + 1), SelectedSid, i + 1));
        TextCustomDesc[i]->Object().SetActive(false);
        SetSkillLockState(lv, i, owned, sid);
    }
}

std::string UI_SpecialSkillUpgrade::GetSkillDescInfo(bool isValue, const std::string& sid, int idx) const {
    return "<color=#DAA80A>" + GetSpecialSkillCustomTitle(sid, idx) + "</color>" +
           (isValue ? " : <color=#FFFFFF>" : " : <color=#919191>") + GetSpecialSkillCustomDesc(sid, idx) + "</color>";
}

// Gives a slot one of three states: owned, open for choice, or locked. Ownership is tested first,
// so an owned trait stays marked and can't be picked again even at a level that offers a choice.
void UI_SpecialSkillUpgrade::SetSkillLockState(int lv, int i, const std::vector<int>& owned, const std::string& sid) {
    if (Contains(owned, i + 1)) {
        ButtonCustom[i]->Interactable = false;
        LockImage[i]->SetActive(false);
        TextLockDesc[i]->Object().SetActive(false);
        LockDescObj[i]->SetActive(false);
        SelectMark[i]->SetActive(true);
        ToggleList[i]->Interactable = false;
        TitleImage[i]->SetSprite(At(TitleSprites, 2));
    } else if (lv == FirstTraitLv || lv == SecondTraitLv) {
        LockDescObj[i]->SetActive(false);
        LockImage[i]->SetActive(false);
        // SetCustomSkill wrote this title in grey because the trait is not owned; a slot that can
        // be chosen is rewritten in white.
        TextCustomTitle[i]->SetText(GetSkillDescInfo(true, sid, i + 1));
    } else {
        LockImage[i]->SetActive(true);
        SetLocked(ToggleList[i], ButtonCustom[i], false);
        // The caption names the next level that offers a trait: level 2 points to 3, and level 4
        // or 5 points to 6. From level 7 on there is no further choice, so the caption is hidden
        // and the slot stays locked.
        if (lv < FirstTraitLv || lv < SecondTraitLv) {
            const int opensAt = lv < FirstTraitLv ? FirstTraitLv : SecondTraitLv;
            TextLockDesc[i]->SetText(OrvikTrans::Str("Lv.") + ToText(opensAt) + OrvikTrans::Str("오픈"));
        } else {
            TextLockDesc[i]->Object().SetActive(false);
            LockDescObj[i]->SetActive(false);
        }
    }
}

void UI_SpecialSkillUpgrade::OnToggleChanged(int i) {
    Ui::ClickSound();
    // Stored from 1 because 0 means that no trait is chosen; the server request and the particle
    // choice both use this number.
    SelectedIdx = i + 1;
    ButtonLevelup->Interactable = User().SkillStone >= Skills().GetLevelupSpecialPriceStone(SelectedSid);
    FocusTraitButton(i);
    const std::vector<int> owned = Skills().GetHasCustomList(SelectedSid);
    // Sprite 2 marks an owned trait, 1 the slot just changed and 0 the rest. With trait 1 owned
    // and slot 2 changed, the first three slots get 2, 0 and 1.
    for (int k = 0; k < Count(TitleImage); ++k)
        TitleImage[k]->SetSprite(At(TitleSprites, Contains(owned, k + 1) ? 2 : k == i ? 1 : 0));
    const int stored = Skills().GetLevel(SelectedSid);
    // The stored levels 2 and 5 are the shown levels 3 and 6. If no toggle is on there, the button
    // hides again and the request to choose returns.
    const bool waits = IsAllToggleNonCheck() && (stored == FirstTraitLv - 1 || stored == SecondTraitLv - 1);
    ObjButtonLevelup->SetActive(!waits);
    TextTransCustomSkillSelect->Object().SetActive(waits);
}

// The marks are optional in the template; with none the loop does nothing, but the focused slot is
// still remembered.
void UI_SpecialSkillUpgrade::FocusTraitButton(int i) {
    focusedTrait = i;
    for (int k = 0; k < Count(FocusMarks); ++k)
        FocusMarks[k]->SetActive(k == i);
}

bool UI_SpecialSkillUpgrade::IsAllToggleNonCheck() const {
    for (const Ref<Toggle>& toggle : ToggleList)
        if (toggle->IsOn()) return false;
    return true;
}

void UI_SpecialSkillUpgrade::LevelUp() {
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
    Ui::ClickSound();
    const int quest = Quests::GetCurrentNewbieQid(false);
    const int gold = Skills().GetLevelupSpecialPrice(SelectedSid);
    // The quest is tested first, so during the beginner quest the gold check and its popup don't
    // run at all, and the request carries 1 to tell the server. Otherwise a failed check ends the
    // click here, before anything is sent.
    if (quest != BeginnerQuests::SpecialSkill &&
        !JPopupMgr::CheckGoldPopup(gold, {this, [this] { RefreshLevelupButton(SelectedSid); }}, false,
                                   BeginnerQuests::SpecialSkill))
        return;
    Common::JNet::SkillLevelupSpecial(SelectedSid, SelectedIdx, quest == BeginnerQuests::SpecialSkill ? 1 : 0,
                                      {this, [this](const Value& reply) { ApplyLevelUp(reply); }},
                                      {this, [this] { AfterFailure(); }});
}

// Each section of the reply is optional and applied only if present. All of them go in before the
// cards and counters are refreshed, since those read the player's data. SelectedIdx is
// deliberately left alone here, as the animation still needs it to pick its effect.
void UI_SpecialSkillUpgrade::ApplyLevelUp(const Value& reply) {
    if (reply.Has("user")) User().ApplyData(reply["user"]);
    if (reply.Has("events")) JEventData::Instance->ApplyData(reply["events"]);
    if (reply.Has("lumen_data") && LumenPassData::Instance) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    if (reply.Has("skills")) Skills().ApplyData(reply["skills"]);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    UI_TopBar::UpdateWithAniForced(BuyType::SoulStone);
    InitSkills();
    RefreshHasStone();
    ShowLevelUpAnimation(SelectedSid, Skills().GetLevel(SelectedSid) + 1);
    Lobby_EventViewHandler::RefreshInLobby();
    Common::OrvikLogger::Event("uk3xwr", "EventSpSkillLvup", true);
}

// The panel closes without its close button, so the back key's layer and the soul-stone counter go with it.
void UI_SpecialSkillUpgrade::HideInfo() {
    ObjSkillInfo->SetActive(false);
    infoBackKey->SetEnabled(false);
}

// Both the level-up and the reset request end here when they fail. The panel closes, the selection
// is dropped and the cards are drawn again from the data as it stands.
void UI_SpecialSkillUpgrade::AfterFailure() {
    HideInfo();
    UI_TopBar::SetSoulStoneObj(false, false);
    InitSkills();
    Clear();
    RefreshHasStone();
}

void UI_SpecialSkillUpgrade::ShowLevelUpAnimation(const std::string& sid, int lv) {
    StartRoutine(OnLevelUpAnimation(sid, lv));
}

// The id is taken by value because the routine outlives the call that starts it, and SelectedSid
// may change or be cleared during the waits.
Routine UI_SpecialSkillUpgrade::OnLevelUpAnimation(std::string sid, int lv) {
    JSoundMgr& sound = *JSoundMgr::Instance();
    const Ref<UI_TotalSkills> hub = UI_TotalSkills::Instance;
    sound.PlayEffect(sound.SkillLevelupButton, EffectVolume);
    // The back key and touch stay locked through the waits of 1, 0.8, 1 and 0.7 seconds, 3.5 in
    // all, until EndLevelUpAnimation frees them. An early exit added between must call it too.
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = true;
    if (hub) hub->TouchLockObj->SetActive(true);
    for (const Ref<SceneObject>& part :
         {Ref<SceneObject>(&ButtonLevelup->Object()), Ref<SceneObject>(&ButtonInit->Object()), ButtonCloseInfoImageObj})
        part->SetActive(false);
    LevelUpGraphic->Object().SetActive(true);
    LevelUpGraphic->Play("start");
    co_await RealSeconds(1);

    // Here lv is the level just reached, so a trait was taken when it is 4 or 7. With SelectedIdx
    // 2 the effect at position 1 plays; a choice outside the list falls back to the main effect.
    const bool tookTrait = (lv == FirstTraitLv + 1 || lv == SecondTraitLv + 1) && SelectedIdx >= 1 &&
                           SelectedIdx <= Count(LevelUpParticles);
    const Ref<ParticleSystem> effect = tookTrait ? LevelUpParticles[SelectedIdx - 1] : LevelUpParticleMain;
    effect->Object().SetActive(true);
    effect->Play();
    sound.PlayEffect(sound.SkillLevelupEffect, EffectVolume);
    co_await RealSeconds(0.8f);

    // This must come after the effect is picked, because it sets SelectedIdx back to 0.
    SetSkillInfo(sid, lv);
    co_await RealSeconds(1);

    const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("skill", sid, "t_name"));
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(
        "ok", true, Format("[{0}] {1}!", name, OrvikTrans::Str("레벨업 성공")), true, true);
    if (popup && Quests::GetCurrentNewbieQid(true) == BeginnerQuests::SpecialSkill && HelpMgr::Instance) {
        // During the beginner quest the finger points at the popup's OK button, and pressing that
        // moves the tutorial on in the hub page.
        HelpMgr::Instance->SetTutorialFingers(0, Ref<SceneObject>(&popup->ButtonOk->Object()), FingerScale);
        popup->AddListenerOkButton({this, [] {
                                        if (HelpMgr::Instance) HelpMgr::Instance->RemoveFingers();
                                        if (UI_TotalSkills::Instance) UI_TotalSkills::Instance->SetTutorial(true);
                                    }});
    }
    co_await RealSeconds(0.7f);
    EndLevelUpAnimation();
}

// Undoes the locks and hidden buttons of the animation. It runs both at the routine's end and from
// OnHide, so it sets fixed states and does no harm when called twice.
void UI_SpecialSkillUpgrade::EndLevelUpAnimation() {
    for (const Ref<SceneObject>& part :
         {ButtonLevelup ? Ref<SceneObject>(&ButtonLevelup->Object()) : nullptr,
          ButtonInit ? Ref<SceneObject>(&ButtonInit->Object()) : nullptr, ButtonCloseInfoImageObj})
        if (part) part->SetActive(true);
    LevelUpGraphic->Object().SetActive(false);
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = false;
    if (UI_TotalSkills::Instance) UI_TotalSkills::Instance->TouchLockObj->SetActive(false);
}

void UI_SpecialSkillUpgrade::Reset() {
    Ui::ClickSound();
    const int price = Skills().GetSpecialInitPrice();
    // The handlers below run after the player has answered a popup, so they hold their own copy of
    // the id and not the member, which may have changed by then.
    const std::string sid = SelectedSid;
    // The cash check runs only when no free reset is left; the request itself waits for the yes
    // button.
    if (Skills().RemainFreeInitCount < 1 &&
        !JPopupMgr::CheckCashPopup(price, {this, [this, sid] { RefreshInitButton(sid); }}, {}, false, -1))
        return;
    const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("skill", sid, "t_name"));
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(
        "ask", false, OrvikTrans::Str("[{0}] 초기화 하시겠습니까? (레벨업에 사용했던 재화는 모두 반환됩니다.)", name));
    popup->ButtonsYesNo->SetActive(true);
    popup->AddListenerYesButton({this, [this, sid] {
                                     Common::JNet::SkillInit(sid,
                                                             {this, [this](const Value& reply) { ApplyReset(reply); }},
                                                             {this, [this] { AfterFailure(); }});
                                 }});
}

void UI_SpecialSkillUpgrade::ApplyReset(const Value& reply) {
    // The balances are kept before the reply overwrites them, so the popup can show what came
    // back: 1,000 gold before and 1,500 after reads as 500.
    const int64_t gold = User().Gold, stones = User().SkillStone;
    if (reply.Has("user")) User().ApplyData(reply["user"]);
    if (reply.Has("skills")) Skills().ApplyData(reply["skills"]);
    if (reply.Has("events")) JEventData::Instance->ApplyData(reply["events"]);
    UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    UI_TopBar::UpdateWithAniForced(BuyType::SoulStone);
    HideInfo();
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup("ok", true, OrvikTrans::Str("초기화 성공"));
    if (popup) {
        popup->AddResult_Gold(User().Gold - gold);
        popup->AddResult_SkillStone(User().SkillStone - stones);
        // The soul-stone counter stays up beside the result and goes when OK is pressed.
        popup->AddListenerOkButton({this, [] { UI_TopBar::SetSoulStoneObj(false, false); }});
    }
    InitSkills();
    // The selection is dropped only after the reply is applied and the panel hidden, so no later
    // step works with the reset skill.
    Clear();
    RefreshHasStone();
    Lobby_EventViewHandler::RefreshInLobby();
}

void UI_SpecialSkillUpgrade::CloseInfo() {
    if (const Ref<UI_TotalSkills> hub = UI_TotalSkills::Instance) {
        if (Quests::GetCurrentNewbieQid(false) == BeginnerQuests::SpecialSkill) StartRoutine(hub->SetDelayfinger());
        if (Quests::GetCurrentNewbieQid(true) == BeginnerQuests::SpecialSkill) hub->SetTutorial(true);
    }
    infoBackKey->SetEnabled(false);
    Ui::ClickSound();
    // The empty id and level 0 are never read, because hiding skips SetSkillInfo; the panel fades
    // out instead of vanishing as in HideInfo.
    ShowSkillInfo(false, {}, 0);
}
