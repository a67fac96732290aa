/*
 * Opens the popups in which the player picks skills or a joystick, and ends them once the choice
 * is made. Most go through OpenCardTable, which pauses the battle, then make their cards and wire
 * them with OnPick. The popup's ValueBForChilds is the gate for taps: whoever ends a choice clears
 * it before TryDestroy, so a closing popup takes no more picks. What comes after a choice hangs on
 * ClosedAction. SelectedSkills is shared by the popups that allow several picks, so they empty it
 * on opening.
 */
#include "game/ui/popups/JPopupMgr.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/entities/hero/HeroController.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/cards/Cards.h"
#include "game/battle/hud/cards/UI_DisplayAttr.h"
#include "game/battle/hud/cards/UI_JoystickIcon.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/options/JOption.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/popups/JPopup.h"

namespace {

using Card = Ref<UI_SkillIcon>;
using Offer = std::vector<std::string>;

// The wait is longer when another choice follows, so that the chosen card has landed by then.
constexpr float DelayAfterLastChoice = 1, DelayBetweenChoices = 2, DelayAfterClearReward = 1.5f;

// Runs after FinishSkillSelect has taken its point, so Sp is what remains. With 2 points, the
// first pick leaves 1 and waits 2 s, the second leaves 0 and waits 1 s. The call is booked even at
// 0.
void BookNextChoice() {
    const float delay = GameMgr::Instance->Hero->Sp > 0 ? DelayBetweenChoices : DelayAfterLastChoice;
    BookingMgr::Instance->Add([] { GameMgr::Instance->OpenSkillSelectPopup(); }, delay);
}

// Takes the same softPause as the pause it ends.
void ResumeWhenClosed(JPopup& popup, bool softPause) {
    popup.ClosedAction.Add({nullptr, [softPause] { GameMgr::Instance->PauseAllObjects(false, softPause); }});
}

void SetTexts(JPopup& popup, std::string_view title) {
    popup.TextTitle->SetText(OrvikTrans::Str(title));
    popup.SetContents(OrvikTrans::Str("획득할 스킬을 선택하세요."));
}

void ShowStageAttribute(JPopup& popup, bool isClearReward) {
    if (!UI_DisplayAttr::StageHasAttribute(isClearReward)) return;
    JPreloader::Instance
        ->Instantiate<UI_DisplayAttr>("UI/InGame/dungeon_attr", popup.Object(), PreloadContainer::ingame)
        ->Init(50);
}

Card MakeCard(const Ref<JPopup>& popup, const Ref<SceneObject>& place, const std::string& sid, int level,
              bool isSupporter = false) {
    const Card card = Instantiate(popup->Item, place)->GetComponent<UI_SkillIcon>();
    // The third argument asks for the next level; the confirm popup below passes both values to
    // show the two side by side.
    card->Init(sid, level, true, isSupporter, false);
    card->ParentPopup = popup;
    return card;
}

std::vector<Card> Deal(const Ref<JPopup>& popup, const Offer& sids, const std::vector<int>& levels,
                       bool centresLoneCard) {
    // Offers beyond the popup's places are dropped: five skills on three slots give three cards.
    // Callers must therefore count the cards and not the offers when they set the number of picks.
    const int count = Min(Count(popup->TransformSlots), Count(sids));
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i) {
        // A lone card goes to slot 1, the middle of three, if the caller asks for it; otherwise it
        // stays in slot 0.
        const Card card = MakeCard(popup, popup->Slot(count == 1 && centresLoneCard ? 1 : i), sids[i], At(levels, i));
        // The pad's X, Y and A take the first three cards. The elite reward's fourth answers none of them, so that one
        // press never takes two of its two picks at once; no pad button is bound to its name, and it is touched.
        card->JoystickKeyName = Format("Fire_Joystick{0}", i == 0 ? 3 : i == 3 ? 4 : i);
        Cards::FlipIn(*card->Mover, i);
        cards.push_back(card);
    }
    return cards;
}

