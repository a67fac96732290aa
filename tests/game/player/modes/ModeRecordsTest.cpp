/*
 * Checks the rules that the battle-mode records keep, without playing a battle. The tests set
 * fields of the shared records or feed them server replies and small tables, call the record's
 * methods, then compare fields and return values. Order matters within a test, since the calls
 * read state that earlier ones left behind, such as the score, the stage or the drops so far.
 * Where randomness is at work, the tests check counts, sets or the longest wait instead of one
 * outcome.
 */
#include "base/data/Lists.h"
#include "game/framework/JServerTime.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/DisposableOption.h"
#include "game/player/modes/DropItemData.h"
#include "game/player/modes/ModesTest.h"

#include <set>

using ModeRecordsTest = ModesTest;

TEST_F(ModeRecordsTest, TheSpecialGaugeRunsFromThresholdToThreshold) {
    // The thresholds are 1, 3, 6 and so on up to 45 and 55, so a score of 4 is 1 into the stretch
    // of 3 between 3 and 6. From 55 on the width stays 1, and 60 reads as 5 filled.
    for (auto [score, filled, width] : {std::tuple{0, 0, 1}, {2, 1, 2}, {4, 1, 3}, {45, 0, 10}, {60, 5, 1}}) {
        Abyss().CurScore = score;
        EXPECT_EQ(Abyss().GetCurSpecialScoreExp(), filled) << score;
        EXPECT_EQ(Abyss().GetNeedSpecialScore(), width) << score;
    }

    // AddGameScore returns true only when the sum reaches a new level: 3 does, 5 does not, 12
    // passes 6 and 10 and so gains two levels at once. At 12 the tower's gauge is full, and
    // further points are dropped.
    EXPECT_TRUE(Tower().AddGameScore(3));
    EXPECT_EQ(Tower().SpecialSkillBonusLevel, 1);
    EXPECT_FALSE(Tower().AddGameScore(2));
    EXPECT_TRUE(Tower().AddGameScore(7));
    EXPECT_EQ(Tower().SpecialSkillBonusLevel, 3);
    EXPECT_FALSE(Tower().AddGameScore(5));
    EXPECT_EQ(Tower().CurScore, 12);
    EXPECT_EQ(Tower().GetCurSpecialScoreExp(), Tower().GetNeedSpecialScore());
}

TEST_F(ModeRecordsTest, AnAbyssStageIsFiveWavesEndingInABoss) {
    Modes().StartAbyssMode();
    Modes().GetCurrentData()->Init();
    EXPECT_TRUE(Abyss().IsFirstStage());
    for (int wave = 1; wave <= AbyssData::MaxWave; ++wave) {
        EXPECT_EQ(Abyss().CurWaveInfo().is_boss, wave == AbyssData::MaxWave);
        Abyss().ClearWave(10, 1, 0, 0, 3, {.Gold = wave, .EventXmasBall = 1}, 12345, wave == AbyssData::MaxWave);
    }
    // Gold is 5, the amount handed in with the last wave, and not the sum 15: ClearWave takes the
    // totals so far. The ball passed with each wave leaves its counter at 0.
    EXPECT_EQ((Numbers{Abyss().Wave, Abyss().Gold, Abyss().EventXmasBall, Abyss().RS}), (Numbers{5, 5, 0, 0}));
}

TEST_F(ModeRecordsTest, ReadsTheAbyssRewards) {
    // The record's own stage is the loop counter because both reward methods read it. It ends one
    // past the last stage, so it is set again below.
    for (Abyss().CurStage = 1; Abyss().CurStage <= AbyssData::MaxStage; ++Abyss().CurStage) {
        EXPECT_GT(Abyss().GetCurrentStageClearReward(false).gold, 0);
        EXPECT_NO_THROW(Abyss().GetCurrentStageRewardID(false));
    }

    std::string header = "stage";
    for (int i = 1; i <= 4; ++i)
        header += Format(",1stclear_reward_{0},1stclear_reward_value_{0}", i);
    // The row names ss twice, and the later 20 replaces the 10 instead of adding to it. The
    // unknown name x with a value that is no number must not stop the reading.
    SetTable("abyss", header + "\n1,ss,10,x,none,ss,20,gacha_l,2");
    Abyss().CurStage = 1;
    EXPECT_EQ(Abyss().GetCurrentStageClearReward(true).ss, 20);
    EXPECT_EQ(Abyss().GetCurrentStageRewardID(true).gacha_l, 2);
}

