/*
 * Runs the 28-day board from two counters in JEventData: AttendanceValue_1 is the number of days
 * unlocked, AttendanceValue_2 the number collected. Both may run past 28, so the place on the
 * board is the collected count modulo Days. Texts and reward pictures are set once at opening,
 * while the done marks and the claim button are drawn again after a claim. A press leads through
 * Take to the server, and OnTaken applies the reply, then shows a chest or a reward panel whose
 * closing ends in CloseAfterReward.
 */
#include "game/lobby/attendance/UI_EventAttendance.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/GachaRequests.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/attendance/AttendanceChest.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/IAReview.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/items/CurrencyKeys.h"

RECORD(AttendanceReward, rtype, value)
COMPONENT(UI_EventAttendance, JPopup, Attendances, TextDays, TextValues, TextWeeks, ImageRewards, ButtonTake, ObjDone,
          TextFinalTitle, TextFinalDesc, TextUpdate, ObjBackImage, OPTIONAL(TransformDays), OPTIONAL(ObjWeeks),
          SpriteGold, SpriteDia, SpriteSBox, SpriteSWBox, SpriteStone_1, SpriteStone_2, SpriteStone_3, SpriteStone_4,
          SpriteStone_5, SpriteSkillStone)

namespace {

using namespace CurrencyKeys;

constexpr int Days = 28;

// What a reward panel shows, noted before a reply is applied.
struct Holdings {
    int64_t Cash, Gold;
    int Stones[5], SkillStone, LegendaryWeapons;

    // Copies the figures out of JUser and JEventData, so they keep their old values when a reply
    // overwrites those objects. The stones stand in the order head, armor, weapon, wing, ring,
    // which OnTaken repeats.
    static Holdings Now() {
        const JUser& user = *JUser::Instance;
        return {user.Cash(),
                user.Gold,
                {user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon, user.MagicStone_Wing,
                 user.MagicStone_Ring},
                user.SkillStone,
                JEventData::Instance->GetQuestValue("lwc", false)};
    }
};

void ApplyCommon(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    JEventData::Instance->ApplyData(reply["events"]);
    // The pass data is optional in a reply; without the key the present data stays as it is.
    if (reply.Has("lumen_data")) LumenPassData::Instance->ApplyData(reply["lumen_data"]);
}

} // namespace

int UI_EventAttendance::ResetHour() {
    const int delta = JServerTime::Instance->GetDeltaHourFromKorea();
    // Wraps a negative difference into the day: nine hours behind Korea gives -9 + 24 = 15, one
    // hour ahead gives 1.
    return delta < 0 ? delta + 24 : delta;
}

void UI_EventAttendance::OnPopupStart() {
    AttendanceChest::Preload();
    _InitTexts();
    _InitRewardIcons();
    _InitDone();
    _InitButtons();
}

void UI_EventAttendance::_InitTexts() {
    TextTitle->SetText(OrvikTrans::Str("출석 보상"));
    TextFinalTitle->SetText(OrvikTrans::Str("28일차 최종 출석 보상"));
    TextFinalDesc->SetText(OrvikTrans::Str("전설 무기 뽑기권 x{0}", 1));
    for (int i = 0; i < Count(TextDays); ++i)
        TextDays[i]->SetText(ToText(i + 1));
    for (int i = 0; i < Count(TextWeeks); ++i)
        TextWeeks[i]->SetText(OrvikTrans::Str("{0}주차", i + 1));
    TextUpdate->SetText(OrvikTrans::Str("매일 {0}시에 갱신됩니다.", ResetHour()));
}

void UI_EventAttendance::_InitRewardIcons() {
    // Pairs each reward kind with the address of its sprite member, so no sprite is copied. A kind
    // that is not listed leaves the image as the template has it.
    const std::pair<const char*, const Sprite*> pictures[] = {{"gold", &SpriteGold},
                                                              {"dia", &SpriteDia},
                                                              {"sbox", &SpriteSBox},
                                                              {"swbox", &SpriteSWBox},
                                                              {ShownHeadStone, &SpriteStone_1},
                                                              {ShownArmorStone, &SpriteStone_2},
                                                              {ShownWeaponStone, &SpriteStone_3},
                                                              {ShownWingStone, &SpriteStone_4},
                                                              {ShownRingStone, &SpriteStone_5},
                                                              {"sstone", &SpriteSkillStone}};
    // Stops at the shortest of the three lists, since they are filled separately in the template.
    for (int i = 0; i < Count(Attendances) && i < Count(ImageRewards) && i < Count(TextValues); ++i) {
        for (const auto& [kind, sprite] : pictures)
            if (Attendances[i].rtype == kind) ImageRewards[i]->SetSprite(*sprite);
        TextValues[i]->SetText("x" + ToText(Attendances[i].value, "N0"));
    }
}