// A popup's cards answer only for as long as it takes a choice.
template <class Pick>
void OnPick(const Ref<JPopup>& popup, const Ref<Button>& button, Pick pick) {
    const auto pickOnce = [popup, pick] {
        // Read at the tap, not when the button is wired. Nothing here clears the flag; the pick
        // does so when the choice is complete, and until then further taps come through, which
        // ToggleMark needs to take a mark back.
        if (!popup->ValueBForChilds) return;
        Ui::ClickSound();
        pick();
    };
    button->OnClick.Add({popup, pickOnce});
}

void MakePoolFor(const std::string& sid) {
    // Does nothing unless the hero has AlwaysFire set. Both callers run it before they add the
    // skill.
    if (JHero& hero = *GameMgr::Instance->Hero; hero.AlwaysFire) hero.InitPoolImmediately(sid);
}

void TakeCard(const Card& card) {
    MakePoolFor(card->Sid);
    // Comes before the card's flight, so a skill that gains levels has its new level by the time
    // the next choice is offered.
    Cards::LearnAtPick(card->Sid);
    if (GameMgr::Instance->IsDodgeMode)
        Cards::CardGetImmediate(card, true);
    else
        Cards::CardGetPerformance(card, true);
}

// True when the last pick has been made, and the marked skills have been learnt.
bool ToggleMark(const Card& card, std::vector<Card>& marked, int picks) {
    // RemoveFirst tells whether the card was in the list, so one call both unmarks and tests. With
    // two picks, tapping A, A, B, C gives the lists A, none, B, then B and C, and only the last
    // tap goes on to learn.
    const bool isMarked = !RemoveFirst(marked, card);
    if (isMarked) marked.push_back(card);
    Hud::Show(card->ImageCheck, isMarked);
    // The card's two extra buttons are off while it is marked and come back when the mark is taken
    // off.
    card->ButtonCustom_1->Interactable = card->ButtonCustom_2->Interactable = !isMarked;
    if (Count(marked) < picks) return false;

    for (const Card& each : marked) {
        MakePoolFor(each->Sid);
        // No card flies here, so this one test covers both moments of learning: 1 and up, which
        // LearnAtPick would add, and 0, which would wait for Arrive. Values below 0 are still
        // credited but not added.
        if (Tables::GetAsInt("skill", each->Sid, "overlapable") >= 0) Skills::Instance->AddSkill(each->Sid, true);
        Cards::Credit(each->Sid, true);
        Skills::Instance->UpdateSpecialSkillAfterSubSkill();
    }
    return true;
}

void ChooseJoystick(const Ref<UI_JoystickIcon>& card, int type) {
    // Set before Refresh and Save, so that both find the new type.
    JOption::Instance->Option.joystick = type;
    HeroController::Instance->Refresh();
    JOption::Instance->Save();
    // Lifted out before the caller closes the popup, or the card would go with it and never show
    // its own fade.
    Cards::Lift(card->Object());
    card->Mover->RunCallback(0.2f, {card, [card] { card->TryDestroy(); }});
}

} // namespace

Ref<JPopup> JPopupMgr::OpenCardTable(std::string_view path, const std::string& name, bool softPause, bool isReset) {
    // Pauses before the popup opens; softPause is passed on so that closing ends the same kind of
    // pause.
    GameMgr::Instance->PauseAllObjects(true, softPause);
    const Ref<JPopup> popup = Open(path, name);
    popup->SetUseCloseButton(false);
    // A reset table gets no resume of its own. CurrentSkillPopupRefreshForTest hands it the
    // closing actions of the popup it replaces, and the resume is among them.
    if (isReset)
        Hud::Show(popup->ButtonsOk, false);
    else
        ResumeWhenClosed(*popup, softPause);
    return popup;
}