TEST_F(ModeRecordsTest, TheTowerPlaysEveryMapOfTheReachedChaptersBeforeRepeatingOne) {
    SetTable("chapter", R"(cid,chapter,diff,map_res_idx,enemy_id,boss_ids
101,1,2,1,11;X;20431,2059901
102,2,2,1;2,11;12,2059901;2129901
103,3,2,3,13,2139901)");
    User().MaxStage_Normal = 1;
    Modes().StartInfinite();
    Tower().Init();
    // With normal stage 1 cleared, chapters 1 and 2 count as reached, and chapter 3 with its enemy
    // 13 stays out. The shared 11 is kept once, while X and 20431 are left out.
    EXPECT_EQ(Tower().EnemyCandidates, (Ids{"11", "12"}));
    EXPECT_EQ(Count(Tower().EnemyCandidatesThisWave), 2);

    // Map sets 1 and 2 have eight maps each, so 16 draws without a repeat use up all of them. The
    // second cycle shows that the maps are then dealt anew.
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::set<std::string> maps;
        for (int i = 0; i < 16; ++i)
            maps.insert(Tower().GetMap(1));
        EXPECT_EQ(maps.size(), 16u);
        EXPECT_EQ(*maps.rbegin(), "Map/Infinite/2_8");
        // The two boss floors between them use both bosses, in either order. The folder comes from
        // the id: 2059901 gives chapter 5, 2129901 gives chapter 12.
        EXPECT_EQ((std::set{Tower().GetMap(10), Tower().GetMap(InfiniteData::MaxWave)}),
                  (std::set<std::string>{"Map/Chapter5_h/2059901", "Map/Chapter12_h/2129901"}));
    }
}

TEST_F(ModeRecordsTest, ANewEndlessRunInheritsNothing) {
    Tower().StartInfinite = 41;
    // One pet stops at 10 pieces however many more drop, but other pets still get theirs. Six
    // further pets bring the tower to 10 + 6 x 2 = 22 and the dimension to 10 + 6 x 1 = 16. The
    // second run must give the same counts, so Init has to clear both the drops and the single
    // equipment drop.
    for (auto [record, piecesPerDrop] : {std::pair<EndlessData*, int>{&Tower(), 2}, {&Dimension(), 1}}) {
        for (int run = 0; run < 2; ++run) {
            record->Init();
            for (int i = 0; i < 12; ++i)
                record->DropPetPiece(Piece(1));
            EXPECT_EQ(Count(record->DroppedPet), 10);
            for (int pet = 2; pet <= 7; ++pet)
                record->DropPetPiece(Piece(pet));
            EXPECT_TRUE(record->DropEquipment(Loot()));
            EXPECT_FALSE(record->DropEquipment(Loot()));
            EXPECT_EQ(Count(record->DroppedPet), 10 + 6 * piecesPerDrop);
        }
    }
    EXPECT_EQ(Tower().StartInfinite, 1);
}

TEST_F(ModeRecordsTest, StrongHeroesSkipFloors) {
    // Power is ((2000 * 0.5 + 100 * 40000 / 20000) / 3) ^ 1.5 = 8000: 16.09 steps of 1.09 above 2000, and 3.85 steps
    // of 1.13 above 5000.
    const auto skip = [](int specialLevels, int offer) {
        return Tower().GetSkipWave(2000, 40000, 0, specialLevels, 99, offer);
    };
    // Fractions are cut off, so 16.09 steps skip 16 floors. Offer 1 makes that half as many again,
    // 24.
    EXPECT_EQ((Numbers{skip(0, 0), skip(0, 1), skip(0, 2), skip(60, 0)}), (Numbers{16, 24, 34, 17}));
    Tower().IsArcadeMode = false;
    // Outside arcade mode the steps of 1.13 apply: 3.85 becomes 3, and offer 4 adds 40. Six
    // special levels and sixty both give 4.
    EXPECT_EQ((Numbers{skip(0, 0), skip(0, 4), skip(6, 0), skip(60, 0)}), (Numbers{3, 43, 4, 4}));
    // Heroes without any power must not skip a floor, though no number of steps leads down to a
    // power of 0.
    EXPECT_LT(Tower().GetSkipWave(0, 0, 0, 0, 0, 0), 1);
}

