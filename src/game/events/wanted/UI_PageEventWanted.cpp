/*
 * Runs a prize board in rounds: the player chooses a pet, draws until prizes are won, and may
 * reset the board for another round. exceptIndexs holds the won board indices, and
 * RefreshEventPanel rebuilds the check marks and buttons from it, so it must be up to date before
 * each refresh. The pet choice lives both in SeletedPetid and in the saved options, and each
 * refresh reads it back from the options. SetButton decides whether the start button draws or
 * opens the pet choice.
 */
#include "game/events/wanted/UI_PageEventWanted.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/draw/EventDrawBoard.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/events/wanted/UI_IconEventWantedItem.h"
#include "game/events/wanted/UI_PopupEventChoicePet.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/options/JOption.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/events/EventBoardRules.h"

#include <algorithm>

COMPONENT(UI_PageEventWanted, UI_PageLimitedEvent, ContentsBig, ResIconBig, ResPopupChoicePet, ObjButtons, ObjBlocks,
          ButtonStart, ButtonReset, SelectButtonObjs, GachaButtonObjs, TextTransButtonStart, TextTransButtonReset,
          TextTransSelectPetObj, TextDataStartUse, TextDataTargetAmount, TextTransRoundDesc, TextTransEventEnd,
          OnceGachaConsumeAmount)

namespace {

constexpr LimitedEvent Kind = LimitedEvent::oh_my_pet;
constexpr const char* PetPosterReward = "pet_f";
// The places among the value keys: the posters, the won list and the record with the rounds reset.
constexpr int Posters = 0, Won = 1, Counts = 3;

const LimitedEventData& Events() {
    return *LimitedEventData::Instance;
}

const std::string& ValueKey(int place) {
    return At(Events().ValueKeys.at(Kind), place);
}

// Counts this event's rows in the table and not the posters on screen, so it does not depend on
// itemList being filled.
int BoardSize() {
    const std::string name = EnumName(Kind);
    return int(std::ranges::count_if(Tables::Get("event_gacha_reward"),
                                     [&](const TableRow& row) { return row["eventtype"] == name; }));
}

// The pet that the options keep as chosen, when the poster can give it: one of the table, of a rarity that it pays
// pieces of, as the choice offers them. The options load before the tables, so they could not hold it to that.
int KeptChoice() {
    const int pet = JOption::Instance->Option.latestSelectPetIDForEvent;
    const TableRow row = Tables::Get("pet", pet);
    // 0 stands for no choice, also when the kept pet fails the test.
    return row && EventBoardRules::WantedPetPieces(row.Int("rare")) > 0 ? pet : 0;
}

} // namespace

int UI_PageEventWanted::PostersHeld() const {
    return Events().GetValueAsInt(ValueKey(Posters));
}

int UI_PageEventWanted::ResetsDone() const {
    return Events().GetValueAsRewardGetCount(Kind, "init_count", Counts);
}

// Gives an empty reference when the board has no poster at that index, so callers test the result.
Ref<UI_IconEventWantedItem> UI_PageEventWanted::PetPoster() const {
    for (const auto& [id, item] : itemList)
        if (item->RID == PetPosterIndex) return item;
    return {};
}

void UI_PageEventWanted::InitTransText() {
    UI_PageLimitedEvent::InitTransText();
    TextTransButtonStart->SetText(OrvikTrans::Str("뽑기"));
    TextTransButtonReset->SetText(OrvikTrans::Str("초기화"));
    TextTransSelectPetObj->SetText(OrvikTrans::Str("소환수 선택"));
    TextDataStartUse->SetText(Format("-{0}", OnceGachaConsumeAmount));
    // The round is one more than the resets done: after 2 resets the board is in round 3.
    TextTransRoundDesc->SetText(EventDrawBoard::RoundLine(ResetsDone() + 1));
    TextTransEventEnd->SetText(OrvikTrans::Str("모든 보상을 획득하여 이벤트가 종료되었습니다."));
}

void UI_PageEventWanted::RefreshPanel() {
    UI_PageLimitedEvent::RefreshPanel();
    TextDataTargetAmount->SetText(ToText(PostersHeld()));
}

