/*
 * Shows seven days of beginner rewards and lets the player collect them in order. NewUserValue_1
 * in JEventData is the number of days unlocked and NewUserValue_2 the number collected; InitLabels
 * derives the look of every day from these two. Handlers are attached once at opening, and a press
 * goes through Take to the server and back to OnTaken. There the reply is applied, a chest or a
 * reward panel opens, and the labels are drawn again.
 */
#include "game/lobby/attendance/UI_NewUserEvent.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GachaRequests.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/attendance/AttendanceChest.h"
#include "game/lobby/attendance/UI_EventAttendance.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/IAReview.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_NewUserEvent, JPopup, TextDesc, TextDesc_2, TextUpdate, TextDays, TextTitles, Buttons, ObjEnables,
          ObjDisables, ObjDones, ObjFrameTake, ObjFrameCannotTake, ObjBackImage)

namespace {

// The days whose reward is a piece of equipment.
bool IsEquipmentDay(int day) {
    // Days count from 1 here. The list has to agree with the titles in InitTitles, where these
    // three are the legendary boxes and the final equipment ticket, because OnTaken picks the
    // chest or the panel by it.
    return day == 2 || day == 4 || day == 7;
}

void Show(const std::vector<Ref<SceneObject>>& objects, int i, bool shown) {
    // The object lists may be shorter than TextDays; a day without an object in a list is passed
    // over.
    if (i < Count(objects)) objects[i]->SetActive(shown);
}

} // namespace

void UI_NewUserEvent::OnPopupStart() {
    AttendanceChest::Preload();
    InitTitles();
    InitLabels();
    InitButtons();
}

void UI_NewUserEvent::InitTitles() {
    // One headline in two colours, each part led by its own blanks.
    TextDesc->SetText("  " + OrvikTrans::Str("7일 출석 시"));
    TextDesc_2->SetText("     " + OrvikTrans::Str("전설 장비 뽑기권 지급!"));
    // These amounts are display text and are not read from the server, so a change of the rewards
    // has to be repeated here.
    const std::string titles[] = {
        OrvikTrans::Str("보석 {0}개", 100),      OrvikTrans::Str("전설 상자 {0}개", 1),
        OrvikTrans::Str("골드 {0}개", "10,000"), OrvikTrans::Str("전설 상자 {0}개", 1),
        OrvikTrans::Str("보석 {0}개", 200),      OrvikTrans::Str("골드 {0}개", "20,000"),
        OrvikTrans::Str("전설 장비 뽑기권"),
    };
    for (int i = 0; i < Count(TextTitles) && i < 7; ++i)
        TextTitles[i]->SetText(titles[i]);
    TextUpdate->SetText(OrvikTrans::Str("매일 {0}시에 갱신됩니다.", UI_EventAttendance::ResetHour()));
}

void UI_NewUserEvent::InitLabels() {
    const int unlocked = JEventData::Instance->NewUserValue_1, collected = JEventData::Instance->NewUserValue_2;
    for (int i = 0; i < Count(TextDays); ++i) {
        // At most one day is takable. With 2 collected and 3 unlocked, indices 0 and 1 are done,
        // index 2 can be taken, and the rest show their day number. With both at 3, none can be
        // taken.
        const bool takable = i == collected && collected < unlocked;
        const bool done = i < collected;
        TextDays[i]->SetText(takable ? OrvikTrans::Str("수령하기")
                             : done  ? OrvikTrans::Str("수령 완료")
                                     : OrvikTrans::Str("{0}일차", i + 1));
        TextDays[i]->Color = takable ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1);
        // Every button has a click handler, so this flag is what keeps the other days from being
        // pressed.
        if (i < Count(Buttons)) Buttons[i]->Interactable = takable;
        // A day already collected counts as not takable, so it shows its disabled look together
        // with its done mark.
        Show(ObjDisables, i, !takable);
        Show(ObjEnables, i, takable);
        Show(ObjDones, i, done);
        Show(ObjFrameTake, i, takable);
        Show(ObjFrameCannotTake, i, !takable);
    }
}

void UI_NewUserEvent::InitButtons() {
    for (int i = 0; i < Count(Buttons); ++i) {
        const int day = i + 1;
        // The day is captured by value, since the handler runs long after the loop. Handlers add
        // up, so this is not repeated after a claim; InitLabels changes the state instead.
        Buttons[i]->OnClick.Add({this, [this, day] {
                                     JSoundMgr::Instance()->PlayButtonClick();
                                     Take(day);
                                 }});
    }
}

void UI_NewUserEvent::Take(int day) {
    Common::JNet::NewUserEventPresent(day, {this, [this, day](const Value& reply) { OnTaken(day, reply); }}, nullptr);
}

void UI_NewUserEvent::OnTaken(int day, const Value& reply) {
    const JUser& user = *JUser::Instance;
    // Copied before the reply is applied: `user` is a reference to the object that ApplyData
    // changes, and later reads through it give the new figures.
    const int64_t cash = user.Cash(), gold = user.Gold;
    const int legendaryWeapons = JEventData::Instance->GetQuestValue("lwc", false);
    JUser::Instance->ApplyData(reply["user"]);
    JEventData::Instance->ApplyData(reply["events"]);
    if (reply.Has("lumen_data")) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    // Done for every day, with the count from before the reply.
    OrvikUtils::IAReview::SetNeedToOpenReviewPopup(legendaryWeapons);
    if (IsEquipmentDay(day)) {
        AttendanceChest::Open(reply["equipments"], {this, [this] { CloseAfterReward(); }});
    } else {
        const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeSimpleRewardPopup({}, false);
        // New minus old, so 300 before and 400 after shows 100.
        panel->AddResult_RewardItem("cash", int(user.Cash() - cash));
        panel->AddResult_RewardItem("gold", int(user.Gold - gold));
        panel->PlayRewardPanel();
        panel->ClosedAction.Add({this, [this] { CloseAfterReward(); }});
        UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
        UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    }
    // Needs the new counters, so it follows the applying of the events.
    InitLabels();
    if (UI_LimitedEvent::Instance) UI_LimitedEvent::Instance->RefreshCheckMark();
}

void UI_NewUserEvent::CloseAfterReward() {
    // Inside the limited event's screen the popup stays open; standing alone it closes by way of
    // its close button.
    if (!UI_LimitedEvent::Instance && ButtonClose) ButtonClose->OnClick();
}