TEST_F(ModeRecordsTest, TheElementFollowsKoreasWeek) {
    Tower().ApplyData(R"({"attr": "fire", "fattr": "dark", "rank": 3, "total": 1000, "rank_a": 4})"_json);
    Ids week;
    for (int day = 0; day < 7; ++day) {
        // Moves the server clock on by one day at a time; RefreshAttr then picks the element from
        // that clock, not from the reply above.
        JServerTime::Instance->Init(StartMs + day * JServerTime::ONE_DAY);
        Tower().RefreshAttr();
        week.push_back(Tower().Attr);
    }
    EXPECT_EQ(week, (Ids{"light", "wind", "dark", "none", "none", "fire", "ice"}));
    // Rank 3 of 1000 is 0.003, which is raised to one whole percent.
    EXPECT_EQ(Tower().GetRankingPercent(), 0.01f);
    EXPECT_EQ(Tower().GetHardcoreRankAndFloorStr("#{0}", true), "#3");
    EXPECT_EQ(Tower().GetArcadeRankAndFloorStr("#{0}", true), "-");
}

TEST_F(ModeRecordsTest, ScoresTheDimensionMode) {
    using enum DodgeDiff;
    for (auto [diff, eid, score] :
         {std::tuple{normal, "60106", 50}, {normal, "60100", 0}, {hell1, "60103", 66}, {hell2, "60201", 340}}) {
        Dimension().CurDiff = diff;
        EXPECT_EQ(Dimension().GetEnemyScore(eid), score) << eid;
    }

    // A null reply means that nothing was cleared, and it must leave the record as it is.
    Dimension().ApplyClearData(nullptr);
    EXPECT_FALSE(Dimension().IsCleared);
    // One number carries both results: 5000000045 is 50000 x 100000 + 45, the score and then the
    // time. It does not fit in 32 bits. The flag counts only as 1, so 2 is not recordable, and the
    // unknown key is passed over.
    Dimension().ApplyClearData(R"({"score": 5000000045, "is_recordable": 2, "other": "x"})"_json);
    EXPECT_EQ(Dimension().ClearScore, 50000);
    EXPECT_EQ(Dimension().ClearTime, 45);
    EXPECT_FALSE(Dimension().IsRecordable);
    EXPECT_TRUE(Dimension().IsCleared);
}

TEST_F(ModeRecordsTest, UnknownBossKeysAreBestScores) {
    Bosses().ApplyData(R"({"2019901": 250, "double": 90, "world": 1200, "world_rank": 250, "world_total": 500})"_json);
    // The second reply brings its score as text and names one boss only. It raises that score to
    // 300 and leaves "double" and the world rank, 250 of 500, as they were. Equalling the best
    // score counts as a best score.
    Bosses().ApplyData(R"({"2019901": "300"})"_json);
    EXPECT_EQ(BossBattleData::DicBestScore.Keys(), (Ids{"2019901", "double"}));
    EXPECT_TRUE(BossBattleData::IsBestScore("2019901", 300));
    EXPECT_FALSE(BossBattleData::IsBestScore("2019901", 299));
    EXPECT_EQ(Bosses().GetWorldBossPercent(), 0.5f);
}

