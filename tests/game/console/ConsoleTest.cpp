/*
 * Drives the maintenance console through its own widgets, as a person at the screen would, and
 * checks what its forms accept, show and send. The fixture loads the scene, Tab opens one page,
 * and the tests then fill fields and read either the text a check returns or the widgets that
 * react. Where a request matters, a ScriptedServer takes the backend's place, so the request can
 * be inspected and an answer fed back. Several forms run a series of checks in which a later
 * failure replaces an earlier message, so the tests mend the failures from the last check back to
 * the first.
 */
#include "base/text/Strings.h"
#include "base/time/Clock.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "game/AccountTest.h"
#include "game/backend/ScriptedServer.h"
#include "game/console/ConsoleDatePicker.h"
#include "game/console/UI_Maintenance.h"
#include "game/console/UI_Maintenance_Coupon.h"
#include "game/console/UI_Maintenance_Mail.h"
#include "game/console/UI_Maintenance_Notice.h"
#include "game/console/UI_Maintenance_Ranking.h"
#include "game/console/UI_Maintenance_User.h"
#include "game/console/UI_Maintenance_Ver.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

// The console opened by a signed-in account that is not an operator.
class ConsoleTest : public AccountTest {
protected:
    ConsoleTest() {
        Scenes::Load("Maintenance");
        Settle();
    }

    // Shows the tab at that position, which starts it.
    template <class T>
    static Ref<T> Tab(int position) {
        Scenes::FindComponent<UI_Maintenance>()->Toggles.at(position)->SetIsOn(true);
        Settle();
        return Scenes::FindComponent<T>();
    }

    // A popup that is not open gives an empty text, so a missing popup fails the comparison
    // instead of ending in a null reference.
    static std::string Popup(const std::string& name) {
        const Ref<JPopup> popup = JPopupMgr::Instance->GetPopup(name);
        return popup ? popup->TextContents->GetText() : "";
    }

    // Capping, splitting and clearing happen when an edit ends, so the handler is called here as
    // well. Tests that only need the raw text in a field use SetText alone.
    static void EndEdit(InputField& input, const std::string& text) {
        input.SetText(text);
        input.OnEndEdit(text);
    }
};

TEST_F(ConsoleTest, ATabBeyondTheSignInOpensOnlyForAnOperatorOrInADevelopmentRun) {
    const Ref<UI_Maintenance> shell = Scenes::FindComponent<UI_Maintenance>();
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->IsOpen());
    EXPECT_TRUE(shell->Objs[0]->IsActive());
    // Index 0 is the sign-in page, which stays reachable, so the locked tabs start at 1.
    for (size_t i = 1; i < shell->Toggles.size(); ++i) {
        EXPECT_FALSE(shell->Toggles[i]->Interactable) << i;
        EXPECT_FALSE(shell->Objs[i]->IsActive()) << i;
    }
    EXPECT_NE(shell->TextAccess->GetText().find("운영자 권한이 없는 계정"), std::string::npos);

    Application::SetDevelopment(true);
    // The scene is loaded again after the switch, and the shell is looked up anew because the
    // earlier one belonged to the previous load.
    Scenes::Load("Maintenance");
    Settle();
    const Ref<UI_Maintenance> open = Scenes::FindComponent<UI_Maintenance>();
    EXPECT_TRUE(open->IsOpen());
    open->Toggles[UI_Maintenance::VersionTab]->SetIsOn(true);
    Settle();
    EXPECT_TRUE(open->Objs[UI_Maintenance::VersionTab]->IsActive());
    EXPECT_FALSE(open->Objs[0]->IsActive());
    // The switch is static and would outlast this test, leaving the console open for the tests
    // that follow. The checks above are EXPECTs, which carry on after a failure, so this line is
    // still reached.
    Application::SetDevelopment(false);
}

