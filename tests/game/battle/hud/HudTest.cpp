#include "game/battle/BattleTest.h"

#include <functional>

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Slider.h"
#include "game/battle/entities/hero/HeroController.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/UI_TutorialInGame.h"
#include "game/battle/hud/cards/UI_DisplayAttr.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/hud/controls/UI_SkillControlIcon.h"
#include "game/battle/hud/controls/UI_SkillController.h"
#include "game/battle/hud/loading/UI_LoadingFloorInfo.h"
#include "game/battle/hud/loading/UI_LoadingPage.h"
#include "game/battle/hud/pause/UI_GamePause.h"
#include "game/battle/hud/results/JPopup_FailGudie.h"
#include "game/battle/hud/results/UI_PopupClearReward.h"
#include "game/battle/hud/world/TextDamage.h"
#include "game/battle/hud/world/UI_DamagePool.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/battle/skills/Skills.h"
#include "game/chat/JChat.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/social/chat/UI_PopupChat.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "game/ui/widgets/UI_InfoPage.h"

namespace {

class HudTest : public BattleTest {
protected:
    HudTest() { StartFight(); }

    static void Pick(const Ref<JPopup>& popup, int slot) {
        popup->Slot(slot)->FindInChildren<UI_SkillIcon>()->ButtonSkill->OnClick();
    }
};

TEST_F(HudTest, APickedCardCostsOnePointAndIsRecordedWhenItArrives) {
    Hero().Sp = 2;
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeSkillSelectPopup({"7708", "7713"}, {0, 0}, false, false, false, false);
    RunSeconds(2);
    Pick(popup, 0);
    Pick(popup, 1);
    EXPECT_EQ(Hero().Sp, 1);
    EXPECT_FALSE(Contains(JDungeonData::Instance->Skills, "7708"));
    ASSERT_TRUE(RunUntil([] { return Contains(JDungeonData::Instance->Skills, "7708"); }, 2));
    EXPECT_EQ(Skills::Instance->GetHasSkillLevel("7713"), 0);
}

// The three cards turn over at 0.8 s, 1.075 s and 1.35 s, with the battle's time stopped beneath them; a gamepad's X,
// Y and A pick the first, second and third card, and only one of them counts.
TEST_F(HudTest, TheCardsTurnInTurnAndAnswerTheGamepad) {
    for (const int pick : {0, 1, 2}) {
        const std::vector<std::string> offer = {"7708", "7713", "7710"};
        const Ref<JPopup> popup =
            JPopupMgr::Instance->MakeSkillSelectPopup(offer, {0, 0, 0}, false, false, false, false);
        ASSERT_EQ(Time::Scale, 0);
        // A card turns once its face has left its back, 180 degrees away.
        const auto turning = [&] {
            std::vector<bool> faces;
            for (int slot = 0; slot < 3; ++slot)
                faces.push_back(popup->Slot(slot)->FindInChildren<UI_SkillIcon>()->Object().LocalRotationY() < 179);
            return faces;
        };
        const std::pair<float, std::vector<bool>> steps[] = {
            {0.78f, {false, false, false}}, {0.05f, {true, false, false}}, {0.22f, {true, false, false}},
            {0.05f, {true, true, false}},   {0.22f, {true, true, false}},  {0.05f, {true, true, true}},
        };
        for (const auto& [wait, faces] : steps) {
            RunSeconds(wait);
            EXPECT_EQ(turning(), faces) << pick;
        }
        EXPECT_EQ(Time::Scale, 0);
        RunSeconds(1);
        Hero().Sp = 1;
        const Key pads[] = {Key::PadX, Key::PadY, Key::PadA};
        Tap(pads[pick]);
        Tap(pads[(pick + 1) % 3]);
        ASSERT_TRUE(RunUntil([&] { return Contains(JDungeonData::Instance->Skills, offer[pick]); }, 3)) << pick;
        EXPECT_FALSE(Contains(JDungeonData::Instance->Skills, offer[(pick + 1) % 3])) << pick;
        JDungeonData::Instance->Skills.clear();
        RunSeconds(2);
    }
}

// The first choice of a run and a level-up's both ask for a card on their contents line, under titles of their own.
TEST_F(HudTest, EverySelectChoiceAsksForACardOnItsContentsLine) {
    for (const bool isFirst : {true, false}) {
        const Ref<JPopup> popup =
            JPopupMgr::Instance->MakeSkillSelectPopup({"7708", "7713"}, {0, 0}, isFirst, false, false, false);
        RunFrames(1);
        EXPECT_EQ(popup->TextTitle->GetText(), OrvikTrans::Str(isFirst ? "획득할 스킬을 선택하세요." : "레벨업 보상"));
        EXPECT_TRUE(popup->TextContents->Object().IsActive()) << isFirst;
        EXPECT_EQ(popup->TextContents->GetText(), OrvikTrans::Str("획득할 스킬을 선택하세요.")) << isFirst;
        Hero().Sp = 1;
        RunSeconds(2);
        Pick(popup, 0);
        ASSERT_TRUE(RunUntil([&] { return !popup; }, 2));
        RunSeconds(3);
    }
}

// The elite stage's reward takes two cards. The first one picked can no longer be touched, and the gamepad still
// answers, so that a player without a touch screen makes the second pick as well. The fourth card answers no button of
// the first three: one press takes one card.
TEST_F(HudTest, TheEliteRewardsFirstPickLeavesTheOtherCardsToThePad) {
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeSkillSelectPopupWithClear(
        {"7708", "7713", "7710", "7711"}, {0, 0, 0, 0}, true, false, false, false);
    RunSeconds(2.5f);
    const auto card = [&](int slot) { return popup->Slot(slot)->FindInChildren<UI_SkillIcon>(); };
    const Ref<UI_SkillIcon> first = card(0);
    Tap(Key::PadX);
    RunFrames(1);
    EXPECT_FALSE(first->ButtonSkill->Interactable);
    EXPECT_TRUE(card(1)->ButtonSkill->Interactable && card(3)->ButtonSkill->Interactable);
    EXPECT_TRUE(popup->ValueBForChilds);
    first->ButtonSkill->OnClick();
    EXPECT_TRUE(popup->ValueBForChilds);
    Tap(Key::PadY);
    ASSERT_TRUE(RunUntil([&] { return !popup; }, 2));
    EXPECT_TRUE(RunUntil(
        [] {
            return Contains(JDungeonData::Instance->Skills, "7708") && Contains(JDungeonData::Instance->Skills, "7713");
        },
        3));
}

TEST_F(HudTest, AChoiceNeedsNoMorePicksThanItHasCards) {
    Ref<JPopup> popup = JPopupMgr::Instance->MakeSkillSelectAbyssPopup({"7708"}, {0}, 3, true, false, false);
    Pick(popup, 1);
    EXPECT_TRUE(RunUntil([&] { return !popup; }, 1));
    popup = JPopupMgr::Instance->MakeSkillSelectPopupWithClear({"7713"}, {0}, true, false, false, false);
    Pick(popup, 0);
    EXPECT_TRUE(RunUntil([&] { return !popup; }, 1));
    EXPECT_EQ(Time::Scale, 1);
}

// A run of the abyss or of the boss battles begins with three special skills to pick and then three sub skills, each
// choice with a reminder of how many on the screen's middle line: the title and the count stand above that line, the
// cards below it, at every width.
TEST_F(HudTest, TheFirstChoicesOfARunLeaveTheirReminderALineOfItsOwn) {
    const Ref<JSimpleMessage> toast = Instantiate(Templates::Load<JSimpleMessage>("toast"));
    const std::pair<const char*, bool GameMgr::*> runs[] = {{"abyss", &GameMgr::IsAbyssMode},
                                                            {"boss", &GameMgr::IsBossMode}};
    for (const auto& [run, mode] : runs) {
        SCOPED_TRACE(run);
        AbyssData::Instance->Lv = AbyssData::Instance->Wave = BossBattleData::Instance->Lv =
            BossBattleData::Instance->Wave = 1;
        Game().*mode = true;
        Game().WaitGame();
        for (const char* skills : {"special", "sub"}) {
            SCOPED_TRACE(skills);
            ASSERT_TRUE(RunUntil([] { return bool(JPopupMgr::Instance->Popups.GetOr("skill_select_abyss")); }, 3));
            const Ref<JPopup> popup = JPopupMgr::Instance->Popups.GetOr("skill_select_abyss");
            RunSeconds(2.6f);
            std::vector<Ref<SceneObject>> parts = {popup->TextTitle->Object().Parent(), popup->TextContents->Object()};
            for (int slot = 0; slot < Count(popup->TransformSlots); ++slot)
                parts.push_back(popup->Slot(slot)->FindInChildren<UI_SkillIcon>()->Object());
            ExpectTheReminderClearOf(*toast, OrvikTrans::Str("획득할 스킬을 {0}개 선택하세요.", 3), parts);
            for (const int slot : {0, 1, 2})
                Pick(popup, slot);
            ASSERT_TRUE(RunUntil([&] { return !popup; }, 2));
        }
        EXPECT_TRUE(RunUntilState(GameState::start, 1));
        Game().*mode = false;
    }
}

// Below the opening level of every skill, each draw comes up empty.
TEST_F(HudTest, AChoiceWithNothingToDrawClosesAsAfterAPick) {
    Skills& book = *Skills::Instance;
    JPopupMgr& popups = *JPopupMgr::Instance;
    const Skills::Ids held = book.skills;
    JUser::Instance->Level = 0;
    int closings = 0;
    const auto closesByItself = [&](const Ref<JPopup>& popup) {
        if (!popup) return false;
        popup->ClosedAction.Add({nullptr, [&closings] { ++closings; }});
        return RunUntil([&] { return !popup; }, 2);
    };

    Hero().Sp = 1;
    EXPECT_TRUE(closesByItself(book.RunSkillSelectPopup(false, 1, false, 3)));
    EXPECT_EQ(Hero().Sp, 0);
    EXPECT_FALSE(popups.IsLevelUp);

    popups.IsLevelUp = true;
    EXPECT_TRUE(closesByItself(book.RunSkillSelectPopup(true, 1, true, 2)));
    EXPECT_FALSE(popups.IsLevelUp);
    // A re-roll, whose closing the caller takes over.
    EXPECT_TRUE(closesByItself(book.ResetSkillSelect()));

    popups.IsLevelUp = true;
    book.RunSkillSelectPopupWithClear(false);
    EXPECT_TRUE(closesByItself(popups.Popups.GetOr("skill_select")));
    EXPECT_FALSE(popups.IsLevelUp);
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_TRUE(closesByItself(book.ResetSkillSelectWithClear()));

    EXPECT_EQ(closings, 5);
    EXPECT_EQ(Hero().Sp, 0);
    EXPECT_EQ(book.skills, held);
}

TEST_F(HudTest, OpeningThePauseScreenKeepsTheVolumes) {
    JOption::Instance->Option.bgm = 0.6f;
    UI_Game::Instance->ButtonPause->OnClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Time::Scale, 0);
    EXPECT_EQ(JOption::Instance->Option.bgm, 0.6f);