// Meant to run once per page, since a second call would build the posters again and add a second
// handler to the reset button.
void UI_PageEventWanted::InitEventPannel(int eid) {
    EID = eid;
    const EventRows* rows = Events().EventGachaRewardDatas.TryGet(EnumName(Kind));
    if (rows)
        for (const auto& [key, row] : *rows) {
            if (row.GetOr("eventtype") != EnumName(Kind)) continue;
            const int index = ParseInt(key);
            // Ordinary prizes use the small template under Contents; the pet poster uses the big
            // one under ContentsBig and is the only one wired to open the pet choice.
            if (row.GetOr("rtype") != PetPosterReward) {
                const Ref<UI_IconEventWantedItem> item =
                    Instantiate(ResIcon, Contents)->Object().GetComponent<UI_IconEventWantedItem>();
                item->Object().SetActive(true);
                item->InitEventRewardItem(index);
                itemList.Add(index, item);
                continue;
            }
            const Ref<UI_IconEventWantedItem> item = Instantiate(ResIconBig, ContentsBig);
            item->Object().SetActive(true);
            item->InitEventRewardItem(index);
            itemList.Add(index, item);
            if (item->ButtonChoice) item->ButtonChoice->OnClick.Add({this, [this] { OpenPetChoice(); }});
        }
    ButtonReset->OnClick.Add({this, [this] { OnResetButton(); }});
    // The won list is read from the player's data once, here. After that the page keeps its own
    // copy, changed by draws and resets.
    exceptIndexs = EventDrawBoard::ReadList(Events().GetValueAsList(ValueKey(Won)));
    std::ranges::sort(exceptIndexs);
    // Has to follow the steps above, as it reads both itemList and exceptIndexs.
    RefreshEventPanel();
}

void UI_PageEventWanted::RefreshEventPanel() {
    TextDataTargetAmount->SetText(ToText(PostersHeld()));
    if (const Ref<UI_IconEventWantedItem> poster = PetPoster()) {
        const int chosen = KeptChoice();
        // For a nonzero pet this also runs the poster's selectAction if one is set, which saves
        // the same choice again and calls SetButton(false). The SetButton call further down then
        // settles the buttons.
        poster->RefreshWantedImage(chosen);
        SeletedPetid = chosen;
    }
    // Counts the won posters found so far, so that the loop can stop early. With 3 won, it ends at
    // the third match, and the posters after that one are not touched.
    CurrExceptListIndex = 0;
    if (!exceptIndexs.empty()) {
        for (const auto& [id, item] : itemList) {
            item->RefreshRewardItem();
            item->SetActiveChoose(false);
            if (!EventDrawBoard::Contains(exceptIndexs, item->RID)) continue;
            if (item->RID == PetPosterIndex) {
                // Once the pet poster is won there is nothing left to choose in this round, so its
                // button loses its handler, and IsGetPet lets draws go on without a pet.
                IsGetPet = true;
                if (item->ButtonChoice) item->ButtonChoice->OnClick.RemoveAll();
            }
            item->SetActiveCheck(true);
            if (++CurrExceptListIndex < Count(exceptIndexs)) continue;
            CurrExceptListIndex = 0;
            break;
        }
    } else {
        for (const auto& [id, item] : itemList) {
            item->SetActiveCheck(false);
            if (item->RID != PetPosterIndex || !item->ButtonChoice) continue;
            // Cleared before adding, since this branch may run many times and each run would
            // otherwise add one more popup per tap.
            item->ButtonChoice->OnClick.RemoveAll();
            item->ButtonChoice->OnClick.Add({this, [this] { OpenPetChoice(); }});
        }
        IsGetPet = false;
    }
    // Winning the pet sets the choice back to 0, so without IsGetPet the start button would ask
    // for a pet again.
    SetButton(IsGetPet);
    TextTransRoundDesc->SetText(EventDrawBoard::RoundLine(ResetsDone() + 1));
    // While resets remain, the buttons stay even on a fully won board, because the reset button is
    // the way to the next round.
    if (ResetsDone() < LimitedEventData::GachaRewardEventMaxResetCount) {
        ObjButtons->SetActive(true);
        ObjBlocks->SetActive(false);
        return;
    }
    ButtonReset->Object().SetActive(false);
    // In the last round there is no reset. The end notice replaces the buttons only when every
    // poster on the board is won.
    const bool finished = Count(exceptIndexs) == Count(itemList);
    ObjButtons->SetActive(!finished);
    ObjBlocks->SetActive(finished);
}

void UI_PageEventWanted::SetButton(bool forcedgacha) {
    const bool draws = forcedgacha || SeletedPetid != 0;
    SelectButtonObjs->SetActive(!draws);
    GachaButtonObjs->SetActive(draws);
    // The button's meaning changes between calls, so the old handler must go first, or one tap
    // would do both things.
    ButtonStart->OnClick.RemoveAll();
    if (draws)
        ButtonStart->OnClick.Add({this, [this] { OnDrawButton(); }});
    else
        ButtonStart->OnClick.Add({this, [this] { OpenPetChoice(); }});
}