TEST_F(ConsoleTest, ADayPickerOpensOnItsDayAndListsTheDaysOfTheChosenMonth) {
    EXPECT_EQ(ConsoleDatePicker::GetMaxDaysInMonth(2024, 2), 29);
    EXPECT_EQ(ConsoleDatePicker::GetMaxDaysInMonth(2023, 2), 28);
    EXPECT_EQ(ConsoleDatePicker::GetMaxDaysInMonth(2023, 4), 30);

    const Ref<UI_Maintenance_Mail> mail = Tab<UI_Maintenance_Mail>(1);
    const DateTime today = Clock::Now().Date();
    // Each picker is paired with its distance in days from today: mail expires 8 days ahead, the
    // login condition starts 14 days back and the creation condition is today.
    const std::pair<ConsoleDatePicker, int> pickers[] = {
        {{mail->InputExpiredYear, mail->DropExpiredMonth, mail->DropExpiredDay}, 8},
        {{mail->InputLoginYear, mail->DropLoginMonth, mail->DropLoginDay}, -14},
        {{mail->InputCreatedYear, mail->DropCreatedMonth, mail->DropCreatedDay}, 0}};
    for (const auto& [picker, offset] : pickers)
        EXPECT_EQ(picker.Value(), today.AddDays(offset).WithKind(DateTimeKind::Unspecified)) << offset;

    const ConsoleDatePicker expiry{mail->InputExpiredYear, mail->DropExpiredMonth, mail->DropExpiredDay};
    expiry.Year->SetText("2024");
    // Dropdown values count from 0, so 1 is February, which has 29 days in 2024.
    expiry.Month->SetValue(1);
    EXPECT_EQ(expiry.Day->Options().size(), 29u);
    expiry.Year->SetText("2023");
    // The month already stands at February, and choosing it again would be no change. Going by way
    // of April forces the rebuild that picks up the new year.
    expiry.Month->SetValue(3);
    expiry.Month->SetValue(1);
    EXPECT_EQ(expiry.Day->Options().size(), 28u);
    // Only a change of the month rebuilds the days.
    expiry.Year->SetText("2024");
    EXPECT_EQ(expiry.Day->Options().size(), 28u);
}

TEST_F(ConsoleTest, TheCouponFormReadsItsCodesCapsItsRewardsAndNamesTheLastFailingCheck) {
    // Commas, blanks, quotes and line breaks all separate or vanish, leaving the bare codes.
    EXPECT_EQ(UI_Maintenance_Coupon::ReadCodes("a1, b2,'c3'\nd4"), (std::vector<std::string>{"a1", "b2", "c3", "d4"}));
    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "code" + std::to_string(i) + ",";
    const std::vector<std::string> kept = UI_Maintenance_Coupon::ReadCodes(many);
    // Of the 150 codes the first 100 are kept, so the last one is code99. The ASSERT also guards
    // the call to back().
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept.back(), "code99");

    const Ref<UI_Maintenance_Coupon> coupon = Tab<UI_Maintenance_Coupon>(3);
    EndEdit(*coupon->InputIds, "a1, b2,'c3'\nd4");
    // The field is written back with one code per line and a line break after the last one too.
    EXPECT_EQ(coupon->InputIds->Text(), "a1\nb2\nc3\nd4\n");
    EndEdit(*coupon->InputGold, "2000000");
    EXPECT_EQ(coupon->InputGold->Text(), "1000000");
    // Takes the gold away again, so that the form has no reward when it is first checked.
    EndEdit(*coupon->InputGold, "0");

    // Two checks fail at once here: the group has three characters where four are needed, and
    // there is no reward. The reward is checked later, so its message wins until cash is added.
    coupon->InputCouponType->SetText("abc");
    EXPECT_EQ(coupon->CheckCoupon(), "쿠폰 보상을 세팅하세요.");
    coupon->InputCash->SetText("10");
    EXPECT_EQ(coupon->CheckCoupon(), "쿠폰 그룹을 유니크하게 4자 이상 입력하세요.");
    coupon->InputCouponType->SetText("spring");
    coupon->InputCount->SetText("0");
    EXPECT_EQ(coupon->CheckCoupon(), "발급할 쿠폰 수량을(1 이상) 정상적으로 입력하세요.");
    // A code for everybody has no count.
    coupon->ToggleUnlimited->SetIsOn(true);
    EXPECT_TRUE(coupon->ObjConditionToAll->IsActiveSelf());
    EXPECT_FALSE(coupon->ObjConditionLimited->IsActiveSelf());
    EXPECT_FALSE(coupon->ToggleUseIds->Interactable);
    EXPECT_EQ(coupon->CheckCoupon(), "쿠폰 번호를 유니크하게 4자 이상 입력하세요.");
    // The count is still 0 from above, yet the form passes, because only a limited coupon needs
    // one.
    coupon->InputOneId->SetText("WELCOME");
    EXPECT_EQ(coupon->CheckCoupon(), "");
}