    UI_GamePause::Instance->SliderBGM->SetValue(0.4f);
    EXPECT_EQ(JOption::Instance->Option.bgm, 0);
    UI_GamePause::Instance->ButtonResume->OnClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Time::Scale, 1);
}

// Pause can be asked twice before its screen is up, by the button and the back key or by the app's own pause; the
// second asking opens no second screen, which would stay over the battle once the first had resumed it.
// The pause screen opens the chat over the stopped battle; a second touch shows the same chat again.
TEST_F(HudTest, ThePauseOpensTheChatOnce) {
    SceneObject::Create("chat")->AddComponent<JChat>();
    UI_Game::Instance->ButtonPause->OnClick();
    RunSeconds(0.5f);
    ASSERT_TRUE(UI_GamePause::Instance->ButtonChat->Object().IsActive());
    for (int touch = 0; touch < 2; ++touch) {
        UI_GamePause::Instance->ButtonChat->OnClick();
        RunFrames(2);
        const std::vector<Ref<UI_PopupChat>> chats = Scenes::FindComponents<UI_PopupChat>(Search::All);
        ASSERT_EQ(chats.size(), 1u) << touch;
        EXPECT_TRUE(chats[0]->Object().IsActive()) << touch;
        EXPECT_EQ(Time::Scale, 0) << touch;
        chats[0]->ButtonClose->OnClick();
        RunFrames(1);
    }
}