Ref<JPopup> JPopupMgr::MakeSkillSelectPopup(const Offer& sids, const std::vector<int>& levels, bool isFirst,
                                            bool softPause, bool includeSpecial, bool isReset) {
    std::string name = includeSpecial ? "skill_select_special" : "skill_select_sub";
    // Popups are kept by name, so a taken name gets random digits until it is free:
    // "skill_select_sub" may become "skill_select_sub417". The refresh at the end looks for the
    // plain names only.
    while (Popups.GetOr(name))
        name += ToText(Random::Range(0, 1000));
    const Ref<JPopup> popup = OpenCardTable("UI/Popup/popup_skill_select", name, softPause, isReset);
    SetTexts(*popup, isFirst ? "획득할 스킬을 선택하세요." : "레벨업 보상");
    if (includeSpecial) ShowStageAttribute(*popup, false);
    const std::vector<Card> cards = Deal(popup, sids, levels, true);
    for (const Card& card : cards)
        OnPick(popup, card->ButtonSkill, [card, popup, isFirst] {
            // Must come first: it lifts the card out of the popup, or in dodge mode uses it up at
            // once, before FinishSkillSelect starts to close the popup.
            TakeCard(card);
            Instance->FinishSkillSelect(popup, isFirst);
        });
    // Nothing to pick: the choice ends at once, as if a card had been taken.
    if (cards.empty()) FinishSkillSelect(popup, isFirst);
    // With no cards the popup returned here has already been told to close.
    return popup;
}

void JPopupMgr::FinishSkillSelect(const Ref<JPopup>& popup, bool isFirst) {
    // The first choice is free: it takes no point and books no further choice. For the others the
    // point goes now, before closing, because BookNextChoice reads what is left.
    if (!isFirst) --GameMgr::Instance->Hero->Sp;
    popup->ValueBForChilds = false;
    // Added before TryDestroy, so that it is in place when the popup closes. IsLevelUp stays set
    // until then, and dodge mode books no next choice from here.
    popup->ClosedAction.Add({this, [this, isFirst] {
                                 if (!isFirst && !GameMgr::Instance->IsDodgeMode) BookNextChoice();
                                 IsLevelUp = false;
                             }});
    popup->TryDestroy();
}

Ref<JPopup> JPopupMgr::MakeSkillSelectPopupWithClear(const Offer& sids, const std::vector<int>& levels, bool isElite,
                                                     bool softPause, bool includeSpecial, bool isReset) {
    const Ref<JPopup> popup =
        OpenCardTable(isElite ? "UI/Popup/popup_skill_select_elite" : "UI/Popup/popup_skill_select", "skill_select",
                      softPause, isReset);
    SetTexts(*popup, "스테이지 클리어 보상");
    if (includeSpecial) ShowStageAttribute(*popup, true);
    // A reset popup inherits this step from the one it replaces; adding it again would ask for the
    // change of state twice.
    if (!isReset)
        popup->ClosedAction.Add([] {
            // The wait of 1.5 s starts at closing and outlasts the 1.1 s that a picked card needs
            // to take off and land, so its skill is credited before the battle moves on.
            BookingMgr::Instance->Add([] { GameMgr::Instance->State.ChangeState(GameState::prepare_finish); },
                                      DelayAfterClearReward);
        });

    const std::vector<Card> cards = Deal(popup, sids, levels, false);
    // Never more picks than cards: an elite reward with one card asks for one, as a second pick
    // could not be made and the popup would stay open.
    const int picks = Min(isElite ? 2 : 1, Count(cards));
    SelectedSkills.clear();
    for (const Card& card : cards)
        OnPick(popup, card->ButtonSkill, [card, popup, picks] { Instance->SelectSkill(card, popup, picks); });
    // No tap can end an empty table, so it closes here; its ClosedAction still leads on to the end
    // of the stage.
    if (cards.empty()) {
        IsLevelUp = false;
        popup->ValueBForChilds = false;
        popup->TryDestroy();
    }
    return popup;
}