TEST_F(ConsoleTest, TheMailFormNamesTheLastFailingCheck) {
    const Ref<UI_Maintenance_Mail> form = Tab<UI_Maintenance_Mail>(1);
    form->InputContents_ko->SetText("선물");
    form->InputContents_en->SetText("Gift");
    // Three things are wrong: no recipient, four English characters of six, and two Korean ones of
    // three. They come to light in that order as each is mended.
    EXPECT_EQ(form->CheckMail(form->ToMailData()), "받을 대상 uid를 입력하세요.");
    // Blanks are dropped even inside an entry, so "u 3" becomes u3.
    EndEdit(*form->InputUids, "u1, u2\nu 3");
    EXPECT_EQ(form->Uids, (std::vector<std::string>{"u1", "u2", "u3"}));
    EXPECT_EQ(form->CheckMail(form->ToMailData()), "영어 메시지를 6자 이상 입력하세요.");
    form->InputContents_en->SetText("A gift");
    EXPECT_EQ(form->CheckMail(form->ToMailData()), "한국어 메시지를 3자 이상 입력하세요.");
    // Length is counted in characters and not bytes: the earlier two-syllable text takes six bytes
    // in UTF-8 and was still too short, while three syllables are enough.
    form->InputContents_ko->SetText("선물함");
    EXPECT_EQ(form->CheckMail(form->ToMailData()), "");

    // A pet that the table lacks is cleared as soon as it is typed; pieces go with a known pet.
    EndEdit(*form->InputPetId, "99");
    EXPECT_EQ(form->InputPetId->Text(), "");
    EndEdit(*form->InputPetId, "61001");
    EndEdit(*form->InputPetCount, "100");
    // The pet and its pieces share one number, id * 100 + pieces. A typed 100 would carry over
    // into the id, so getting 61001 back shows that the count was held below 100.
    EXPECT_EQ(form->ToMailData().pet / 100, 61001);
    EndEdit(*form->InputPetCount, "0");
    EXPECT_EQ(form->CheckMail(form->ToMailData()), "소환수 조각을 1~99개 사이로 지급이 가능합니다.");
    EndEdit(*form->InputPetCount, "5");
    // 61001 * 100 + 5 = 6100105.
    EXPECT_EQ(form->ToMailData().pet, 6100105);
    EXPECT_EQ(form->ToMailData().has_reward, 0);

    form->ToggleIsToAll->SetIsOn(true);
    EXPECT_TRUE(form->ObjToAll->IsActiveSelf());
    EXPECT_EQ(form->CheckMail(form->ToMailData()),
              "반드시 키 값을 설정해야합니다. key값은 유니크한 값으로 이전 값과 중복되지 않도록 날짜를 넣어주세요.");
    form->InputKey->SetText("spring_2026");
    EXPECT_EQ(form->CheckMail(form->ToMailData()), "");
    const DateTime today = Clock::Now();
    // The login condition is moved from 14 days back to today, which leaves less than a day. Month
    // and day are list positions counted from 0, hence the - 1, and they are set silently so that
    // no change handler runs in between.
    form->InputLoginYear->SetText(std::to_string(today.Year()));
    form->DropLoginMonth->SetValueSilently(today.Month() - 1);
    form->DropLoginDay->SetValueSilently(today.Day() - 1);
    EXPECT_EQ(form->CheckMail(form->ToMailData()), "최근 로그인 조건이 하루도 되지 않습니다.");
}