TEST_F(HudTest, ASecondPauseOpensNoSecondScreen) {
    UI_Game::Instance->ButtonPause->OnClick();
    UI_Game::Instance->ButtonPause->OnClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Scenes::FindComponents<UI_GamePause>().size(), 1u);
    UI_GamePause::Instance->ButtonResume->OnClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_TRUE(Scenes::FindComponents<UI_GamePause>().empty());
}

// The volume switches read On in the game's yellow and Off in grey.
TEST_F(HudTest, TheVolumeSwitchesReadOnInYellowAndOffInGrey) {
    UI_Game::Instance->ButtonPause->OnClick();
    RunSeconds(0.5f);
    UI_GamePause& pause = *UI_GamePause::Instance;
    const Color yellow{1, 235 / 255.f, 4 / 255.f, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        const char* what;
        Slider& slider;
        Text& label;
        float value;
        Color color;
    };
    const Case cases[] = {
        {"music on", *pause.SliderBGM, *pause.TextBGMOnOff, 3.7f, yellow},
        {"music off", *pause.SliderBGM, *pause.TextBGMOnOff, 0.4f, grey},
        {"effects on", *pause.SliderEffect, *pause.TextEffectOnOff, 5, yellow},
        {"effects off", *pause.SliderEffect, *pause.TextEffectOnOff, 0, grey},
    };
    for (const Case& c : cases) {
        c.slider.SetValue(c.value);
        EXPECT_EQ(c.label.Color, c.color) << c.what;
    }
    pause.ButtonResume->OnClick();
    RunSeconds(0.5f);
}