void UI_EventAttendance::_InitDone() {
    // With 30 days collected, 30 % 28 = 2 and the first two marks show. At exactly 28 the result
    // is 0, so the board starts over without marks.
    const int n = JEventData::Instance->AttendanceValue_2 % Days;
    for (int i = 0; i < Count(ObjDone); ++i)
        ObjDone[i]->SetActive(i < n);
}

void UI_EventAttendance::_InitButtons() {
    for (const Ref<Button>& button : ButtonTake) {
        // Every button is hidden first, which also takes away the one just used when this runs
        // again after a claim.
        button->Object().SetActive(false);
        if (const Ref<Text> label = button->Object().Children().at(0)->FindInChildren<Text>(Search::All))
            label->SetText(OrvikTrans::Str("받기"));
    }
    const JEventData& events = *JEventData::Instance;
    // Equal counters mean that nothing waits to be collected, and no button is shown.
    if (events.AttendanceValue_2 >= events.AttendanceValue_1) return;
    // With 30 collected and 31 unlocked, 30 % 28 = 2 picks the third button. Later unlocked days
    // wait until this one is taken.
    const Ref<Button> take = ButtonTake.at(events.AttendanceValue_2 % Days);
    take->Object().SetActive(true);
    take->OnClick.Add({this, [this] { Take(); }});
}

void UI_EventAttendance::Take() {
    const int collected = JEventData::Instance->AttendanceValue_2;
    // Noted now and carried along to OnTaken, because the reply moves the collected count on and
    // the same lookup would then find the next day.
    const std::string rtype = Attendances.at(collected % Days).rtype;
    // The server gets the running number of the day, counted from 1 and not wrapped: after 30
    // collected days it is 31, though the board shows place 3.
    Common::JNet::DailyPresent(collected + 1, rtype,
                               {this, [this, rtype](const Value& reply) { OnTaken(rtype, reply); }}, nullptr);
}

void UI_EventAttendance::OnTaken(const std::string& rtype, const Value& reply) {
    // Must come before ApplyCommon, or the differences below would all be zero.
    const Holdings before = Holdings::Now();
    ApplyCommon(reply);
    if (rtype == "sbox" || rtype == "swbox") {
        // For "sbox" the review check gets the count from before the reply, for "swbox" the flag
        // is raised without a check.
        if (rtype == "sbox")
            OrvikUtils::IAReview::SetNeedToOpenReviewPopup(before.LegendaryWeapons);
        else
            OrvikUtils::IAReview::NeedToOpenReviewPopup = true;
        AttendanceChest::Open(reply["equipments"], {this, [this] { CloseAfterReward(); }});
        Lobby_EventViewHandler::RefreshInLobby();
    } else {
        const JUser& user = *JUser::Instance;
        const Ref<UI_PopupRewardPanel> panel = JPopupMgr::Instance->MakeSimpleRewardPopup({}, false);
        // The panel shows what the account gained, taken as new minus old: 500 before and 600
        // after gives 100. The amounts in Attendances serve the board's labels and play no part
        // here.
        panel->AddResult_RewardItem("cash", int(user.Cash() - before.Cash));
        panel->AddResult_RewardItem("gold", int(user.Gold - before.Gold));
        panel->AddResult_RewardItem("ss", user.SkillStone - before.SkillStone);
        const int stones[] = {user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon, user.MagicStone_Wing,
                              user.MagicStone_Ring};
        // ShownMagicStone counts from 1, the two arrays from 0, hence i + 1.
        for (int i = 0; i < 5; ++i)
            panel->AddResult_RewardItem(CurrencyKeys::ShownMagicStone(i + 1), stones[i] - before.Stones[i]);
        panel->PlayRewardPanel();
        panel->ClosedAction.Add({this, [this] { CloseAfterReward(); }});
        UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
        UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    }
    // Both read the counters that ApplyCommon has just renewed. If 5 collected became 6 with 7
    // unlocked, the sixth mark appears and the seventh button takes over.
    _InitButtons();
    _InitDone();
    if (UI_LimitedEvent::Instance) UI_LimitedEvent::Instance->RefreshCheckMark();
    Lobby_EventViewHandler::RefreshInLobby();
}

void UI_EventAttendance::CloseAfterReward() {
    // While UI_LimitedEvent exists this popup stays open; otherwise it closes through its own
    // close button, so the button's handlers run as on a press.
    if (!UI_LimitedEvent::Instance && ButtonClose) ButtonClose->OnClick();
}
