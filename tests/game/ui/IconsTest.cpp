/*
 * The tests make icons and rows from their templates, give them values directly or through the
 * player's data singletons, and read back the sprites, texts and active flags that result. The
 * data has to be in place before the call or frame in which a widget reads it. Several tests use
 * one widget for many cases, which also shows that nothing of the case before is left on it.
 */
#include "base/time/Clock.h"
#include "engine/input/Input.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/pointer/HitTest.h"
#include "game/AccountTest.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/pets/PetData.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconMail.h"
#include "game/ui/icons/UI_IconMaterial.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/UI_IconQuest.h"
#include "game/ui/icons/UI_IconWarehouse.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/help/JPopup_HelpWithImage.h"
#include "game/ui/widgets/UI_Gauge.h"

namespace {

using IconsTest = AccountTest;

TEST_F(IconsTest, RewardKeysPickTheirKindAndMultipliersRoundToEven) {
    const auto res = Templates::Load<UI_IconItem>("UI/Icon/icon_item");
    // A key of no known kind gives an empty reference, so callers can test the result.
    EXPECT_FALSE(UI_IconItem::CreateRewards(res, {}, "nonsense", 1));
    const auto stone = UI_IconItem::CreateRewards(res, {}, "stone_3", 7);
    // For this key one number carries two values: divided by 10000 it gives the material, 51004,
    // and the remainder is the amount, 1200. An amount of 10000 or more would spill into the
    // material's number.
    const auto scroll = UI_IconItem::CreateRewards(res, {}, "cres", 51004 * 10000 + 1200);
    RunFrames();
    EXPECT_TRUE(stone->ImageIcon->GetSprite() == stone->ImageIconStone_3);
    EXPECT_EQ(scroll->CosMaterialIdx, 51004);
    EXPECT_EQ(scroll->TextTitle->GetText(), " +1,200");

    // 7 x 1.5 is 10.5, which lies exactly between two whole numbers and goes to the even one, 10.
    // Rounding halves up would give 11.
    stone->SetValueByMulti(1.5f, true);
    EXPECT_EQ(stone->Value_1, 10);
    EXPECT_EQ(stone->TextBonus->GetText(), "X1.5");
}

TEST_F(IconsTest, AnItemIconDrawsTheFirstKindAndFramesMaterialsByTheirRange) {
    const auto res = Templates::Load<UI_IconItem>("UI/Icon/icon_item");
    const auto both = UI_IconItem::CreateGold(res, {}, 5);
    // The icon now counts as gold and as dia at once. Refresh has to settle on one kind for both
    // the frame and the picture, and dia comes before gold.
    both->IsDia = true;
    both->Refresh();
    EXPECT_TRUE(both->ImageBack->GetSprite() == both->ImageBackDia);
    EXPECT_TRUE(both->ImageIcon->GetSprite() == both->ImageIconDia);

    // The cases stand on both sides of each border: 500000 to 509999, both included, have the
    // normal frame, and the numbers next to that range the special one.
    const struct {
        int Material;
        bool IsNormal;
    } cases[] = {{499999, false}, {500000, true}, {509999, true}, {510000, false}};
    for (const auto& [material, isNormal] : cases) {
        const auto icon = UI_IconItem::CreateCosMaterials(res, {}, material, 0);
        icon->Refresh();
        EXPECT_TRUE(icon->ImageBack->GetSprite() ==
                    (isNormal ? icon->ImageBackCostume_Normal : icon->ImageBackCostume_Special))
            << material;
    }
}

TEST_F(IconsTest, AMailTicketOfAnUnknownKindHasASlotWithoutAPicture) {
    const auto row = Instantiate(Templates::Load<UI_IconMail>("UI/Icon/icon_mail"));
    const auto mail = MakeShared<MailData>();
    mail->gold = 500;
    // No ticket picture belongs to this value. The gold fills slot 0 and the ticket takes slot 1,
    // which stays visible though its sprite is empty; slot 2 has no reward and is off.
    mail->eselect = 99;
    row->Refresh(mail, true);
    EXPECT_EQ(row->TextRewards[0]->GetText(), "500");
    EXPECT_TRUE(row->ObjRewards[1]->IsActive());
    EXPECT_FALSE(row->ImageRewards[1]->GetSprite());
    EXPECT_FALSE(row->ObjRewards[2]->IsActive());
}

// The server names a choice ticket by the grade of the item that it makes, legendary being grade 5; the grades above
// the heroic one show the legendary ticket.
TEST_F(IconsTest, AMailTicketShowsThePictureOfItsGrade) {
    const auto row = Instantiate(Templates::Load<UI_IconMail>("UI/Icon/icon_mail"));
    // The picture changes between 4 and 5. The mail holds nothing but the ticket, so it takes slot
    // 0, and the amount beside it is 1 whatever the grade.
    const struct {
        int Grade;
        const char* Picture;
    } cases[] = {{1, "choice_hero"}, {4, "choice_hero"}, {5, "choice_legend"}, {7, "choice_legend"}};
    for (const auto& [grade, picture] : cases) {
        const auto mail = MakeShared<MailData>();
        mail->eselect = grade;
        row->Refresh(mail, true);
        EXPECT_EQ(row->ImageRewards[0]->GetSprite().Name(), picture) << grade;
        EXPECT_EQ(row->TextRewards[0]->GetText(), "1") << grade;
    }
}

TEST_F(IconsTest, AQuestThatOpensWithinTheHourCountsItsMinutes) {
    constexpr int64_t Second = 1000, Minute = 60 * Second, Day = 24 * 60 * Minute;
    // Whole minutes are shown with the seconds dropped, so 20 min 30 s reads 20, and the spare
    // half minute keeps the text stable while the test runs. Less than a minute is shown as 1, not
    // 0.
    const struct {
        int64_t Left;
        const char* Shown;
    } cases[] = {{20 * Minute + 30 * Second, "Opens in 0 h 20 min"}, {30 * Second, "Opens in 0 h 1 min"}};
    LumenPassData& pass = *LumenPassData::Instance;
    // The two lists go together by index: quest 5 opens three days after the pass starts.
    pass.QuestIds = {5};
    pass.QuestDelays = {3};
    for (const auto& [left, shown] : cases) {
        const auto row = Instantiate(Templates::Load<UI_IconQuest>("UI/Icon/icon_season_quest"));
        row->Qid = 5;
        // The negated remaining time, taken for a start of 0 and no days, stands for the present.
        // The start is therefore now - 3 days + left, and the quest's delay of three days ends
        // `left` milliseconds from now.
        pass.StartAt = -JServerTime::Instance->GetRemainToFewDays(0, 0) - 3 * Day + left;
        row->SetTakableItem();
        EXPECT_TRUE(row->ObjNotYetOpenImage->IsActive());
        EXPECT_EQ(row->TextNotYetOpenTime->GetText(), shown);
        DestroyNow(row->Object());
    }
}

// A quest's equipment reward shows at its own size, an icon made to the size of its slot, which holds it whole.
TEST_F(IconsTest, AQuestsEquipmentRewardFitsItsSlotAtItsOwnSize) {
    const auto row = Instantiate(Templates::Load<UI_IconQuest>("UI/Icon/icon_quest"), UI_Root::Root);
    row->Qid = 99901;
    row->Refresh();
    // The bounds below are read only after layout has had its frames.
    RunFrames(2);
    ASSERT_TRUE(row->IconEquipment);
    // The icon is not scaled down to fit: its scale is 1, so the fit has to come from its own
    // size.
    EXPECT_EQ(row->IconEquipment->Object().LocalScale(), Vec3(1, 1, 1));
    const Bounds icon = row->IconEquipment->Rect().WorldBounds();
    const Bounds slot = row->ObjRewards[row->EquipmentIconIdxObj]->Rect().WorldBounds();
    // Half a unit of slack on each side absorbs rounding in the layout.
    EXPECT_GE(icon.Min.X, slot.Min.X - 0.5f);
    EXPECT_LE(icon.Max.X, slot.Max.X + 0.5f);
    EXPECT_GE(icon.Min.Y, slot.Min.Y - 0.5f);
    EXPECT_LE(icon.Max.Y, slot.Max.Y + 0.5f);
    DestroyNow(row->Object());
}

TEST_F(IconsTest, AReusedQuestRowGivesItsSlotBackTheRewardPicture) {
    const auto row = Instantiate(Templates::Load<UI_IconQuest>("UI/Icon/icon_quest"));
    row->Qid = 99901;
    row->Refresh();
    ASSERT_TRUE(row->IconEquipment);
    // The equipment icon stands in slot 0 in place of that slot's own picture, which is switched
    // off meanwhile.
    EXPECT_EQ(row->EquipmentIconIdxObj, 0);
    EXPECT_FALSE(row->ImageRewards[0]->Object().IsActive());
    // Kept to follow the icon after the row has dropped it.
    const Ref<UI_IconEquipment> reward = row->IconEquipment;

    row->Qid = 99906;
    row->Refresh();
    RunFrames();
    EXPECT_FALSE(row->IconEquipment);
    // The reference turns empty only because the icon was destroyed; had the row merely forgotten
    // it, this one would still hold and the old icon would lie over the new picture.
    EXPECT_FALSE(reward);
    EXPECT_TRUE(row->ImageRewards[0]->Object().IsActive());
    EXPECT_EQ(row->TextRewards[0]->GetText(), "10,000");
    DestroyNow(row->Object());
}

// The countdown over a season quest of a later week takes the touch: the server would refuse the quest until its week
// has begun, which it counts as the game does.
TEST_F(IconsTest, ACoveredSeasonQuestTakesNoTapUntilItsWeekHasBegun) {
    constexpr int64_t Day = 86'400'000;
    LumenPassData& pass = *LumenPassData::Instance;
    pass.QuestIds = {201};
    pass.QuestDelays = {7};
    // The pass is a shared singleton, so what the quest depends on is set afresh here: its delay,
    // its counter and the list of quests already done.
    pass.QuestValues.clear();
    pass.QuestValues.Add("mcnt", 3000);
    pass.DoneQuestIds = {};
    const auto row = Instantiate(Templates::Load<UI_IconQuest>("UI/Icon/icon_season_quest"), UI_Root::Root);
    row->Qid = 201;
    row->IsSeason = true;
    int taps = 0;
    row->ButtonQuest->OnClick.Add({nullptr, [&taps] { ++taps; }});
    // The tap goes through the input queue at the button's place on the screen, so whatever lies
    // on top there gets it. Calling the button's OnClick directly would pass by the cover that
    // this test is about.
    const auto tap = [&] {
        const Vec2 at = HitTest::ScreenCenter(row->ButtonQuest->Object());
        Input::Push(InputEvent::PointerDown(at));
        Input::Push(InputEvent::PointerUp(at));
        RunFrames(2);
    };
    constexpr int64_t Minute = 60'000;
    // How long before or after the opening the row is looked at.
    for (const int64_t after : {-Minute, Minute}) {
        const bool isOpen = after > 0;
        // The quest opens at the start plus seven days, which is now - after. With -1 minute the
        // opening is still a minute away, with +1 minute it was a minute ago.
        pass.StartAt = JServerTime::Instance->Now() - 7 * Day - after;
        row->Refresh();
        RunFrames();
        // The data's own answer and the cover on the row must agree, or a player could tap a quest
        // that is refused.
        EXPECT_EQ(pass.IsEnableToQuest(201), isOpen);
        EXPECT_EQ(row->ObjNotYetOpenImage->IsActive(), !isOpen);
        taps = 0;
        tap();
        EXPECT_EQ(taps, isOpen ? 1 : 0) << after;
    }
    DestroyNow(row->Object());
}

// The shared widgets write their figures as plain digits: a gauge's value, a material's amount, a quest's goal and its
// count, which only a daily quest holds at its goal, and the days before a mail expires; the elements' guide keeps the
// mark of its heading.
TEST_F(IconsTest, AWarehouseSlotCapsItsCountAndHidesASingleOne) {
    const Ref<UI_IconWarehouse> slot = Instantiate(Templates::Load<UI_IconWarehouse>("UI/Icon/icon_warehouse"));
    // The plus sign marks a count that was cut: 1,234,567 becomes 999,999+, while exactly 999,999
    // has no sign. The last case is a single item, whose count is hidden and so has no text to
    // compare.
    const struct {
        int Given, Kept;
        const char* Shown;
    } cases[] = {{1'234'567, 999'999, "999,999+"}, {999'999, 999'999, "999,999"}, {1'500, 1'500, "1,500"}, {1, 1, ""}};
    for (const auto& [given, kept, shown] : cases) {
        slot->Init("stone_3", given, true, false);
        // The slot keeps the cut count itself, not just its text, so Num is no measure of the real
        // stock above the cap.
        EXPECT_EQ(slot->Num, kept);
        EXPECT_EQ(slot->TextChoose->Object().IsActiveSelf(), given != 1) << given;
        if (given != 1) EXPECT_EQ(slot->TextChoose->GetText(), shown);
        EXPECT_EQ(slot->ImageChoose->GetSprite(), slot->SpriteStone_3);
        EXPECT_FALSE(slot->ObjDisable->IsActiveSelf());
    }
    // Clearing sets the count to 0, turns the disabled look on and stops the button from taking
    // clicks.
    slot->ClearIcon();
    EXPECT_EQ(slot->Num, 0);
    EXPECT_TRUE(slot->ObjDisable->IsActiveSelf());
    EXPECT_FALSE(slot->ButtonChoose->Interactable);
}

TEST_F(IconsTest, TheWidgetsWriteTheirTextsAndFiguresAsTheyStand) {
    // The expected quest and mail texts below are Korean, so the language is set before any widget
    // writes one.
    OrvikTrans::Init("ko", true);
    JEventData::Instance->Quests["bcnt"] = 7;
    JEventData::Instance->Quests["mcnt"] = 12'345;
    JEventData::Instance->QuestsDaily["bcnt"] = 7;
    // Refresh reads the counters, so they are filled in before this helper is called.
    const auto quest = [](int qid) {
        const Ref<UI_IconQuest> row = Instantiate(Templates::Load<UI_IconQuest>("UI/Icon/icon_quest"));
        row->Qid = qid;
        row->Refresh();
        return row;
    };
    const Ref<UI_IconQuest> boss = quest(90501), monsters = quest(90404), daily = quest(80003);
    const Ref<UI_IconMaterial> material = Instantiate(Templates::Load<UI_IconMaterial>("UI/Icon/icon_material"));
    material->Value = 1'234'567;
    const Ref<UI_IconMail> mail = Instantiate(Templates::Load<UI_IconMail>("UI/Icon/icon_mail"));
    const auto letter = MakeShared<MailData>();
    // The extra hour keeps the whole days at 1500. With exactly 1500 days, the moment that passes
    // before Refresh would leave 1499.
    letter->expired_at = Clock::Now().AddDays(1500).AddHours(1);
    mail->Refresh(letter, true);
    const Ref<JPopup_HelpWithImage> guide = JPopupMgr::Instance->MakeAttributeInfoPopup();
    RunFrames();

    // Seven bosses against a goal of five read 7/5, but the same seven against the daily goal of
    // two read 2/2.
    const std::pair<std::string, std::string> cases[] = {
        {UI_Gauge::GetHpString(1200, 5000, true), "1200 / 5000"},
        {UI_Gauge::GetHpString(1200, 5000, false), "1200"},
        {material->TextValue->GetText(), "1234567"},
        {boss->TextValue->GetText(), "7/5"},
        {boss->TextTitle->GetText(), "보스 5마리 처치"},
        {monsters->TextValue->GetText(), "12345/10000"},
        {monsters->TextTitle->GetText(), "몬스터 10000마리 처치"},
        {daily->TextValue->GetText(), "2/2"},
        {mail->TextExpiredAt->GetText(), "1500일 후 만료"},
        {guide->Content_4->GetText().substr(0, 2), "# "},
    };
    for (const auto& [shown, text] : cases)
        EXPECT_EQ(shown, text);
    // The bar, unlike the text, ends at the goal: 7 / 5 is 1.4 and the fill is 1.
    EXPECT_FLOAT_EQ(boss->GaugeProgress->FillAmount(), 1);
}

} // namespace

// A pet's gauge holds its pieces against the need of its level, and the gauge itself keeps the body that says whether
// the pet can grow, so that a gauge set up again does not fall back to its template's body.
TEST_F(IconsTest, APetsGaugeKeepsTheBodyThatSaysItCanGrow) {
    const Ref<UI_IconPet> res = Templates::Load<UI_IconPet>("UI/Icon/icon_pet_gauge");
    // A pet at level 4 needs 20 pieces and one at level 12 needs 95. Exactly 20 is enough to grow;
    // 94 is one short, although the bar looks almost full.
    const struct {
        int Lv, Exp;
        float Fill;
        bool Grows;
    } cases[] = {{4, 7, 7 / 20.f, false}, {4, 20, 1, true}, {12, 94, 94 / 95.f, false}};
    for (const auto& [lv, exp, fill, grows] : cases) {
        PetData::Instance->Pets[63001] = MakeShared<Pet>(Pet{.puid = 63001, .grade = 1, .lv = lv, .exp = exp});
        const Ref<UI_IconPet> icon = Instantiate(res, UI_Root::Root);
        // The id is set before the first frame, in which the icon looks up its pet and fills the
        // gauge; no Refresh is called here.
        icon->_id = "63001";
        RunFrames(1);
        EXPECT_FLOAT_EQ(icon->gaugePiece->GetBodyScale(), fill) << lv << " " << exp;
        EXPECT_EQ(icon->IsEnableUpgrade, grows) << exp;
        const Sprite body = grows ? icon->SpriteGaugeFull : icon->SpriteGaugeNotFull;
        EXPECT_EQ(icon->gaugePiece->Body->GetComponent<Image>()->GetSprite(), body) << exp;
        // The sprite on the image is what shows now, and BodyImage is what the gauge would put
        // there when it is set up again, so both have to match.
        EXPECT_EQ(icon->gaugePiece->BodyImage, body) << exp;
        EXPECT_EQ(icon->TextMeshLv->GetText(), Format("Lv.{0}", lv));
        DestroyNow(icon->Object());
    }
    // A draw's result writes the level before it hides it.
    const Ref<UI_IconPet> drawn = UI_IconPet::Create(res, "63001", UI_Root::Root, 30, 5);
    EXPECT_EQ(drawn->TextTitle->GetText(), " +5");
    // The pet stored by the last case above is still in PetData, hence level 12.
    EXPECT_EQ(drawn->TextMeshLv->GetText(), "Lv.12");
    EXPECT_FALSE(drawn->TextMeshLv->Object().IsActiveSelf());
}