void JPopupMgr::SelectSkill(const Card& icon, const Ref<JPopup>& popup, int picks) {
    // A pick here is final, unlike a mark in the abyss popup. For an elite reward the first tap
    // only locks its card; the second learns both skills and sends both cards off together.
    if (Contains(SelectedSkills, icon)) return;
    icon->CanvasGroup->BlocksPointer = false;
    SelectedSkills.push_back(icon);
    icon->ButtonSkill->Interactable = false;
    // The gamepad stays with the cards until the last pick: it has no other way to the second one.
    if (Count(SelectedSkills) < picks) return;

    for (const Card& card : SelectedSkills) {
        Cards::LearnAtPick(card->Sid);
        Cards::CardGetPerformance(card, true);
        // Lifts the lock set at the pick. The card has left the popup by then and may still be
        // flying.
        popup->ClosedAction.Add({card, [card] { card->ButtonSkill->Interactable = true; }});
    }
    // Emptied only after the loop that reads it; the closing actions hold their own references to
    // the cards.
    SelectedSkills.clear();
    popup->ValueBForChilds = false;
    popup->TryDestroy();
}

// The unnamed flag has no effect.
Ref<JPopup> JPopupMgr::MakeSkillSelectAbyssPopup(const Offer& sids, const std::vector<int>& levels, int selectCount,
                                                 bool, bool softPause, bool isReset) {
    const Ref<JPopup> popup =
        OpenCardTable("UI/Popup/popup_skill_select_abyss", "skill_select_abyss", softPause, isReset);
    popup->Object().Find("contents")->SetLocalScale(AbyssData::SelectCardSize);
    const std::vector<Card> cards = Deal(popup, sids, levels, true);
    // Capped by the cards dealt, so the number in the text can always be reached.
    const int picks = Min(selectCount, Count(cards));
    popup->SetContents(OrvikTrans::Str("획득할 스킬을 {0}개 선택하세요.", picks));
    SelectedSkills.clear();
    for (const Card& card : cards) {
        // Deal has given the cards pad buttons; they are taken away again, so picks on this table
        // don't come through those names.
        card->JoystickKeyName.clear();
        OnPick(popup, card->ButtonSkill, [card, popup, picks] {
            // ToggleMark works directly on the shared list and leaves it filled, so
            // FinishMultiSelect has to empty it.
            if (ToggleMark(card, Instance->SelectedSkills, picks)) Instance->FinishMultiSelect(popup);
        });
    }
    if (cards.empty()) FinishMultiSelect(popup);
    return popup;
}

void JPopupMgr::FinishMultiSelect(const Ref<JPopup>& popup) {
    // Cleared at once, whereas FinishSkillSelect waits for the popup to close. The cards were
    // never lifted, so they go with the popup.
    IsLevelUp = false;
    SelectedSkills.clear();
    popup->ValueBForChilds = false;
    popup->TryDestroy();
}

Ref<JPopup> JPopupMgr::MakeSkillLevelupPopup(const Offer& sids, const std::vector<int>& levels,
                                             const Completion<>& endAction) {
    return OpenLevelupChoice(sids, levels, endAction, false);
}

Ref<JPopup> JPopupMgr::MakeSkillLevelupPopupForSupporter(const Offer& sids, const std::vector<int>& levels,
                                                         const Completion<>& endAction) {
    return OpenLevelupChoice(sids, levels, endAction, true);
}