// A mail to listed users has no conditions: they go as the earliest day's midnight on the device's clock.
TEST_F(ConsoleTest, AMailToListedUsersIsSummedUpAndTimedAsTheDeviceWritesDays) {
    ScriptedServer server;
    server.TakeOver(*Local);
    Application::SetShortDatePattern("dd.MM.yyyy");
    const TimeSpan west(-5, 0, 0);
    // The clock is held at the present moment, five hours behind UTC, so the expiry worked out
    // below cannot drift from the one the form computes.
    Clock::Fix(Clock::Now().UnixMs(), west);
    const Ref<UI_Maintenance_Mail> form = Tab<UI_Maintenance_Mail>(1);
    form->InputContents_ko->SetText("선물함");
    form->InputContents_en->SetText("A gift");
    EndEdit(*form->InputUids, "u1");
    form->ButtonSubmit->OnClick();
    // Submitting only opens the summary. The request goes out once its yes button is pressed.
    RunFrames();
    const DateTime expiry = Clock::Now().Date().AddDays(8);
    EXPECT_EQ(Split(Popup("check"), '\n').front(), "보관 기한 = " + ToText(expiry, "dd.MM.yyyy"));
    JPopupMgr::Instance->GetPopup("check")->ButtonYes->OnClick();
    RunFrames();

    ASSERT_EQ(server.Function, "zz_add_mail");
    // Local midnight is turned into UTC by subtracting the offset. West is -18,000,000 ms, so the
    // subtraction adds five hours: midnight there is 05:00 UTC. The expiry below is converted in
    // the same way.
    const int64_t earliestMidnight = DateTime().UnixMs() - west.TotalMilliseconds();
    EXPECT_EQ(server.Request["created_at"].AsInt64(), earliestMidnight);
    EXPECT_EQ(server.Request["login_at"].AsInt64(), earliestMidnight);
    EXPECT_EQ(server.Request["expired_at"].AsInt64(), expiry.UnixMs() - west.TotalMilliseconds());
    EXPECT_EQ(server.Request["key"].AsText(), "");
}

TEST_F(ConsoleTest, TheVersionFormLooksAtTheLinksLastAndSendsThemOnOneLine) {
    const Ref<UI_Maintenance_Ver> form = Tab<UI_Maintenance_Ver>(4);
    for (const Ref<InputField>& input : {form->InputAppVerAOS, form->InputAppMinVerAOS, form->InputAppVerAOSO,
                                         form->InputAppMinVerAOSO, form->InputAppVerIOS, form->InputAppMinVerIOS})
        input->SetText("1.10");
    form->InputSystemVer->SetText("0");
    for (const Ref<InputField>& input : {form->InputDownloadUrlAOS, form->InputDownloadUrlAOSO})
        input->SetText("https://a.b");
    // A link made of nothing but line breaks counts as missing.
    form->InputDownloadUrlIOS->SetText("\r\n\n");
    EXPECT_EQ(form->CheckVer(), "IOS 다운르도 url을 정상적으로 입력하세요.");
    // Now a version is wrong too, but the message stays the same because the links are checked
    // after the versions.
    form->InputAppVerIOS->SetText("1.x");
    EXPECT_EQ(form->CheckVer(), "IOS 다운르도 url을 정상적으로 입력하세요.");
    // A break inside a link does not make it fail, since breaks are taken out before sending. With
    // the links in order, the bad version comes to light.
    form->InputDownloadUrlIOS->SetText("https://a\r\n.b");
    EXPECT_EQ(form->CheckVer(), "버전은 소수점 1자리 형태의 숫자로 입력하셔야 합니다.");
    form->InputAppVerIOS->SetText("1.2");
    EXPECT_EQ(form->CheckVer(), "");
    EXPECT_EQ(UI_Maintenance_Ver::WithoutLineBreaks("https://a\r\n.b\r/c\n"), "https://a.b/c");
}