// Both places must change together: RefreshEventPanel overwrites SeletedPetid with the kept
// option, so a choice stored only in the field would be lost at the next refresh.
void UI_PageEventWanted::SavePetChoice(int petId) {
    SeletedPetid = petId;
    JOption::Instance->Option.latestSelectPetIDForEvent = petId;
    JOption::Instance->Save();
}

void UI_PageEventWanted::InitSelectedPet() {
    SavePetChoice(0);
}

void UI_PageEventWanted::OpenPetChoice() {
    JSoundMgr::Instance()->PlayButtonClick();
    const Ref<UI_IconEventWantedItem> poster = PetPoster();
    if (!poster) return;
    const Ref<UI_PopupEventChoicePet> popup = Instantiate(ResPopupChoicePet, UI_RootFront::Root);
    popup->SelectedWantedItem = poster;
    // Opening the popup again replaces this action. False is enough for SetButton, because
    // SavePetChoice has just set a nonzero pet and that alone turns the button to drawing.
    poster->selectAction = {this, [this, poster] {
                                SavePetChoice(poster->pid);
                                SetButton(false);
                            }};
}

void UI_PageEventWanted::SetButtonsInteractable(bool interactable) {
    ButtonStart->Interactable = interactable;
    ButtonReset->Interactable = interactable;
}

void UI_PageEventWanted::OnDrawButton() {
    JSoundMgr::Instance()->PlayButtonClick();
    // Holding exactly the cost is enough: only fewer posters than OnceGachaConsumeAmount stop the
    // draw, before any request is sent.
    if (PostersHeld() < OnceGachaConsumeAmount) {
        JPopupMgr::Instance->MakePopup("not_enough_eventpaper", true, OrvikTrans::Str("현상수배지가 부족합니다."));
        return;
    }
    // The pet id is 0 when the pet poster has already been won in this round.
    Common::JNet::EventGacha(EnumName(Kind), SeletedPetid, {this, [this](const Value& reply) { OnDrawReply(reply); }},
                             {});
}

void UI_PageEventWanted::OnDrawReply(const Value& reply) {
    // Winning the pet poster ends the choice before the show.
    EventDrawBoard::RevealDraw(this, reply, [this](const std::string& type) {
        // The drawn reward is compared with "pet", while the poster's own table row has the type
        // "pet_f".
        if (type == "pet") InitSelectedPet();
    });
}

void UI_PageEventWanted::Highlight(int key, bool on) {
    // A key without a poster is ignored.
    if (const Ref<UI_IconEventWantedItem>* item = itemList.TryGet(key)) (*item)->SetActiveChoose(on);
}

// The strings are taken by value because a coroutine outlives the call that starts it; references
// could dangle after the first co_await.
Routine UI_PageEventWanted::GachaPerfomance(int idx, std::string rtype, std::string rvalue) {
    co_await EventDrawBoard::GachaPerfomance(this, {.FlickerCount = 2, .PauseBeforeReward = 0.3f}, idx, rtype, rvalue);
    // The index joins the won list only after the show, so a refresh during it does not yet check
    // the prize.
    EventDrawBoard::AddSorted(exceptIndexs, idx);
    if (EventDrawBoard::BeginsFreshBoard(Count(exceptIndexs), BoardSize(), ResetsDone(),
                                         Events().GetValueAsList(ValueKey(Won))))
        ClearWon();
    // Follows the won list's update, so the check marks and the start button match the board
    // before the lock is lifted.
    RefreshEventPanel();
    EventDrawBoard::LockForReveal(this, false);
}

void UI_PageEventWanted::OnResetButton() {
    EventDrawBoard::AskReset(this, Kind, {this, [this](const Value& reply) { OnResetReply(reply); }});
}

void UI_PageEventWanted::OnResetReply(const Value& reply) {
    EventDrawBoard::ApplyResetReply(reply);
    // The reply is applied even if the page has closed; everything after this line touches the
    // page.
    if (!Ref<UI_PageEventWanted>(this)) return;
    EventDrawBoard::ShowResetDone();
    exceptIndexs.clear();
    // Clears the saved choice as well, so the refresh below reads 0 from the options and the new
    // round begins by asking for a pet.
    InitSelectedPet();
    IsGetPet = false;
    for (const auto& [id, item] : itemList) {
        item->RefreshRewardItem();
        // Every poster is unchecked and redrawn here; the refresh that follows then takes its
        // branch for an empty won list, which wires the pet choice again.
        item->SetActiveCheck(false);
    }
    RefreshEventPanel();
}
