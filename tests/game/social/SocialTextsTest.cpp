// The profiles' and the rankings' own texts: their captions, places in plain digits, and the experience line.
#include "engine/widgets/Widgets.h"
#include "game/LobbyAccountTest.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/framework/util/UserInfo.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/social/profile/UI_OtherUserProfile.h"
#include "game/social/profile/UI_UserProfile.h"
#include "game/social/ranking/UI_ItemRanking.h"

#include <gtest/gtest.h>

namespace {

// The helpers place a view by its path, give it numbers of their own or let it read the player's
// singletons, and return the view or the one text under test. The places have four digits, so a
// thousands separator slipping in would show.
class SocialTextsTest : public LobbyAccountTest {
protected:
    // ShowProfile takes no arguments: the experience and the boss place come from JUser and
    // BossBattleData, so a test sets those before it calls this.
    static Ref<UI_UserProfile> OwnProfile() {
        const Ref<UI_UserProfile> profile = Place<UI_UserProfile>("UI/Profile/user_profile");
        profile->ShowProfile();
        RunFrames(1);
        return profile;
    }

    // Fills the same view as OwnProfile, but from a ranking record handed to UpdateValues. The two
    // places differ, 2345 and 1234, so a mix-up of arcade and hardcore would fail the test.
    static Ref<UI_UserProfile> OthersProfile() {
        const Ref<UI_UserProfile> profile = Place<UI_UserProfile>("UI/Profile/user_profile");
        RankingBaseData record;
        record.Init();
        record.nickName = "Bo";
        record.arcadeRank = 2345;
        record.hardcoreRank = 1234;
        profile->UpdateValues(&record, nullptr, {}, {}, false);
        return profile;
    }

    // The row's grade comes out on this view's hardcore line: 1234 in, place 1234 out.
    static std::string LighterViewsPlace() {
        const Ref<UI_OtherUserProfile> view = Place<UI_OtherUserProfile>("UI/Profile/other_user_profile");
        RunFrames(1);
        RankingData row{.grade = 1234, .nickname = "Cy", .level = 5};
        view->SetDate(&row, nullptr);
        return view->TextDataHardcoreRanking->GetText();
    }

    // No row is set here: the caption has to stand without any player's data.
    static std::string LighterViewsLoginsCaption() {
        const Ref<UI_OtherUserProfile> view = Place<UI_OtherUserProfile>("UI/Profile/other_user_profile");
        RunFrames(1);
        return view->TextTransLogin->GetText();
    }

    // The row adds a share to the place, worked out from the total in the second argument: 1234 of
    // 123400 is 1.00%, hence the "(~1.00%)" that the test expects.
    static std::string RankingRowsPlace() {
        const Ref<UI_ItemRanking> row = Place<UI_ItemRanking>("UI/Ranking/row");
        RankingData data{.grade = 1234, .nickname = "Di", .level = 7, .floor = 12, .recordTime = "00:01:02"};
        row->SetRankingData(&data, 123400, -1);
        return row->TextGrade->GetText();
    }
};

TEST_F(SocialTextsTest, EachTextKeepsItsOwnCaptionAndPlainDigits) {
    JUser::Instance->Level = 60;
    JUser::Instance->Exp = 1200;
    // The experience line shows 1200 against this amount. Requiring at least 1000 gives the second
    // number four digits as well, where a separator would be seen.
    const int need = Common::UserInfo::NeedExp(60);
    ASSERT_GE(need, 1000);
    BossBattleData::Instance->WorldRank = 1234;
    // With a total of 0 there is no share to work out, so the bare place is expected.
    BossBattleData::Instance->WorldTotal = 0;
    const Ref<UI_UserProfile> own = OwnProfile();
    const Ref<UI_UserProfile> others = OthersProfile();
    const std::string tower = OrvikTrans::Str("무한던전 랭킹");
    struct Case {
        const char* Text;
        std::string Shown, Expected;
    };
    // The texts are all read while this array is built, before the first comparison. The logins'
    // captions and the button's word are compared with literal English, since a lookup by their
    // shared Korean would not show which meaning came out.
    const Case cases[] = {
        {"the logins' caption", own->TextTransLogin->GetText(), "Days logged in"},
        {"another's logins' caption", others->TextTransLogin->GetText(), "Days logged in"},
        {"the lighter view's logins' caption", LighterViewsLoginsCaption(), "Days logged in"},
        {"the sign-in button's word", OrvikTrans::Str("로그인"), "Log in"},
        {"the arcade caption", own->TextTransArcadeRanking->GetText(), tower},
        {"the hardcore caption", own->TextTransHardcoreRanking->GetText(), tower},
        {"the experience caption", own->TextTransExp->GetText(), OrvikTrans::Str("경험치") + " :"},
        {"the experience", own->TextDataExp->GetText(), " 1200/" + std::to_string(need)},
        {"the own world boss place", own->TextDataWorldBossRanking->GetText(), OrvikTrans::Str("{0}위", "1234")},
        {"another's arcade place", others->TextDataArcadeRanking->GetText(), OrvikTrans::Str("{0}위", "2345")},
        {"another's hardcore place", others->TextDataHardcoreRanking->GetText(), OrvikTrans::Str("{0}위", "1234")},
        {"the lighter view's place", LighterViewsPlace(), OrvikTrans::Str("{0}위", "1234")},
        {"a ranking row's place", RankingRowsPlace(), OrvikTrans::Str("{0}위", "1234") + "(~1.00%)"},
    };
    // EXPECT rather than ASSERT lets the remaining texts be checked after a mismatch.
    for (const Case& c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Text;
}

// Before any ranked fight the own Sanctum line reads place 0, as a place, where another player's reads "-".
TEST_F(SocialTextsTest, TheOwnSanctumLineReadsItsPlaceAlsoAtZero) {
    BossBattleData::Instance->WorldRank = 0;
    BossBattleData::Instance->WorldTotal = 0;
    EXPECT_EQ(OwnProfile()->TextDataWorldBossRanking->GetText(), OrvikTrans::Str("{0}위", 0));
    EXPECT_EQ(OthersProfile()->TextDataWorldBossRanking->GetText(), "-");
}

// The count's caption keeps the Korean of the sign-in button, which only the English tells apart.
TEST_F(SocialTextsTest, TheLoginsCaptionKeepsItsKorean) {
    // The language changes before the profiles are placed, so that their captions come out in
    // Korean.
    OrvikTrans::Init("ko", true);
    EXPECT_EQ(OwnProfile()->TextTransLogin->GetText(), "로그인");
    EXPECT_EQ(OthersProfile()->TextTransLogin->GetText(), "로그인");
}

} // namespace