// A pause holds the battle and switches the experience gauge on; a soft pause only locks the controls.
TEST_F(HudTest, APauseHoldsTheBattleAndSwitchesOnTheExperienceGauge) {
    UI_Gauge& gauge = *UI_Game::Instance->GaugeExp;
    Game().PauseAllObjects(true, true);
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_TRUE(HeroController::Instance->Lock);
    Game().PauseAllObjects(true, false);
    EXPECT_EQ(Time::Scale, 0);
    EXPECT_TRUE(gauge.IsEnabled());
    Game().PauseAllObjects(false, false);
    EXPECT_EQ(Time::Scale, 1);
    EXPECT_FALSE(HeroController::Instance->Lock);
    EXPECT_FALSE(gauge.IsEnabled());
    // A fill that it starts while off still runs to its end.
    gauge.SetPercentage(0.5f, false, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(gauge.GetBodyScale(), 0.5f, 0.01f);
}

TEST_F(HudTest, TheStatusSheetGivesNoMissingHpBonusBetweenNodes) {
    JDungeonData& run = *JDungeonData::Instance;
    run.ClearLocalSaveData();
    run.Hp = 1000000;
    const Ref<UI_GamePause> sheet = UI_Game::Instance->ShowGamePause();
    sheet->Init({}, 0, 0, 0, false);
    sheet->RefreshStat();
    const std::string calm = sheet->TextValuePower->GetText();

    sheet->skillList = {"7710"};
    sheet->RefreshStat();
    EXPECT_EQ(sheet->TextValuePower->GetText(), calm);
}

// Hit points in the run file above the hero's maximum count as the maximum, as the battle gives them.
TEST_F(HudTest, TheStatusSheetTakesNoMoreHpThanTheMaximum) {
    JDungeonData& run = *JDungeonData::Instance;
    run.Save(INT64_MAX);
    ASSERT_EQ(run.GetCurHp(), INT64_MAX);
    const Ref<UI_GamePause> sheet = UI_Game::Instance->ShowGamePause();
    sheet->Init({}, 0, 0, 0, false);
    sheet->RefreshStat();
    const std::string calm = sheet->TextValuePower->GetText();

    sheet->skillList = {"7710"};
    sheet->RefreshStat();
    EXPECT_EQ(sheet->TextValuePower->GetText(), calm);
}

// The numbers of the hits that the hero takes float up over its bar: its hit points are drawn in front of them.
TEST_F(HudTest, TheHerosHitPointsShowInFrontOfTheNumbersOfItsHits) {
    UI_DamagePool& pool = *UI_DamagePool::Instance;
    pool.RunNormal(2720, {0, -30, 0}, true, false, Hero().ui->Object());
    RunSeconds(0.2f);
    const std::vector<Canvas*> order = Canvas::FrontToBack();
    const auto place = [&](SceneObject& object) { return IndexOf(order, &*Canvas::RootOf(object)); };
    const int hitPoints = place(Hero().ui->gauge->TextHp->Object()), number = place(pool.Texts[0]->Object());
    ASSERT_TRUE(hitPoints >= 0 && number >= 0);
    EXPECT_LT(hitPoints, number);
}

TEST_F(HudTest, ABossNumberRunsWithoutAParent) {
    UI_DamagePool& pool = *UI_DamagePool::Instance;
    pool.StopAll();
    pool.RunNormalForBoss(1284, {}, false, false, {3, 1});
    RunSeconds(0.5f);
    EXPECT_TRUE(pool.Texts[0]->IsShown());
    EXPECT_NEAR(pool.Texts[0]->Position().X, 3, 0.31f);
    RunSeconds(0.7f);
    EXPECT_FALSE(pool.Texts[0]->IsShown());
}

// The colours of the floating texts, of a new pool and of the battle's own: white hits, red criticals, violet extreme
// ones, a yellow evasion, a cyan block, a grey death and a green heal.
TEST_F(HudTest, TheFloatingTextsKeepTheirColours) {
    UI_DamagePool fresh;
    for (const UI_DamagePool* pool : {&fresh, &*UI_DamagePool::Instance}) {
        const struct {
            const char* what;
            Color have, want;
        } colours[] = {
            {"normal", pool->Normal, {1, 1, 1, 1}},
            {"critical", pool->Critical, {1, 0, 0, 1}},
            {"extreme critical", pool->ExtremeCritical, {0.55f, 0, 1, 1}},
            {"miss", pool->Miss, {1, 235 / 255.f, 4 / 255.f, 1}},
            {"phoenix", pool->Phoenix, {0, 1, 1, 1}},
            {"death", pool->Death, {0.5f, 0.5f, 0.5f, 1}},
            {"heal", pool->Heal, {0, 1, 0, 1}},
        };
        for (const auto& c : colours)
            EXPECT_EQ(c.have, c.want) << c.what << (pool == &fresh ? " of a new pool" : "");
    }
}

TEST_F(HudTest, AHealFloatsItsAmountInGreen) {
    UI_DamagePool& pool = *UI_DamagePool::Instance;
    pool.StopAll();
    pool.RunHeal(120, {}, Hero().Object());
    EXPECT_EQ(pool.Texts[0]->TargetText->GetText(), "+120");
    EXPECT_EQ(pool.Texts[0]->TargetText->Color, pool.Heal);
    EXPECT_GT(pool.Heal.G, pool.Heal.R);
    EXPECT_GT(pool.Heal.G, pool.Heal.B);
    pool.RunHeal(7, {}, Hero().Object());
    EXPECT_EQ(pool.Texts[1]->TargetText->GetText(), "+7");
}

// The HUD's figures are plain digits, the gold of a chapter run with the wave's share beside it, the dimension's kills
// follow their label and a spaced colon, and the volume switches read On and Off whatever the language.
TEST_F(HudTest, ItsFiguresAndSwitchesReadAsTheyAreWritten) {
    struct Case {
        const char* what;
        std::function<std::string()> show;
        const char* text;
        const char* korean = nullptr; // where the words differ
    };
    UI_Game& hud = *UI_Game::Instance;
    const auto inMode = [](BattleType type) { BattleDataMgr::Instance->CurBattleType = type; };
    const auto volume = [](float value, bool effect) {
        UI_GamePause& pause = *UI_GamePause::Instance;
        (effect ? pause.SliderEffect : pause.SliderBGM)->SetValue(value);
        return (effect ? pause.TextEffectOnOff : pause.TextBGMOnOff)->GetText();
    };
    const Case cases[] = {
        {"chapter gold",
         [&] {
             inMode(BattleType::dungeon);
             JDungeonData::Instance->TotalGold = 11'000;
             Game().ShowGoldUI(1'500 - Game()._gold);
             return hud.TextGold->GetText();
         },
         "12500 (+1500)"},
        {"abyss gold",
         [&] {
             inMode(BattleType::abyss);
             Game().ShowGoldUI(0);
             return hud.TextGold->GetText();
         },
         "1500"},
        {"boss score",
         [&] {
             inMode(BattleType::boss);
             hud.SetScoreText(1'352'400);
             return hud.TextScore->GetText();
         },
         "1352400"},
        {"dimension score",
         [&] {
             inMode(BattleType::dodge);
             hud.SetScoreTextForDodge(98'765);
             return hud.TextDodgeScore->GetText();
         },
         "98765"},
        {"dimension kills",
         [&] {
             inMode(BattleType::dodge);
             DodgeData::Instance->CurKillCount = 1'230;
             Game().AddKillCount(4);
             return hud.TextTransKilledMonster->GetText();
         },
         "Monsters slain : 1234", "몬스터 처치 : 1234"},
        {"music on", [&] { return volume(3.7f, false); }, "On"},
        {"effects off", [&] { return volume(0.4f, true); }, "Off"},
    };
    hud.ButtonPause->OnClick();
    RunSeconds(0.5f);
    for (const char* language : {"en", "ko"}) {
        OrvikTrans::Init(language, true);
        for (const Case& c : cases)
            EXPECT_EQ(c.show(), std::string(language) == "ko" && c.korean ? c.korean : c.text)
                << c.what << " in " << language;
    }
    UI_GamePause::Instance->ButtonResume->OnClick();
    RunSeconds(0.5f);
}

// The HUD's setters as the battle calls them: the clock turns red at 30 seconds and never in the dimension, the level
// caps at MAX with a full gauge, the boss's hit points stay between 0 and their maximum and its empty gauge goes 2
// seconds later outside a boss battle, the boss's name puts its affixes where the language wants them, and the fury
// countdown counts seconds and hundredths while its label waits.
TEST_F(HudTest, ItsSettersDrawWhatTheBattleTellsThem) {
    UI_Game& hud = *UI_Game::Instance;
    OrvikTrans::Init("ko", true);
    struct Timer {
        float remain;
        bool isDodge;
        const char* text;
        bool red;
    };
    for (const Timer& c : {Timer{30, false, "30.00", true}, Timer{30.01f, false, "30.01", false},
                           Timer{5, true, "5.00", false}, Timer{-3, false, "0.00", true}}) {
        hud.SetTimer(c.remain, c.isDodge);
        EXPECT_EQ(hud.TextTimer->GetText(), c.text) << c.remain;
        EXPECT_EQ(hud.TextTimer->Color == Color::Red, c.red) << c.remain;
        EXPECT_TRUE(hud.TextTimer->Object().Parent()->IsActive());
    }

    hud.SetLevel(998, 999);
    EXPECT_EQ(hud.TextLv->GetText(), "998");
    EXPECT_EQ(hud.TextLv->FontSize(), 25);
    hud.SetLevel(999, 999);
    EXPECT_EQ(hud.TextLv->GetText(), "MAX");
    EXPECT_EQ(hud.TextLv->FontSize(), 18);
    EXPECT_EQ(hud.GaugeExp->GetBodyScale(), 1);

    const std::string scoreBefore = hud.TextScore->GetText();
    hud.SetScoreText(777);
    EXPECT_EQ(hud.TextScore->GetText(), scoreBefore) << "outside a boss battle";

    hud.SetBossMaxHp(1'000);
    hud.DecBossHp(-500);
    EXPECT_EQ(hud.CurHpBoss, 1'000) << "a heal stops at the maximum";
    hud.BossGauge->Object().SetActive(true);
    hud.DecBossHp(5'000);
    EXPECT_EQ(hud.CurHpBoss, 0);
    RunSeconds(1.9f);
    EXPECT_TRUE(hud.BossGauge->Object().IsActiveSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(hud.BossGauge->Object().IsActiveSelf());

    // German has no texts here, so its name reads as a missing entry does; what counts is where it stands.
    struct Name {
        const char* language;
        const char* affixes;
        std::function<std::string(const std::string&)> shown;
    };
    const Name names[] = {
        {"ko", "", [](const std::string& name) { return name; }},
        {"ko", "강철", [](const std::string& name) { return "강철 " + name; }},
        {"de", "강철", [](const std::string& name) { return name + " 강철"; }},
    };
    for (const Name& c : names) {
        OrvikTrans::Init(c.language, true);
        hud.SetBossName(c.affixes, "슬라임", true);
        EXPECT_EQ(hud.BossNameText->GetText(), c.shown(OrvikTrans::Str("슬라임"))) << c.language << " " << c.affixes;
    }
    OrvikTrans::Init("ko", true);

    hud.SetBossFuryTimer(true, 12.345f);
    EXPECT_EQ(hud.TextFuryTimer->GetText(), "광폭화까지 12:34");
    EXPECT_TRUE(hud.TextFuryTimer->Object().IsActiveSelf());
    EXPECT_FALSE(hud.TextFury->Object().Parent()->IsActiveSelf());
    hud.SetBossFuryTimer(false, 0);
    EXPECT_FALSE(hud.TextFuryTimer->Object().IsActiveSelf());
    EXPECT_TRUE(hud.TextFury->Object().Parent()->IsActiveSelf());
    EXPECT_EQ(hud.TextFury->GetText(), "광폭화");
}

// The pause offers a give-up in every battle but the abyss, names it after the chapter in a chapter run, and warns of
// the wings only while the run has cleared no node; its bonus texts colour a loss and leave no gain uncoloured.
TEST_F(HudTest, ThePauseOffersTheGiveUpThatTheModeAllows) {
    OrvikTrans::Init("ko", true);
    struct Case {
        BattleType type;
        std::vector<int> cleared;
        bool quit, wings;
        const char* label;
    };
    const Case cases[] = {
        {BattleType::abyss, {}, false, false, "게임 포기"},
        {BattleType::dodge, {}, true, false, "게임 포기"},
        {BattleType::dungeon, {3}, true, false, "챕터 포기"},
        {BattleType::dungeon, {}, true, true, "챕터 포기"},
    };
    for (const Case& c : cases) {
        BattleDataMgr::Instance->CurBattleType = c.type;
        JDungeonData::Instance->Cleared = c.cleared;
        const Ref<UI_GamePause> pause = UI_Game::Instance->ShowGamePause();
        pause->Init({}, 0, 0, 0, true);
        RunFrames(1);
        EXPECT_EQ(pause->ButtonQuit->Object().IsActiveSelf(), c.quit) << int(c.type);
        EXPECT_EQ(pause->ObjWingGroup->IsActiveSelf(), c.wings) << int(c.type);
        EXPECT_EQ(pause->IsActiveWingGroup, c.wings) << int(c.type);
        EXPECT_EQ(pause->TextTransButtonQuit->GetText(), c.label) << int(c.type);
        EXPECT_EQ(Format(pause->GetStatValueColor(0, false), 100, 0), "(100 + 0)");
        EXPECT_EQ(Format(pause->GetStatValueColor(-10, false), 100, 10), "(100<color=#FC0D1B> - 10</color>)");
        EXPECT_EQ(Format(pause->GetStatValueColor(5, true), 10, 5), "(10%<color=#5EFD41> + 5%</color>)");
        Destroy(pause->Object());
        RunFrames(1);
    }
}

// The stage's element beside the cards: an arcade run's own, titled by its kind, a hell chapter's from its table row
// under the chapter's number, and the neutral picture under the template's title elsewhere.
TEST_F(HudTest, TheStagesElementNamesWhereItComesFrom) {
    OrvikTrans::Init("ko", true);
    InfiniteData& tower = *InfiniteData::Instance;
    JDungeonData& run = *JDungeonData::Instance;
    struct Case {
        BattleType type;
        bool arcade, event;
        int diff, chapter; // hell is 3
        const char* title; // none: the template's
        int picture;
    };
    const Case cases[] = {
        {BattleType::infinite, true, true, 3, 5, "이벤트", 2},
        {BattleType::infinite, true, false, 1, 1, "아케이드", 2},
        {BattleType::dungeon, false, false, 3, 5, "챕터 5", 4},
        {BattleType::dungeon, false, false, 3, 6, "챕터 6", 2},
        {BattleType::dungeon, false, false, 1, 5, nullptr, 0},
    };
    for (const Case& c : cases) {
        BattleDataMgr::Instance->CurBattleType = c.type;
        tower.IsArcadeMode = c.arcade;
        tower.IsEventMode = c.event;
        tower.Attr = "ice";
        run.CurDiff = c.diff;
        run.SetCurChapter(c.chapter);
        const Ref<UI_DisplayAttr> shown =
            Instantiate(Templates::Load<UI_DisplayAttr>("UI/InGame/dungeon_attr"), UI_Root::Root);
        const std::string title = shown->TextTransTitle->GetText();
        shown->Init(50);
        EXPECT_EQ(shown->TextTransTitle->GetText(), c.title ? c.title : title) << c.title;
        EXPECT_EQ(shown->ToggleAttributes->CurIdx, c.picture) << c.title;
        EXPECT_EQ(UI_DisplayAttr::StageHasAttribute(), c.title != nullptr) << c.title;
        Destroy(shown->Object());
    }
}

// The stage's element stands beside the cards of an arcade run, and beside those of a hell chapter's run: the level-up
// choice leaves it out of the infinite dungeon and the dimension mode, the clear reward out of the infinite dungeon
// alone.
TEST_F(HudTest, EachChoiceHasItsOwnRuleForTheStagesElement) {
    struct Case {
        BattleType type;
        bool arcade;
        int diff; // hell is 3
        bool onChoice, onClearReward;
    };
    const Case cases[] = {
        {BattleType::dodge, false, 3, false, true},  {BattleType::dungeon, false, 3, true, true},
        {BattleType::boss, false, 3, true, true},    {BattleType::infinite, false, 3, false, false},
        {BattleType::infinite, true, 1, true, true}, {BattleType::dungeon, false, 1, false, false},
        {BattleType::dodge, false, 1, false, false},
    };
    const auto hasElement = [](const Ref<JPopup>& popup) {
        const bool shown = bool(popup->Object().FindInChildren<UI_DisplayAttr>(Search::All));
        JPopupMgr::Instance->RemovePopup(popup->Object().Name, true);
        RunFrames(1);
        return shown;
    };
    for (const Case& c : cases) {
        BattleDataMgr::Instance->CurBattleType = c.type;
        InfiniteData::Instance->IsArcadeMode = c.arcade;
        JDungeonData::Instance->CurDiff = c.diff;
        const int caseIndex = int(&c - cases);
        EXPECT_EQ(
            hasElement(JPopupMgr::Instance->MakeSkillSelectPopup({"7708", "7713"}, {0, 0}, true, false, true, false)),
            c.onChoice)
            << caseIndex;
        EXPECT_EQ(hasElement(JPopupMgr::Instance->MakeSkillSelectPopupWithClear({"7708", "7713"}, {0, 0}, false, false,
                                                                                true, false)),
                  c.onClearReward)
            << caseIndex;
    }
}

// The first clear's reward names its difficulty, normal for any but hard and hell, shows OK a second after it opens,
// and goes with the back key even before then, running what its opener added.
TEST_F(HudTest, TheFirstClearsRewardNamesItsDifficultyAndGoesWithTheBackKey) {
    OrvikTrans::Init("ko", true);
    JDungeonData& run = *JDungeonData::Instance;
    run.ChapterClearRewardEquipList.clear();
    const std::pair<int, const char*> cases[] = {{1, "보통"}, {2, "어려움"}, {3, "지옥"}, {4, "보통"}};
    for (const auto& [diff, name] : cases) {
        run.CurDiff = diff;
        run.SetCurChapter(3);
        const Ref<UI_PopupClearReward> popup =
            Instantiate(Templates::Load<UI_PopupClearReward>("UI/InGame/clear_reward"), UI_Root::Root);
        int continued = 0;
        popup->closePopupAction.Add({nullptr, [&continued] { ++continued; }});
        RunFrames(2);
        EXPECT_EQ(popup->TextTransTitle->GetText(), std::string(name) + " 3챕터 최초 클리어 보상!");
        EXPECT_FALSE(popup->ButtonOk->Object().IsActiveSelf());
        // No chapter has a row on a fourth difficulty, which leaves it without rewards and without OK.
        if (diff == 4) ExpectError("read of a table row that does not exist");
        if (diff == 1 || diff == 4) {
            Tap(Key::Escape);
            RunFrames();
            EXPECT_FALSE(popup);
            EXPECT_EQ(continued, 1);
            continue;
        }
        RunSeconds(1.05f);
        EXPECT_TRUE(popup->ButtonOk->Object().IsActiveSelf());
        popup->ButtonOk->OnClick();
        RunFrames();
        EXPECT_FALSE(popup);
        EXPECT_EQ(continued, 1);
    }
}

// The page before a floor counts floors from 1 and names the node's kind, and no kind for a pet's bonus.
TEST_F(HudTest, TheFloorsLoadingPageNamesItsFloorAndKind) {
    OrvikTrans::Init("ko", true);
    struct Case {
        int depth;
        DungeonType type;
        const char* floor;
        const char* kind;
    };
    const Case cases[] = {
        {0, DungeonType::normal, "1층", "일반 몬스터"},
        {4, DungeonType::bonus_pet, "5층", ""},
        {8, DungeonType::bonus_soulstone, "9층", "마법석 보너스"},
        {11, DungeonType::magic_jewellery, "12층", "마법의 보석"},
    };
    const Ref<UI_LoadingFloorInfo> page =
        Instantiate(Templates::Load<UI_LoadingFloorInfo>("UI/Loading/floor_info"), UI_Root::Root);
    for (const Case& c : cases) {
        page->SetStageInfo(DungeonNode{.depth = c.depth, .type = c.type});
        EXPECT_EQ(page->TextTransFloor->GetText(), c.floor);
        EXPECT_EQ(page->TextTransInfo->GetText(), c.kind) << c.floor;
    }
}

// After a defeat the guide offers an item's enhancement only to a player who holds strictly more than its cost, in
// gold and in the stones of its part, and the weapon before the head when both could be enhanced.
TEST_F(HudTest, TheGuideAfterADefeatOffersWhatCanBePaidAndTheWeaponFirst) {
    using namespace Common::EquipmentInfo;
    JUser& user = *JUser::Instance;
    const Shared<EquipData> head = EquipData::Create(40101, 1), weapon = EquipData::Create(40103, 1);
    for (const Shared<EquipData>& item : {head, weapon}) {
        item->lv = 3;
        item->owner = 1001;
    }
    JEquipmentData::Instance->Equipments = {head, weapon};
    const int gold = EnchantGold(3, 1), stones = EnchantStone(3, 1);
    struct Case {
        int gold, headStones, weaponStones;
        int part;
    };
    const Case cases[] = {
        {gold, stones + 1, stones + 1, -1}, {gold + 1, stones, stones, -1},        {gold + 1, stones + 1, stones, 0},
        {gold + 1, stones, stones + 1, 2},  {gold + 1, stones + 1, stones + 1, 2},
    };
    for (const Case& c : cases) {
        user.Gold = c.gold;
        user.MagicStone_Head = c.headStones;
        user.MagicStone_Weapon = c.weaponStones;
        EXPECT_EQ(JPopup_FailGudie::IsEquipUp(), c.part)
            << c.gold - gold << " " << c.headStones - stones << " " << c.weaponStones - stones;
    }
}

// A loading page of a kind beyond the known ones shows its page as its template has it, under the template's titles.
TEST_F(HudTest, ALoadingPageOfAnUnknownKindKeepsTheTemplatesTitles) {
    const Ref<UI_LoadingPage> loading =
        Instantiate(Templates::Load<UI_LoadingPage>("UI/InGame/loading"), UI_Root::Root);
    const std::string title = loading->TextTransMainTitle->GetText();
    loading->LoadingPagePathList.resize(14, "grades");
    JGamePlay::Instance->LoadingInfoType = LoadingInfoType(13);
    RunFrames(1);
    EXPECT_EQ(loading->TextTransMainTitle->GetText(), title);
    EXPECT_TRUE(loading->TextTransMainTitle->Object().IsActive());
    EXPECT_TRUE(loading->Object().FindInChildren<UI_InfoPage>());
}

TEST_F(HudTest, AFillTooShortForItsTurnsStillGrantsEachOfThem) {
    int granted = 0;
    const Action<> grant{nullptr, [&granted] { ++granted; }};
    UI_Gauge& gauge = *UI_Game::Instance->GaugeExp;
    gauge.SetPercentageWithLoop(0, 4, 3, false, 0.03f, {grant, grant, grant});
    gauge.SetPercentageWithLoop(1, 4, 1, false, 0.1f, {grant});
    RunSeconds(0.3f);
    EXPECT_EQ(granted, 4);
    EXPECT_EQ(gauge.GetBodyScale(), 0.25f);
}

TEST_F(HudTest, AThirdSkillButtonStandsClearOfTheOthers) {
    Skills::Instance->AddSkill("7604");
    UI_SkillController& buttons = *UI_SkillController::Instance;
    for (const char* sid : {"7605", "7601"})
        buttons.ApplyControlIcon(sid);
    RunFrames(2);
    ASSERT_EQ(Count(buttons.SkillIconList), 3);
    for (int other : {0, 1})
        EXPECT_GT(Distance(buttons.SkillIconList[2]->Object().LocalPosition(),
                           buttons.SkillIconList[other]->Object().LocalPosition()),
                  UI_SkillController::SkillIconSize);
}

// The key A fires the first extra skill's button and the key S the second's, alone or while the arrows steer; the
// other letters fire neither.
TEST_F(HudTest, TheKeysAAndSFireTheFirstAndSecondExtraSkill) {
    for (const char* sid : {Skill_Extra::DashId, Skill_Extra::HowlId}) {
        Skills::Instance->AddSkill(sid);
        MissilePool::AddPool(Hero().GetName(Tables::GetAsString("skill", sid, "res")),
                             Templates::Parse("<object><MissileOption/></object>"));
    }
    RunFrames(2);
    const auto& buttons = UI_SkillController::Instance->DicSkillIcons;
    ASSERT_EQ(buttons.at(Skill_Extra::DashId)->Idx, 0);
    ASSERT_EQ(buttons.at(Skill_Extra::HowlId)->Idx, 1);
    struct Case {
        Key key;
        bool steering;
        int dashes, howls;
    };
    const Case cases[] = {{Key::A, false, 1, 0}, {Key::S, false, 0, 1}, {Key::A, true, 1, 0},
                          {Key::S, true, 0, 1},  {Key::D, false, 0, 0}, {Key::W, false, 0, 0}};
    for (const Case& c : cases) {
        for (const auto& [sid, button] : buttons) {
            ExtraSkillInfo& info = *Skill_Extra::Instance->GetSkillInfo(sid);
            info.Timer = 0;
            info.StackCount = info.MaxStackCount;
            button->SetReady(true);
            info.UsedCount = 0;
        }
        if (c.steering) Input::Push(InputEvent::KeyDown(Key::Up));
        Tap(c.key);
        if (c.steering) Input::Push(InputEvent::KeyUp(Key::Up));
        RunFrames(1);
        const int caseIndex = int(&c - cases);
        EXPECT_EQ(Skill_Extra::Instance->GetSkillInfo(Skill_Extra::DashId)->UsedCount, c.dashes) << caseIndex;
        EXPECT_EQ(Skill_Extra::Instance->GetSkillInfo(Skill_Extra::HowlId)->UsedCount, c.howls) << caseIndex;
    }
}

// While a dash charge is held, its first gauge keeps its look and only the second counts the next charge.
TEST_F(HudTest, AHeldChargeKeepsTheFirstCooldownGaugeAsItWas) {
    Skills::Instance->AddSkill(Skill_Extra::DashId);
    RunFrames(2);
    UI_SkillControlIcon& dash = *UI_SkillController::Instance->DicSkillIcons.at(Skill_Extra::DashId);
    ExtraSkillInfo& info = *Skill_Extra::Instance->GetSkillInfo(Skill_Extra::DashId);
    ASSERT_TRUE(info.IsInfiniteSkill);
    info.StackCount = 1;
    info.Timer = info.CoolTime / 2;
    dash.GaugeCooltime->SetPercentage(0.7f, true, 1);
    dash.UpdateCooltimeGauge();
    EXPECT_FLOAT_EQ(dash.GaugeCooltime->GetBodyScale(), 0.7f);
    EXPECT_NEAR(dash.GaugeCooltime_2->GetBodyScale(), 0.5f, 1e-5f);

    info.StackCount = 0;
    dash.UpdateCooltimeGauge();
    EXPECT_NEAR(dash.GaugeCooltime->GetBodyScale(), 0.5f, 1e-5f);
}

// A special card shows its element's badge, and one of no element the badge that stands for any other.
TEST_F(HudTest, ASpecialCardWearsTheBadgeOfItsElement) {
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakeSkillSelectPopup({"7101", "7115"}, {0, 0}, false, false, false, false);
    RunSeconds(1);
    const auto badges = [&](int slot) {
        std::vector<int> shown;
        const UI_SkillIcon& card = *popup->Slot(slot)->FindInChildren<UI_SkillIcon>();
        for (int i = 0; i < Count(card.ImageAttribute); ++i)
            if (card.ImageAttribute[i]->Object().IsActive()) shown.push_back(i);
        return shown;
    };
    EXPECT_EQ(badges(0), std::vector<int>{0});
    EXPECT_EQ(badges(1), std::vector<int>{4});
}

// With a skill's details open the back key still resumes the battle, as the resume button does.
TEST_F(HudTest, TheBackKeyResumesThePauseWithASkillsDetailsOpen) {
    UI_Game::Instance->ButtonPause->OnClick();
    RunSeconds(0.5f);
    UI_GamePause& pause = *UI_GamePause::Instance;
    pause.ObjSkillInfo->SetActive(true);
    Tap(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(UI_GamePause::Instance);
    EXPECT_EQ(Time::Scale, 1);
}

// Each tutorial caption shows its own part and words, and a fifth changes nothing; the Howl's stands a skill icon above
// the Howl button, as the first stands above the first button, and leaves the third caption as the template has it.
TEST_F(HudTest, EachTutorialCaptionShowsItsOwnPart) {
    const std::vector<Vec2>& buttons = JOption::Instance->Option.skillPositionList;
    const Vec2 raise(0, UI_SkillController::SkillIconSize);
    struct Case {
        int caption;
        std::vector<bool> shown;
        const char* text; // of its own part, in Korean
    };
    const Case cases[] = {
        {1, {true, false, false, false}, "조이스틱으로 이동\n다음 웨이브 입장"},
        {2, {false, true, false, false}, "제자리에 멈추면 자동으로 공격합니다!"},
        {3, {false, false, true, false}, "장애물을 피해서 공격하세요!"},
        {4, {false, false, false, true}, "하울을 사용해 보세요.\n주변 몬스터에게 큰 피해를 입힙니다."},
        {5, {true, true, false, true}, nullptr},
    };
    OrvikTrans::Init("ko", true);
    for (const Case& c : cases) {
        const Ref<UI_TutorialInGame> tutorial = Instantiate(Game().ResTutorial, UI_Root::Root);
        const std::vector<std::string> before = {tutorial->Text_1->GetText(), tutorial->Text_2->GetText(),
                                                 tutorial->Text_3->GetText(), tutorial->Text_4->GetText()};
        tutorial->Init(c.caption);
        const std::vector<bool> shown = {tutorial->Obj_1->IsActiveSelf(), tutorial->Obj_2->IsActiveSelf(),
                                         tutorial->Obj_3->IsActiveSelf(), tutorial->Obj_4->IsActiveSelf()};
        EXPECT_EQ(shown, c.shown) << c.caption;
        const std::vector<std::string> texts = {tutorial->Text_1->GetText(), tutorial->Text_2->GetText(),
                                                tutorial->Text_3->GetText(), tutorial->Text_4->GetText()};
        for (int part = 0; part < 4; ++part)
            EXPECT_EQ(texts[part], c.text && part == c.caption - 1 ? c.text : before[part]) << c.caption;
        if (c.caption == 1) EXPECT_EQ(tutorial->Rect_Skill_1->Rect().AnchoredPosition(), buttons.at(0) + raise);
        if (c.caption == 4) {
            EXPECT_EQ(tutorial->Rect_Skill_2->Rect().AnchoredPosition(), buttons.at(1) + raise);
            // Its words stand there too, level with that place and not back down beside the button.
            RunFrames(1);
            EXPECT_NEAR(tutorial->Text_4->Object().Parent()->Rect().WorldBounds().Center().Y,
                        tutorial->Rect_Skill_2->Rect().WorldBounds().Center().Y, 0.1f);
        }
        Destroy(tutorial->Object());
    }
}

} // namespace