TEST_F(ModeRecordsTest, EachBossHasItsArena) {
    SetTable("bossbattle", "idx,boss_ids,map_ids,boss_id,map_id\n3,1;2,11;12,3,13");
    // The index counts from 0 and the table from 1, so 2 finds the row with idx 3.
    Bosses().CurBossTableIdx = 2;
    // Boss 3 has the row's single map, boss 2 the map at its own place in the list, and boss 9,
    // which is not in the row, falls back on the first. The miracle mode builds its map from the
    // boss number without the table.
    for (auto [mode, boss, map] : {std::tuple{BossMode::elite, "3", "Map/Chapter4_h/13"},
                                   {BossMode::elite, "2", "Map/Chapter4_h/12"},
                                   {BossMode::elite, "9", "Map/Chapter4_h/11"},
                                   {BossMode::miracle, "6", "Map/Chapter99/2999906"}}) {
        Bosses().CurBossMode = mode;
        Bosses().BossIds = {boss};
        EXPECT_EQ(Bosses().GetMap(1), map);
        EXPECT_EQ(Bosses().RealBossIds, Ids{boss});
    }
}

TEST_F(ModeRecordsTest, ASeasonalBossComesAtLeastEverySixthFight) {
    RunEvents({LimitedEvent::halloween});
    Bosses().CurBossMode = BossMode::double_mode;
    Bosses().BossIds = {"2019901", "2019902"};
    int noShows = 0, longestWait = 0;
    for (int fight = 0; fight < 60; ++fight) {
        JEventData::Instance->Data = {}; // the count is kept in the file
        EXPECT_TRUE(Bosses().GetMap(1).starts_with("Map/Boss_battle_double/arena_"));
        const bool came = !Bosses().EventBossId.empty();
        // The seasonal boss takes the first place only; the second boss stays, and the replaced
        // one is remembered.
        EXPECT_EQ(Bosses().RealBossIds, (Ids{came ? "34005" : "2019901", "2019902"}));
        EXPECT_EQ(Bosses().ReplaceBossIds, came ? "2019901" : "");
        noShows = came ? 0 : noShows + 1;
        longestWait = Max(longestWait, noShows);
    }
    // Five fights in a row may pass without the boss, and the sixth must bring it.
    EXPECT_EQ(longestWait, 5);
}

TEST_F(ModeRecordsTest, LongerBossFightsDropMoreCostumeMaterial) {
    Bosses().BossIds = {"2019901"};
    for (auto [time, drops] : {std::pair{9999, 2}, {120000, 13}}) {
        // Starts the drops afresh, so that the 13 of the long fight are not counted on top of the
        // 2 of the short one.
        Bosses().Init();
        Bosses().FinallyDropCostumeResources(time);
        EXPECT_EQ(Count(Bosses().DroppedItems.at("cres")), drops);
    }
}

TEST_F(ModeRecordsTest, OneTimeFlagsComeBack) {
    Add<DisposableOption>()->Option.IsFirstUnlockedAbyss = true;
    DisposableOption::Instance->Save();
    // A second component starts without the first one's memory, so the flag can only come from
    // what Save stored.
    const DisposableOptionData loaded = Add<DisposableOption>()->Option;
    EXPECT_TRUE(loaded.IsFirstUnlockedAbyss);
    EXPECT_FALSE(loaded.IsFirstUnlockedInfinite);
}

TEST_F(ModeRecordsTest, TheAbyssAndBossRecordsHoldNineDropsInAll) {
    for (BattleData* record : {static_cast<BattleData*>(&Abyss()), static_cast<BattleData*>(&Bosses())}) {
        record->Dropped.assign(5, Loot());
        record->DroppedPet.assign(3, Piece(1));
        EXPECT_TRUE(record->EnableToDropEquipmentPetPiece());
        EXPECT_TRUE(record->DropEquipment(Loot()));
        EXPECT_FALSE(record->EnableToDropEquipmentPetPiece()) << "5 + 4";
        // Swaps the equipment just gained for a fourth pet piece. The total is 9 again, now as 5 +
        // 4, and a refused drop must leave the list untouched.
        record->Dropped.resize(5);
        record->DroppedPet.push_back(Piece(2));
        EXPECT_FALSE(record->DropEquipment(Loot()));
        EXPECT_EQ(Count(record->Dropped), 5);
    }
}