// Both kinds open under the same popup name and differ in template and in the flag given to the
// cards. IsLevelUp and the hero's points are left alone.
Ref<JPopup> JPopupMgr::OpenLevelupChoice(const Offer& sids, const std::vector<int>& levels,
                                         const Completion<>& endAction, bool isSupporter) {
    const Ref<JPopup> popup =
        Open(isSupporter ? "UI/Popup/popup_skill_levelup_supporter" : "UI/Popup/popup_skill_levelup", "skill_levelup");
    popup->TextTitle->SetText(OrvikTrans::Str("서브스킬 카드 한 장을 선택하세요."));
    ResumeWhenClosed(*popup, true);
    // endAction is attached only when a choice ends, not on opening, so a popup closed in some
    // other way does not run it.
    const auto finish = [popup, endAction] {
        popup->ValueBForChilds = false;
        popup->ClosedAction.Add(endAction);
        popup->TryDestroy();
    };
    // Cards go straight under ChildsRoot instead of into slots, so each offer gets one, however
    // many there are. They are not dealt with FlipIn.
    for (int i = 0; i < Count(sids); ++i) {
        const Card card = MakeCard(popup, popup->ChildsRoot, sids[i], At(levels, i), isSupporter);
        OnPick(popup, card->ButtonSkill, [card, finish] {
            Cards::LearnAtPick(card->Sid);
            // With false, Credit leaves the random seed as it is, unlike the picks from the other
            // tables.
            Cards::CardGetPerformance(card, false);
            finish();
        });
    }
    if (sids.empty()) finish();
    return popup;
}

Ref<JPopup> JPopupMgr::MakeSkillLevelupConfirmPopup(const Ref<JPopup>& parentPopup, const std::string& sid, int lv) {
    const Ref<JPopup> popup = parentPopup->OpenAppendedPopup();
    for (const bool isNextLevel : {false, true}) {
        // The flag doubles as the slot number: slot 0 shows the card as it is at lv, slot 1 the
        // same card for the next level.
        const Card card = Instantiate(parentPopup->Item, popup->Slot(isNextLevel))->GetComponent<UI_SkillIcon>();
        card->Init(sid, lv, isNextLevel, false, false);
        // These two cards are for comparing only and must not catch taps.
        card->CanvasGroup->BlocksPointer = false;
    }
    return popup;
}

Ref<JPopup> JPopupMgr::MakeJoystickSelectPopup(bool softPause) {
    const Ref<JPopup> popup = OpenCardTable("UI/Popup/popup_joystick_select", "joystick_select", softPause, false);
    popup->SetContents(OrvikTrans::Str("조이스틱 방식을 선택하세요."));
    // The popup's slots decide how many kinds are offered, and the slot's number is the value
    // stored as the joystick option.
    for (int type = 0; type < Count(popup->TransformSlots); ++type) {
        const auto card = Instantiate(popup->Item, popup->Slot(type))->GetComponent<UI_JoystickIcon>();
        card->Init(type);
        Cards::FlipIn(*card->Mover, type);
        OnPick(popup, card->ButtonSkill, [card, popup, type] {
            // Closes the gate first, so that a second tap cannot choose another type while the
            // popup goes away.
            popup->ValueBForChilds = false;
            ChooseJoystick(card, type);
            popup->TryDestroy();
        });
    }
    return popup;
}

// The new popup takes over what the old one would have done on closing.
void JPopupMgr::CurrentSkillPopupRefreshForTest() {
    // Replaces the first of these popups that is open and still takes a choice, then stops. One
    // that is already closing is passed over, as its result stands.
    for (const std::string name : {"skill_select_abyss", "skill_select", "skill_select_special", "skill_select_sub"}) {
        const Ref<JPopup> old = Popups.GetOr(name);
        if (!old || !old->ValueBForChilds) continue;
        // Copied before the list is emptied and the popup removed. Otherwise removing the old
        // popup could resume the battle or move the stage on while the new choice is still open.
        const Completions<> closing = old->ClosedAction;
        old->ClosedAction.RemoveAll();
        old->ValueBForChilds = false;
        RemovePopup(name, true);
        Skills& book = *Skills::Instance;
        // Only the clear reward uses the name "skill_select"; the abyss table and both level-up
        // tables go through ResetSkillSelect.
        const Ref<JPopup> fresh = name == "skill_select" ? book.ResetSkillSelectWithClear() : book.ResetSkillSelect();
        fresh->ClosedAction.Add({nullptr, [closing] { closing(); }});
        return;
    }
}