TEST_F(ConsoleTest, TheNoticeWindowMustStartBeforeItEnds) {
    const Ref<UI_Maintenance_Notice> notice = Tab<UI_Maintenance_Notice>(2);
    EXPECT_EQ(notice->DropStartYear->Options().size(), 3u);
    EXPECT_EQ(notice->DropStartHour->Options().size(), 24u);
    EXPECT_EQ(notice->DropEndMin->Options().size(), 60u);
    // As first opened, the window does not end after it starts and is refused. Moving the end one
    // hour past the start is enough to pass.
    EXPECT_EQ(notice->CheckNotice(), "점검 시작/종료 시간을 다시 확인해주세요.");
    // This needs a start before 23 o'clock, because the list ends at position 23.
    notice->DropEndHour->SetValue(notice->DropStartHour->GetValue() + 1);
    EXPECT_EQ(notice->CheckNotice(), "");
    notice->DropStartYear->SetValue(1);
    // Position 3 is April, hence the 30 days below.
    notice->DropStartMonth->SetValue(3);
    EXPECT_EQ(notice->DropStartDay->Options().size(), 30u);
}

TEST_F(ConsoleTest, TheRankingRowsReadTheBoardsScores) {
    // A score holds the wave times 10,000,000 plus a remainder that grows as the time gets
    // shorter. Here 123 waves leave 4,500, and 10,000,000 - 4,500 = 9,995,500 ms, which is 166
    // minutes and 35 seconds.
    EXPECT_EQ(UI_Maintenance_Ranking::InfiniteRow(21, 1'230'004'500, 7), "21/123w/166:35/Lv7");
    // The 1 is the millions digit, and 65433 is 100,000 less the last five digits, 34,567.
    EXPECT_EQ(UI_Maintenance_Ranking::DimensionRow(3, 1'234'567, 9), "3/1/65433s/Lv9");
    EXPECT_EQ(UI_Maintenance_Ranking::WorldBossRow(1, 1'234'567, 40), "1/1,234,567/Lv40");
    EXPECT_EQ(UI_Maintenance_Ranking::WithoutDevelopmentPrefix("zdev_abc"), "abc");
    EXPECT_EQ(UI_Maintenance_Ranking::GetLvFromUserInfo(UI_Maintenance_Ranking::UnknownRow), 0);

    const Ref<UI_Maintenance_Ranking> tab = Tab<UI_Maintenance_Ranking>(6);
    // Typing the first rank fills in the last one for a window of 20 ranks, both ends included.
    tab->InputRankMin->SetText("21");
    EXPECT_EQ(tab->InputRankMax->Text(), "40");
    // The fields are split at the bars, and the nickname arrives URL-encoded. An item packs its id
    // * 100,000, one part * 1,000 and a last part, shown as "/5 +17". The LL is needed because
    // 4,010,105,017 does not fit a 32-bit int. The second item, 9999 with zeros behind it, leaves
    // its field blank.
    tab->SetUserInfo("12|a%20b|3|" + std::to_string(40101LL * 100'000 + 5 * 1000 + 17) + "|999900000", true);
    EXPECT_EQ(tab->TextUserLevel->GetText(), "User Level : 12");
    EXPECT_EQ(tab->InputUserNickname->Text(), "a b");
    EXPECT_EQ(tab->InputUserItem[0]->Text(), "4010105017");
    EXPECT_NE(tab->TextUserItem[0]->GetText().find("/5 +17"), std::string::npos);
    EXPECT_EQ(tab->InputUserItem[1]->Text(), "");
}

// The window asks for ranks from 0, and the infinite board names itself before the slice.
TEST_F(ConsoleTest, AListingAsksForItsWindowAndFillsTheRowsThatComeBack) {
    ScriptedServer server;
    server.TakeOver(*Local);
    const Ref<UI_Maintenance_Ranking> tab = Tab<UI_Maintenance_Ranking>(6);
    tab->ToggleInfinite->SetIsOn(true);
    tab->ToggleLastSeason->SetIsOn(true);
    tab->InputRankMin->SetText("21");
    tab->ButtonFindRank->OnClick();
    RunFrames();

    ASSERT_EQ(server.Function, "infinite_ranking");
    const std::vector<std::string> keys = server.Request.Keys();
    // Guards the begin() + 5 below. Only the first five keys and their order are compared, so
    // others may follow them.
    ASSERT_GE(keys.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 5),
              (std::vector<std::string>{"is_arcade", "min", "max", "include_top", "last_season"}));
    EXPECT_EQ(server.Request["is_arcade"], 0);
    // Ranks 21 to 40 on screen become 20 to 39 in the request.
    EXPECT_EQ(server.Request["min"], 20);
    EXPECT_EQ(server.Request["max"], 39);
    EXPECT_EQ(server.Request["include_top"], 0);
    EXPECT_EQ(server.Request["last_season"], 1);

    // The ranking alternates user and score, while user_info has one entry per user in the same
    // order. The second user has no info and is shown at level 0. Its score of exactly two waves
    // has no remainder, which gives the full 10,000 seconds, 166:40.
    server.Answer(JNetResult::Success,
                  Value::Object({{"ranking", Value::Array({"u1", 1'230'004'500LL, "zdev_u2", 20'000'000})},
                                 {"user_info", Value::Array({"7|a|0", Value()})}}));
    RunFrames();
    EXPECT_EQ(tab->TextRank[0]->GetText(), "21/123w/166:35/Lv7");
    EXPECT_EQ(tab->TextRank[1]->GetText(), "22/2w/166:40/Lv0");
    // The row's field keeps the user's id as the server sent it, prefix included.
    EXPECT_EQ(tab->InputRankUids[1]->Text(), "zdev_u2");
    EXPECT_TRUE(tab->ButtonsRankDetail[1]->Interactable);
    // Two users came back, so the third row stays empty and its button cannot be pressed.
    EXPECT_EQ(tab->TextRank[2]->GetText(), "");
    EXPECT_FALSE(tab->ButtonsRankRemove[2]->Interactable);
}

TEST_F(ConsoleTest, TheGradeDecidesTheOptionRowsTheLevelCapAndTheDuplicateCheck) {
    const Ref<UI_Maintenance_User> tab = Tab<UI_Maintenance_User>(7);
    // Each grade is paired with its highest level. The second option row appears from grade 3, the
    // third from 5, the fourth from 6 and the mythic one from 7.
    const std::pair<int, int> grades[] = {{2, 20}, {3, 30}, {5, 60}, {6, 70}, {7, 80}};
    for (const auto& [grade, level] : grades) {
        // The list starts at grade 1 in position 0.
        tab->DropGrage->SetValue(grade - 1);
        EXPECT_EQ(tab->SliderLv->MaxValue(), level) << grade;
        EXPECT_EQ(tab->ObjOps_2->IsActiveSelf(), grade > 2) << grade;
        EXPECT_EQ(tab->ObjOps_3->IsActiveSelf(), grade > 4) << grade;
        EXPECT_EQ(tab->ObjOps_4->IsActiveSelf(), grade > 5) << grade;
        EXPECT_EQ(tab->ObjOps_mythic->IsActiveSelf(), grade > 6) << grade;
    }
    // The default choices of the slots differ.
    EXPECT_NE(tab->DropOpId_1->GetValue(), -1);
    const auto chosen = [](const Ref<Dropdown>& drop) { return drop->Options().at(drop->GetValue()); };
    EXPECT_NE(chosen(tab->DropOpId_1), chosen(tab->DropOpId_2));
    EXPECT_NE(chosen(tab->DropOpId_3), chosen(tab->DropOpId_4));

    tab->SliderOpValue_1->SetValue(150);
    EXPECT_EQ(tab->InputOpValue_1->Text(), "150");
    // No two options are alike, so the request gets past the duplicate check and asks for
    // confirmation.
    tab->AddEquipment();
    EXPECT_NE(Popup("check").find("지급 하시겠습니까?"), std::string::npos);
}

} // namespace
