// Runs of every mode against the embedded server: what the finish reported is what the account holds afterwards.
#include "base/BuildInfo.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/time/Clock.h"
#include "drive/TowerPower.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/backend/ScriptedServer.h"
#include "game/backend/requests/battle/AbyssRequests.h"
#include "game/backend/requests/battle/BossRequests.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/backend/requests/battle/DimensionRequests.h"
#include "game/backend/requests/battle/InfiniteRequests.h"
#include "game/battle/BattleTest.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/pause/UI_GamePause.h"
#include "game/battle/hud/results/UI_BossBattleResult.h"
#include "game/battle/hud/results/UI_DimensionResult.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/battle/hud/results/UI_InfiniteResult.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BattleGold.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/AccountLevel.h"
#include "rules/modes/ModeRules.h"
#include "server/runs/Runs.h"

namespace {

// The request's loot keys, by the account's name for what they pay.
const std::pair<const char*, const char*> LootKeys[] = {
    {"gold", "gold"},    {"sstone", "ss"},    {"mps", "mps"},      {"mts", "mts"},      {"el", "el"},
    {"stone_1", "ms_1"}, {"stone_2", "ms_2"}, {"stone_3", "ms_3"}, {"stone_4", "ms_4"}, {"stone_5", "ms_5"},
    {"st_1", "ms_1"},    {"st_2", "ms_2"},    {"st_3", "ms_3"},    {"st_4", "ms_4"},    {"st_5", "ms_5"},
    {"mc_1", "mc_1"},    {"mc_2", "mc_2"},    {"mc_3", "mc_3"},    {"mc_4", "mc_4"},    {"mc_5", "mc_5"},
};
constexpr const char* Currencies[] = {"gold", "fcash", "ss",   "mps",  "mts",  "el",   "ms_1", "ms_2", "ms_3",
                                      "ms_4", "ms_5",  "mc_1", "mc_2", "mc_3", "mc_4", "mc_5", "bwp",  "sp"};
constexpr int GemsPerLevel = 50;

int64_t Amount(const Value& map, const std::string& key) {
    return map[key].Or(0).AsInt64();
}

} // namespace

class LedgerTest : protected ScriptedServer, public BattleTest {
protected:
    LedgerTest() {
        Add<JScene>();
        TakeOver(*Local);
        Relays = true;
        AddAsset("scenes/Stages.xml", R"(<scene><object name="switcher"><JScene/></object></scene>)");
        AddAsset("scenes/Lobby.xml", R"(<scene><object name="switcher"><JScene/></object></scene>)");
        const Ref<JAdMob> ads = Add<JAdMob>();
        ads->Init();
        Settle();
        ads->LoadAds();
        // A chapter's map has a node on each of its floors.
        MapFloors = Tables::GetAsInt("chapter", 1, "floors");
        Operate("set_chapter", Value::Object({{"c1", 19}, {"c2", 19}, {"c3", 2}}));
        Operate("refill_energy");
        Operate("refill_resources");
        before = Account();
        JUser::Instance->ApplyData(before["user"]);
    }

    static JDungeonData& Chapter() { return *JDungeonData::Instance; }

    Value Operate(const std::string& function, const Value& request = Value::Object()) {
        return Local->Backend.CallAsOperator(function, request);
    }
    // Everything that the server keeps of the account, as a login hands it over.
    Value Account() { return Operate("login"); }

    // Fails unless it comes about in time.
    template <class Condition>
    static void Await(Condition isMet, const char* what, float seconds = 10) {
        if (!RunUntil(isMet, seconds)) Fail(what);
    }
    void AwaitUpload(const std::string& function) {
        Await([&] { return Sent.contains(function); }, "no upload");
        RunSeconds(0.5f);
    }

    // Some of every kind of loot, and the hero's experience, credited as a fight would. Only the chapter has the
    // rarest two.
    static void Loot(int scale = 1, bool isRare = true) {
        GameMgr& game = Game();
        Hero().SetAdderExp(Hero().AdderExp() + 40 * scale);
        game.Gold += 70 * scale;
        game.SkillStone += 3 * scale;
        game.MagicPowerStone += 2 * scale;
        game.Stone_1 += scale;
        game.Stone_4 += 2 * scale;
        game.MythicStone += isRare * scale;
        game.Elixir += isRare * scale;
        game.DropEquipment(Common::Gacha::GachaNormal(), 0, 0, 0, false);
        game.DropPetPiece(Common::Gacha::DropPetPieceItemBox(), 0, 0, 0, false);
    }

    static void GiveUp() {
        UI_Game::Instance->ButtonPause->OnClick();
        RunFrames(2);
        UI_GamePause::Instance->ButtonQuit->OnClick();
        JPopupMgr::Instance->GetPopup("giveup")->ButtonYes->OnClick();
    }

    // The map goes to the server, and its node before the last starts there, or its first.
    void OpenChapter(std::string_view waves = "1", bool atFirstNode = false) {
        BeginStage(waves);
        if (atFirstNode) Chapter().Cleared.clear();
        SendMap(false);
        StartNode();
    }
    // The server clears the nodes that the game's map has cleared, and the ledger starts from there.
    void SendMap(bool isNormal) {
        bool isMade = false;
        Common::JNet::MakeDungeon(isNormal, {nullptr, [&](const Value&) { isMade = true; }}, {});
        Await([&] { return isMade; }, "the map was refused");
        for (const int idx : Chapter().Cleared) {
            const Value node = Value::Object({{"selected", idx}, {"clear", 1}, {"skip_stage", int(isNormal)}});
            if (!isNormal) Operate("start_game", node);
            Operate("finish_game", node);
        }
        before = Account();
        JUser::Instance->ApplyData(before["user"]);
    }
    static int ClearedBeforeTheStage() { return Tables::GetAsInt("chapter", 1, "floors") - 2; }
    void StartNode() {
        Sent.clear();
        JGamePlay::Instance->PrepareStartGame(true);
        Await([] { return GameMgr::Instance && Game().DonePrepare && Scenes::CurrentName() == "Game3"; },
              "the node did not start");
        SkipGate();
        AwaitFight();
    }
    // The cards of any choice in turn, as a player would tap them, until it closes.
    void TakeCards() {
        constexpr int MostCards = 6;
        const Ref<SceneObject> card = Scenes::Find(Format("Card{0}", cardTurn++ % MostCards + 1));
        if (!card) return;
        for (const Ref<Button>& button : card->FindAllInChildren<Button>())
            if (button->Interactable && button->Object().IsActive()) return button->OnClick();
    }
    int cardTurn = 0;

    // Starts the fight without waiting for its questions and cards.
    static void SkipGate() {
        for (const std::string& name : JPopupMgr::Instance->Popups.Keys())
            JPopupMgr::Instance->RemovePopup(name, true);
        Game().PauseAllObjects(false, false);
        Game().IsClear = false;
        Game().State.ChangeStateForced(GameState::start);
        RunFrames(2);
    }
    static void AwaitFight() {
        Await([] { return GameMgr::Instance && Game().IsWaveStart && Hero().state.GetState() > CharState::stopped; },
              "no fight");
    }

    // Each wave is won, and its portal taken, until the run's upload goes out. With `offersAd` the result offers the
    // ad that triples the loot, as a boss's mythic stone makes it.
    void ClearWaves(const std::string& function, int most = 20, bool offersAd = false) {
        for (int wave = 1; !Sent.contains(function) && wave <= most; ++wave) {
            AwaitFight();
            const Ref<GameMgr> fight = GameMgr::Instance;
            Await(
                [&] {
                    if (fight && offersAd) fight->RunAdBonus = true;
                    if (fight && !fight->IsClear && fight->State.GetState() == GameState::start) {
                        fight->KillAllEnemy();
                        fight->CheckAllEnemyDied();
                    }
                    TakeCards();
                    if (fight && fight->Portal && fight->Hero->state.GetState() > CharState::stopped)
                        fight->Hero->Holder().SetPosition(fight->Portal->Position());
                    // A treasure box stands where the portal will open.
                    if (fight && fight->State.GetState() == GameState::bonus_box) {
                        fight->Hero->Holder().SetPosition(GameMap::Instance->PortalPos->Position());
                        // Without the map screen it shows what it held.
                        if (const Ref<UI_GameResult> box = Scenes::FindComponent<UI_GameResult>())
                            if (box->ButtonOK->Object().IsActive()) box->ButtonOK->OnClick();
                    }
                    return !fight || Sent.contains(function);
                },
                "the wave did not end", 30);
        }
        RunSeconds(0.5f);
    }

    // The account has gained, since the last check, what the function's last request reported, paid once, with the
    // extras of the mode's rules (by the account's names, "items" and "pets" by count), less what was spent; and the
    // reported experience with the rules' `exp`, with a level's gems for each level. The game holds the server's
    // figures.
    void ExpectLedger(const std::string& function, int64_t exp, const Value& extras = Value::Object(),
                      int64_t spentGems = 0) {
        const Value request = Sent.at(function).back();
        const Value after = Account();
        const Value was = before["user"], now = after["user"];
        std::map<std::string, int64_t> expected;
        for (const auto& [key, field] : LootKeys)
            expected[field] += Amount(request, key);
        for (const auto& [field, amount] : extras.Members())
            if (field != "pets" && field != "items") expected[field] += amount.AsInt64();
        expected["gold"] -= Amount(request, "used_gold");
        spentGems += Amount(request, "used_cash");
        const int levels = now["ulv"].AsInt() - was["ulv"].AsInt();
        expected["fcash"] += GemsPerLevel * levels - spentGems;
        expected["sp"] += levels;
        for (const char* field : Currencies)
            EXPECT_EQ(Amount(now, field) - Amount(was, field), expected[field]) << function << ": " << field;

        // Each piece and item once.
        std::map<std::string, int> pieces;
        for (const Value& puid : request["dropped_pets"].Items())
            ++pieces[ToText(puid.AsInt())];
        for (const auto& [puid, count] : extras["pets"].Members())
            pieces[puid] += count.AsInt();
        for (const auto& [puid, count] : pieces)
            EXPECT_EQ(Amount(after["pets"][puid], "exp") - Amount(before["pets"][puid], "exp"), count) << puid;
        const Value items = request[function == "abyss_finish" ? "dropped_results" : "equipments"];
        EXPECT_EQ(after["equipments"].Size() - before["equipments"].Size(),
                  items.Size() + extras["items"].Or(0).AsInt());
        for (const Value& item : items.Items())
            EXPECT_TRUE(HasItem(after, item["eid"].AsInt(), item["grade"].AsInt())) << item.ToJson();

        std::map<std::string, int> materials;
        for (const Value& mid : request["dropped_resources"].Items())
            ++materials[ToText(mid.AsInt())];
        for (const auto& [mid, count] : materials)
            EXPECT_EQ(Amount(after["costumes"]["res"], mid) - Amount(before["costumes"]["res"], mid), count) << mid;

        EXPECT_EQ(TotalExp(now) - TotalExp(was), exp + Amount(request, "uexp") / Server::Runs::HeroExpPerAccountExp)
            << function;
        EXPECT_EQ(JUser::Instance->Gold, Amount(now, "gold"));
        EXPECT_EQ(JUser::Instance->Level, now["ulv"].AsInt());
        EXPECT_EQ(JUser::Instance->Exp, Amount(now, "uexp"));
        before = after;
    }

    static int64_t TotalExp(const Value& user) {
        int64_t exp = Amount(user, "uexp");
        for (int level = 1; level < user["ulv"].AsInt(); ++level)
            exp += AccountLevel::NeedExp(level);
        return exp;
    }

    static bool HasItem(const Value& account, int eid, int grade) {
        for (const auto& [id, item] : account["equipments"].Members())
            if (item["eid"].AsInt() == eid && item["grade"].AsInt() == grade) return true;
        return false;
    }

    // A start request of another mode, and its battle without the questions and cards of its gate.
    template <class Send>
    void StartMode(Send send, void (BattleDataMgr::*mode)()) {
        Sent.clear();
        bool isOpen = false;
        send(ReplyCallback{nullptr,
                           [&](const Value& reply) {
                               BattleReply(reply).ApplyToAccount();
                               isOpen = true;
                           }},
             ErrorCallback{});
        if (!RunUntil([&] { return isOpen; })) {
            for (const auto& [name, reply] : Replies)
                ADD_FAILURE() << name << ": " << reply.ToJson().substr(0, 300);
            Fail("the start was refused");
        }
        (BattleDataMgr::Instance.Get()->*mode)();
        LoadBattle();
        SkipGate();
    }

    // In place of the glade, every wave is fought on the map that its mode names.
    void UseShippedMaps() {
        AddAsset("scenes/Game3.xml", Files::Read(Files::Join(BuildInfo::ContentFolder, "scenes/Game3.xml")));
    }

    // The server refuses the next upload, and the player confirms the error a little later.
    void FailOnce(const std::string& function) { Local->Courier.Fail(function); }
    static void ConfirmError() {
        Await([] { return !JPopupMgr::Instance->Popups.empty(); }, "no error popup");
        RunSeconds(0.5f);
        JPopupMgr::Instance->Popups.Values().back()->ButtonOk->OnClick();
    }

    // The experience of a chapter run's end.
    static int64_t ChapterExp(int floors) { return RoundToInt64(floors * (1 + BattleGold::GetGoldMulti(1, 1))); }
    // The gold multiplier of the hardest chapter cleared, on the account that the fixture sets up.
    static float Progress() {
        return Max(Max(BattleGold::GetGoldMulti(19, 1), BattleGold::GetGoldMulti(19, 2)),
                   BattleGold::GetGoldMulti(2, 3));
    }

    // Its starts are to be had from 24 June.
    void MoveToNextMiracleEvent() {
        constexpr double Days = 12;
        Clock::Advance(Days * 24 * 3600);
        JServerTime::Instance->Init(JServerTime::Instance->Now() + int64_t(Days * 24 * 3600 * 1000));
        before = Account();
        JUser::Instance->ApplyData(before["user"]);
        LimitedEventData::Instance->ApplyData(before["limited_event_data"], true);
    }

    // The popup shows what the battle's counters hold, which is what the request reported.
    void ExpectShownLoot(const std::string& function) {
        const Value request = Sent.at(function).back();
        const Ref<UI_GameResult> popup = Scenes::FindComponent<UI_GameResult>();
        ASSERT_TRUE(popup);
        const DropItemData& shown = popup->Loot;
        EXPECT_EQ(shown.Gold, Amount(request, "gold"));
        EXPECT_EQ(shown.SkillStone, Amount(request, "sstone"));
        EXPECT_EQ(shown.MagicPowerStone, Amount(request, "mps"));
        EXPECT_EQ(shown.MythicStone, Amount(request, "mts"));
        EXPECT_EQ(shown.Elixir, Amount(request, "el"));
        EXPECT_EQ(shown.Stone_1 + shown.Stone_4, Amount(request, "stone_1") + Amount(request, "stone_4"));
    }

    Value before;
};

TEST_F(LedgerTest, AChapterPaysEachNodeAndItsClear) {
    OpenChapter();
    Loot();
    ClearWaves("finish_game");
    EXPECT_EQ(Sent["finish_game"].back()["clear"].AsInt(), 1);
    EXPECT_EQ(Sent["finish_game"].back()["equipments"].Size(), 1);
    const Ref<UI_GameResult> result = Scenes::FindComponent<UI_GameResult>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Loot.Gold, Sent["finish_game"].back()["gold"].AsInt());
    EXPECT_EQ(Count(result->Items), 1);
    ExpectLedger("finish_game", 0);
    result->ButtonOK->OnClick();
    Await([] { return Scenes::CurrentName() == "Stages"; }, "not back on the map");

    // The last node ends the run: its floors pay experience.
    StartNode();
    Loot(2);
    ClearWaves("finish_game");
    EXPECT_EQ(Sent["finish_game"].back()["clear"].AsInt(), 2);
    ExpectLedger("finish_game", ChapterExp(ClearedBeforeTheStage() + 2));
    EXPECT_GT(Amount(Sent["finish_game"].back(), "uexp"), 0);
    EXPECT_EQ(Replies["finish_game"]["clear_data"]["got_exp"].AsInt(),
              ChapterExp(ClearedBeforeTheStage() + 2) +
                  Amount(Sent["finish_game"].back(), "uexp") / Server::Runs::HeroExpPerAccountExp);
    EXPECT_TRUE(Account()["dungeon"].IsEmpty());
}

TEST_F(LedgerTest, AChapterRunGoesOnFromTheServersRecordAfterARestart) {
    OpenChapter();
    Loot();
    ClearWaves("finish_game");
    ExpectLedger("finish_game", 0);

    // What a new process knows of the run is what the login hands it.
    Chapter().Clear();
    Chapter().ApplyData(Account()["dungeon"]);
    EXPECT_EQ(Count(Chapter().Cleared), ClearedBeforeTheStage() + 1);
    StartNode();
    EXPECT_EQ(JGamePlay::Instance->CurFloor, ClearedBeforeTheStage() + 2);
    Loot();
    ClearWaves("finish_game");
    EXPECT_EQ(Sent["finish_game"].back()["clear"].AsInt(), 2);
    ExpectLedger("finish_game", ChapterExp(ClearedBeforeTheStage() + 2));
}

TEST_F(LedgerTest, AChapterDefeatAfterAPaidRevivalPaysWhatItReported) {
    OpenChapter();
    Loot();
    Game().HeroDied();
    RunFrames(2);
    JPopupMgr::Instance->GetPopup("resurrection_ad")->ButtonYes->OnClick();
    Await([&] { return Game().ResurrectionCount == 1; }, "no revival");
    EXPECT_EQ(Amount(Account()["user"], "fcash") + Amount(Account()["user"], "cash"),
              Amount(before["user"], "fcash") + Amount(before["user"], "cash") - 50);

    Game().HeroDied();
    AwaitUpload("finish_game");
    EXPECT_EQ(Sent["finish_game"].back()["clear"].AsInt(), 0);
    ExpectLedger("finish_game", ChapterExp(ClearedBeforeTheStage()), Value::Object(), 50);
    Await([] { return Scenes::CurrentName() == "Stages"; }, "not back on the map");
    EXPECT_TRUE(Account()["dungeon"].IsEmpty());
}

TEST_F(LedgerTest, AChapterGivenUpAfterAFreeRevivalIsPaidOnceThoughItsUploadFailed) {
    // Before the first node is cleared, a give-up is one to the server.
    OpenChapter("1, 1", true);
    Await([] { return JAdMob::Instance->IsLoaded; }, "no ad");
    Game().HeroDied();
    RunFrames(2);
    JPopupMgr::Instance->GetPopup("resurrection_ad")->ButtonNo->OnClick();
    Await([&] { return Game().ResurrectionCount == 1; }, "no revival");
    EXPECT_EQ(Amount(Account()["user"], "adstused"), Amount(before["user"], "adstused") + 1);
    Loot();

    const int64_t wings = Amount(Account()["user"], "st");
    FailOnce("finish_game");
    GiveUp();
    ConfirmError();
    AwaitUpload("finish_game");
    Await([&] { return Sent["finish_game"].size() == 2; }, "not sent again");
    RunSeconds(0.5f);
    for (const Value& request : Sent["finish_game"]) {
        EXPECT_EQ(request["is_giveup"].AsInt(), 1);
        EXPECT_EQ(request["clear"].AsInt(), 0);
        EXPECT_EQ(request["gold"], Sent["finish_game"].front()["gold"]);
    }
    ExpectLedger("finish_game", ChapterExp(0));
    // The pause screen showed what the give-up costs.
    EXPECT_EQ(Amount(Account()["user"], "st"), wings - ModeRules::GiveUpEnergy);
}

// The ad was watched, and its revival went to the server, which may have taken the ad before the reply was lost. The
// game sends the same claim again, without another ad, and the hero is revived for one ad; a claim that the server
// refused leads on to the gems, and so do three that got no answer.
TEST_F(LedgerTest, AnAdRevivalThatFailedIsClaimedAgainForOneAd) {
    enum class Failure { ReplyLost, BeforeTheServer, Refused };
    for (const Failure failure : {Failure::ReplyLost, Failure::BeforeTheServer, Failure::Refused}) {
        SCOPED_TRACE(int(failure));
        Operate("refill_energy");
        OpenChapter();
        Await([] { return JAdMob::Instance->IsLoaded; }, "no ad");
        const Value was = Account()["user"];
        Game().HeroDied();
        RunFrames(2);
        if (failure == Failure::Refused) Relays = false;
        Local->Courier.FailAtRate(failure == Failure::Refused ? 0 : 1, 1, failure == Failure::ReplyLost);
        JPopupMgr::Instance->GetPopup("resurrection_ad")->ButtonNo->OnClick();
        Await([&] { return Function == "ad_reward"; }, "no claim");
        if (failure == Failure::Refused) {
            Answer(JNetResult::OnCooltime);
            Relays = true;
        }
        Local->Courier.FailAtRate(0, 1);
        ConfirmError();
        if (failure == Failure::Refused) {
            Await([] { return JPopupMgr::Instance->GetPopup("resurrection") != nullptr; }, "no offer of gems");
            EXPECT_EQ(Game().ResurrectionCount, 0);
        } else {
            Await([&] { return Game().ResurrectionCount == 1; }, "no revival");
            ASSERT_EQ(Sent["ad_reward"].size(), 2u);
            EXPECT_EQ(Sent["ad_reward"].front()["pass_ad"], Sent["ad_reward"].back()["pass_ad"]);
            const Value now = Account()["user"];
            EXPECT_EQ(Amount(now, "adstused"), Amount(was, "adstused") + 1);
            EXPECT_EQ(Amount(now, "adst"), Amount(was, "adst") - 1);
        }
        JPopupMgr::Instance->RemovePopup("resurrection", true);
        Chapter().Clear();
    }
}

TEST_F(LedgerTest, AnAdRevivalThatNeverGetsAnAnswerEndsInTheOfferOfGems) {
    OpenChapter();
    Await([] { return JAdMob::Instance->IsLoaded; }, "no ad");
    Game().HeroDied();
    RunFrames(2);
    Local->Courier.FailAtRate(1, 1);
    JPopupMgr::Instance->GetPopup("resurrection_ad")->ButtonNo->OnClick();
    for (size_t claims = 1; claims <= 3; ++claims) {
        Await([&] { return Sent["ad_reward"].size() == claims; }, "not claimed again");
        ConfirmError();
    }
    Local->Courier.FailAtRate(0, 1);
    Await([] { return JPopupMgr::Instance->GetPopup("resurrection") != nullptr; }, "no offer of gems");
    EXPECT_EQ(Sent["ad_reward"].size(), 3u);
    EXPECT_EQ(Game().ResurrectionCount, 0);
}

// The gems' revival likewise: one whose reply was lost is claimed again and costs its gems once, and one that the
// server refused leads back to the offer rather than being sent again and again.
TEST_F(LedgerTest, AGemRevivalThatFailedIsClaimedAgainOrOfferedAgain) {
    for (const bool isRefused : {false, true}) {
        SCOPED_TRACE(isRefused ? "refused" : "reply lost");
        OpenChapter();
        const Value was = Account()["user"];
        Game().HeroDied();
        RunFrames(2);
        Relays = !isRefused;
        Local->Courier.FailAtRate(isRefused ? 0 : 1, 1, true);
        JPopupMgr::Instance->GetPopup("resurrection_ad")->ButtonYes->OnClick();
        Await([&] { return Function == "use_cash"; }, "no claim");
        if (isRefused) Answer(JNetResult::ShortOfCash);
        Relays = true;
        Local->Courier.FailAtRate(0, 1);
        ConfirmError();
        const auto spent = [&] {
            const Value now = Account()["user"];
            return Amount(was, "fcash") + Amount(was, "pcash") - Amount(now, "fcash") - Amount(now, "pcash");
        };
        if (isRefused) {
            Await([] { return JPopupMgr::Instance->GetPopup("resurrection_ad") != nullptr; }, "not offered again");
            EXPECT_FALSE(Sent.contains("use_cash"));
            EXPECT_EQ(Game().ResurrectionCount, 0);
            EXPECT_EQ(spent(), 0);
        } else {
            Await([&] { return Game().ResurrectionCount == 1; }, "no revival");
            EXPECT_EQ(Sent["use_cash"].size(), 2u);
            RunSeconds(0.5f);
            EXPECT_EQ(spent(), ModeRules::ReviveGems);
        }
        JPopupMgr::Instance->RemovePopup("resurrection_ad", true);
        Chapter().Clear();
    }
}

// The ad that triples a node's loot went to the server, which paid it, but the reply was lost. The game asks again,
// hears that it was paid, and the account has the loot three times, for one of the day's ad bonuses.
TEST_F(LedgerTest, ATripledNodeWhoseReplyWasLostIsPaidOnce) {
    OpenChapter();
    Loot();
    ClearWaves("finish_game", 20, true);
    const Ref<UI_GameResult> result = Scenes::FindComponent<UI_GameResult>();
    ASSERT_TRUE(result);
    Await([&] { return result->ButtonAdBonus->Object().IsActive(); }, "no offer of the ad");
    const Value was = Account()["user"];
    const int64_t gold = Sent["finish_game"].back()["gold"].AsInt64();
    Local->Courier.FailAtRate(1, 1, true);
    result->ButtonAdBonus->OnClick();
    Await([&] { return Sent.contains("finish_game_bonus"); }, "no claim");
    Local->Courier.FailAtRate(0, 1);
    ConfirmError();
    Await([&] { return Sent["finish_game_bonus"].size() == 2 && Replies.contains("finish_game_bonus"); },
          "not sent again");
    RunSeconds(0.5f);
    EXPECT_TRUE(JPopupMgr::Instance->Popups.empty()) << "no error";
    const Value now = Account()["user"];
    EXPECT_EQ(Amount(now, "gold"), Amount(was, "gold") + 2 * gold);
    EXPECT_EQ(Amount(now, "adbst"), Amount(was, "adbst") + 1);
    EXPECT_EQ(JUser::Instance->Gold, Amount(now, "gold"));
}

// The server paid the node, but its reply never came: the game asks again, and is paid once.
TEST_F(LedgerTest, AChapterNodeWhoseReplyWasLostIsPaidOnce) {
    OpenChapter();
    Loot();
    Local->Courier.FailAtRate(1, 1, true);
    ClearWaves("finish_game");
    Local->Courier.FailAtRate(0, 1);
    ConfirmError();
    Await([&] { return Sent["finish_game"].size() == 2; }, "not sent again");
    RunSeconds(0.5f);
    EXPECT_EQ(Sent["finish_game"].front()["gold"], Sent["finish_game"].back()["gold"]);
    ExpectLedger("finish_game", 0);
    const Ref<UI_GameResult> result = Scenes::FindComponent<UI_GameResult>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Loot.Gold, Sent["finish_game"].back()["gold"].AsInt());
}

// The server took a map made for the run without the map screen, and its wings, but the reply never came. The player's
// "try again" sends the map once more, which costs nothing more, and the game holds the wings that the server does.
TEST_F(LedgerTest, AMapWhoseReplyWasLostIsSentAgainAndPaidOnce) {
    JGamePlay& play = *JGamePlay::Instance;
    play.IsSkipStageSelect = play.IsAutoNextPlay = true;
    const int64_t wings = Amount(before["user"], "st");
    Local->Courier.FailAtRate(1, 1, true);
    Scenes::Load("DungeonMaker");
    Await([&] { return Sent.contains("make_dungeon"); }, "no map sent", 20);
    Local->Courier.FailAtRate(0, 1);
    ConfirmError();
    Await([&] { return Sent["make_dungeon"].size() == 2 && Replies.contains("make_dungeon"); }, "not sent again");
    RunFrames(2);
    const int64_t held = Amount(Account()["user"], "st");
    EXPECT_EQ(held, wings - ModeRules::WholeChapterEnergy);
    EXPECT_EQ(JUser::Instance->Stamina, held);
}

// Neither of those replies came, and the game went back to the lobby. The next map is one for the map screen, which
// costs no wings; its reply still tells the game what the lost one took.
TEST_F(LedgerTest, TheNextMapBringsTheWingsThatALostOneTook) {
    JGamePlay& play = *JGamePlay::Instance;
    play.IsSkipStageSelect = play.IsAutoNextPlay = true;
    const int64_t wings = Amount(before["user"], "st");
    Local->Courier.FailAtRate(1, 1, true);
    Scenes::Load("DungeonMaker");
    Await([&] { return Sent.contains("make_dungeon"); }, "no map sent", 20);
    ConfirmError();
    Await([&] { return Sent["make_dungeon"].size() == 2; }, "not sent again");
    ConfirmError();
    Await([] { return Scenes::CurrentName() == "Lobby"; }, "not back in the lobby");
    Local->Courier.FailAtRate(0, 1);
    EXPECT_EQ(Amount(Account()["user"], "st"), wings - ModeRules::WholeChapterEnergy);

    play.IsSkipStageSelect = play.IsAutoNextPlay = false;
    Replies.clear();
    Scenes::Load("DungeonMaker");
    Await([&] { return Replies.contains("make_dungeon") && Scenes::CurrentName() == "Stages"; }, "no map screen", 20);
    EXPECT_EQ(JUser::Instance->Stamina, Amount(Account()["user"], "st"));
}

namespace {

// What the table promises for an abyss stage's first clear, by the account's names; its chests and its experience
// apart.
struct StageRewards {
    Value Currencies = Value::Object();
    int Chests = 0, Exp = 0;
};

StageRewards FirstClearOfAbyss(int stage) {
    StageRewards rewards;
    for (int slot = 1; Tables::HasValue("abyss", stage, Format("1stclear_reward_{0}", slot)); ++slot) {
        const std::string reward = Tables::GetAsString("abyss", stage, Format("1stclear_reward_{0}", slot));
        const int amount = Tables::GetAsInt("abyss", stage, Format("1stclear_reward_value_{0}", slot));
        if (reward == "gacha_n" || reward == "gacha_l")
            rewards.Chests += amount;
        else if (reward == "exp")
            rewards.Exp += amount;
        else if (reward != "x" && reward != "wing")
            rewards.Currencies.Set(reward == "dia" ? "fcash" : reward, amount);
    }
    return rewards;
}

} // namespace

TEST_F(LedgerTest, AnAbyssClearPaysItsLootAndItsStage) {
    AbyssData::Instance->CurStage = 1;
    StartMode([](auto... done) { Common::JNet::StartAbyss(0, done...); }, &BattleDataMgr::StartAbyssMode);
    Loot();
    ClearWaves("abyss_finish");
    const Value request = Sent["abyss_finish"].back();
    EXPECT_EQ(request["clear"].AsInt(), 1);
    const StageRewards stage = FirstClearOfAbyss(1);
    ASSERT_EQ(stage.Chests, 1);
    EXPECT_EQ(request["equipments"].Size(), 1);
    const Value extras = stage.Currencies.Clone().Set("items", 1).Set("pets", Replies["abyss_finish"]["added_pet"]);
    const int64_t goldBefore = Amount(before["user"], "gold");
    ExpectLedger("abyss_finish", stage.Exp, extras);

    // The popup shows what the account gained.
    const Ref<UI_GameResult> result = Scenes::FindComponent<UI_GameResult>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Loot.Gold, Amount(before["user"], "gold") - goldBefore);
    EXPECT_EQ(result->Loot.SkillStone, request["sstone"].AsInt() + stage.Currencies["ss"].Or(0).AsInt());
}

TEST_F(LedgerTest, AnAbyssDefeatPaysOnlyItsLootThoughItsUploadFailed) {
    AbyssData::Instance->CurStage = 1;
    StartMode([](auto... done) { Common::JNet::StartAbyss(0, done...); }, &BattleDataMgr::StartAbyssMode);
    Loot();
    FailOnce("abyss_finish");
    Game().HeroDied();
    ConfirmError();
    Await([&] { return Sent["abyss_finish"].size() == 2; }, "not sent again");
    RunSeconds(0.5f);
    for (const Value& request : Sent["abyss_finish"]) {
        EXPECT_EQ(request["clear"].AsInt(), 0);
        EXPECT_EQ(request["record"], Sent["abyss_finish"].front()["record"]);
    }
    ExpectLedger("abyss_finish", 0);
    EXPECT_EQ(Amount(Account()["user"], "adepth"), 0);
}

TEST_F(LedgerTest, AnInfiniteRunPaysItsLootAndItsFloorsWhetherLostOrGivenUp) {
    UseShippedMaps();
    InfiniteData::Instance->Init();
    for (const std::string& eid : InfiniteData::Instance->EnemyCandidates)
        EnsureFigure(eid);
    for (const bool isGivenUp : {false, true}) {
        SCOPED_TRACE(isGivenUp ? "given up" : "lost");
        StartMode([](auto... done) { Common::JNet::StartInfiniteGame(1, 0, 0, done...); },
                  &BattleDataMgr::StartInfinite);
        Loot(1, false);
        ClearWaves("finish_infinite_game", 2);
        Loot(1, false);
        if (isGivenUp)
            GiveUp();
        else
            Game().HeroDied();
        AwaitUpload("finish_infinite_game");
        const Value request = Sent["finish_infinite_game"].back();
        const int floors = request["is_proceed"].AsInt() == 1 ? request["wave"].AsInt() : 0;
        EXPECT_GE(floors, 2);
        const Value reward = Replies["finish_infinite_game"]["base_reward"];
        EXPECT_EQ(reward["gold"].AsInt(), 500 * floors);
        ExpectShownLoot("finish_infinite_game");
        EXPECT_EQ(Scenes::FindComponent<UI_GameResult>()->AppendedLoot.Gold, 500 * floors);
        ExpectLedger("finish_infinite_game", floors, reward);
        Scenes::FindComponent<UI_GameResult>()->ButtonOK->OnClick();
        RunFrames(2);
        Scenes::FindComponent<UI_InfiniteResult>()->ButtonOK->OnClick();
        Await([] { return Scenes::CurrentName() == "Lobby"; }, "not back in the lobby");
    }
}

TEST_F(LedgerTest, TheDimensionPaysItsLootAndItsMinutesWhetherLostOrGivenUpAndRetried) {
    UseShippedMaps();
    for (const auto* kinds : {&DodgeData::EnemyIds, &DodgeData::BossEnemyIds, &DodgeData::NonDieEnemyIds})
        for (const std::string& eid : *kinds)
            EnsureFigure(eid);
    EnsureFigure("60107"); // summoned
    for (const bool isGivenUp : {false, true}) {
        SCOPED_TRACE(isGivenUp ? "given up" : "lost");
        StartMode([](auto... done) { Common::JNet::StartDimension(done...); }, &BattleDataMgr::StartDodgeMode);
        Entity::GameTest::DontDamaged = true;
        RunSeconds(70);
        Entity::GameTest::DontDamaged = false;
        Loot(1, false);
        DodgeData::Instance->DroppedItems["cres"].push_back(50001);
        FailOnce("finish_dimension");
        if (isGivenUp)
            GiveUp();
        else
            Game().HeroDied();
        ConfirmError();
        Await([&] { return Sent["finish_dimension"].size() == 2; }, "not sent again");
        RunSeconds(0.5f);

        // The time on the error popup is no play time.
        const Value request = Sent["finish_dimension"].back();
        EXPECT_EQ(request["record"], Sent["finish_dimension"].front()["record"]);
        const int64_t seconds = request["record"].AsInt64() / 1000;
        EXPECT_GE(seconds, 60);
        const double minutes = Min(seconds / 60.0, 20.0);
        const int64_t exp = RoundToInt64(minutes * 2 * Progress() * Clamp(request["exp_multi"].AsDouble(), 1.0, 20.0));
        ExpectShownLoot("finish_dimension");
        ExpectLedger("finish_dimension", exp);
        Scenes::FindComponent<UI_GameResult>()->ButtonOK->OnClick();
        RunFrames(2);
        Scenes::FindComponent<UI_DimensionResult>()->ButtonOK->OnClick();
        Await([] { return Scenes::CurrentName() == "Lobby"; }, "not back in the lobby");
    }
}

namespace {

// The pay of an elite, double or miracle boss battle by the rule, at the account's progress.
Value BossRewards(const Value& request, int levels, float progress) {
    const double scale = progress * (1 + Min(levels, 100) / 10.0);
    const auto multiplied = [&](const char* key, double amount) {
        return RoundToInt64(amount * Clamp(request[key].Or(1).AsDouble(), 1.0, 20.0));
    };
    return Value::Object(
        {{"gold", multiplied("gold_multi", 600 * scale)}, {"exp", multiplied("exp_multi", 2 * scale)}});
}

} // namespace

TEST_F(LedgerTest, EachBossBattlePaysItsLootItsRewardsAndItsCoins) {
    enum class End { Won, Lost, GivenUp };
    struct Case {
        BossMode mode;
        std::vector<std::string> bosses;
        End end;
        const char* function;
    };
    const Case cases[] = {
        {BossMode::elite, {"2019901"}, End::Won, "boss_finish"},
        {BossMode::double_mode, {"2019901", "2019902"}, End::Lost, "boss_finish"},
        {BossMode::elite, {"2019902"}, End::GivenUp, "boss_finish"},
        {BossMode::world, {}, End::Won, "boss_world_finish"},
        {BossMode::world, {}, End::GivenUp, "boss_world_finish"},
        {BossMode::miracle, {"1"}, End::Lost, "event_dungeon_finish"},
    };
    for (const Case& battle : cases) {
        SCOPED_TRACE(Format("{0} {1}", EnumName(battle.mode), int(battle.end)));
        if (battle.mode == BossMode::miracle) MoveToNextMiracleEvent();
        BossBattleData& bosses = *BossBattleData::Instance;
        bosses.CurBossMode = battle.mode;
        bosses.BossIds = battle.bosses;
        const auto start = [&](const ReplyCallback& done, const ErrorCallback& failed) {
            switch (battle.mode) {
            case BossMode::world: return Common::JNet::StartWorldBoss(done, failed);
            case BossMode::miracle: return Common::JNet::StartMiracleEventBoss("miracle_dungeon", done, failed);
            default:
                return Common::JNet::StartBossBattle(BossBattleData::ENERGY_PER_ELITE_PLAYING_ONCE, int(battle.mode),
                                                     done, failed);
            }
        };
        StartMode(start, &BattleDataMgr::StartBossBattleMode);
        // The bosses drop nothing as they fall but costume materials. A costume material of a boss's first fall, and
        // the double boss's essences, are awarded once however often the upload is sent.
        if (battle.mode == BossMode::double_mode) {
            ++Game().KillCount;
            Game().DropCostumeResources(50001, 1);
            FailOnce(battle.function);
        }
        if (battle.end == End::Won && battle.mode == BossMode::elite) {
            // A boss comes back a level stronger each time it falls, until the time is up.
            SpawnEnemy(battle.bosses.front(), {2, 0});
            for (int kill = 0; kill < 2; ++kill) {
                Game().KillAllEnemy();
                RunSeconds(1);
            }
            Game().TimeAttackRemainTime = 0.05f;
        }
        if (battle.end == End::Won)
            ClearWaves(battle.function);
        else if (battle.end == End::Lost)
            Game().HeroDied();
        else
            GiveUp();
        if (battle.mode == BossMode::double_mode) {
            ConfirmError();
            Await([&] { return Sent[battle.function].size() == 2; }, "not sent again");
            const std::vector<Value>& sent = Sent[battle.function];
            EXPECT_EQ(sent[1]["dropped_resources"], sent[0]["dropped_resources"]);
            EXPECT_FALSE(sent[0]["dropped_resources"].IsEmpty());
            for (const char* essence : {"mc_1", "mc_2", "mc_3", "mc_4", "mc_5"})
                EXPECT_EQ(sent[1][essence], sent[0][essence]);
            EXPECT_EQ(sent[1]["record"], sent[0]["record"]);
        }
        AwaitUpload(battle.function);

        const Value request = Sent[battle.function].back();
        const Value reply = Replies[battle.function];
        if (battle.end == End::Won && battle.mode == BossMode::elite) EXPECT_GE(request["kill_count"].AsInt(), 2);
        Value extras = Value::Object();
        for (const Value& reward : reply["rewards"].Items())
            for (const auto& [key, amount] : reward.Members())
                if (key != "exp") extras.Set(key.starts_with("stone_") ? "ms_" + key.substr(6) : key, amount);
        int64_t exp = 0;
        for (const Value& reward : reply["rewards"].Items())
            exp += reward["exp"].Or(0).AsInt64();
        if (battle.mode != BossMode::world) {
            // The miracle boss reports its level once it has come back at least once, and 0 before.
            const int levels = battle.mode == BossMode::miracle ? Max(request["boss_lv"].AsInt() - 1, 0)
                                                                : request["kill_count"].AsInt();
            const Value rule = BossRewards(request, levels, Progress());
            EXPECT_EQ(extras["gold"].Or(0).AsInt64(), rule["gold"].AsInt64());
            EXPECT_EQ(exp, rule["exp"].AsInt64());
        }
        // The world boss keeps its level through the season, and pays for the levels that the battle beat.
        const int worldLevel = reply["bosses"]["boss_lv"].Or(1).AsInt();
        const int levels = battle.mode == BossMode::world
                               ? worldLevel - Max(before["bosses"]["boss_lv"].Or(1).AsInt(), 1)
                               : request["kill_count"].Or(0).AsInt();
        const int64_t coins = battle.mode == BossMode::elite         ? 10 + 2 * levels + Amount(request, "drop_bwp")
                              : battle.mode == BossMode::double_mode ? 20 + 2 * levels + Amount(request, "drop_bwp")
                              : battle.mode == BossMode::world       ? 30 + 2 * Min(levels, 100)
                                                                     : 0;
        extras.Set("bwp", coins);
        ExpectLedger(battle.function, exp, extras);
        Scenes::FindComponent<UI_BossBattleResult>()->ButtonOK->OnClick();
        Await([] { return Scenes::CurrentName() == "Lobby"; }, "not back in the lobby");
    }
}

TEST_F(LedgerTest, ARunWithoutTheMapScreenReportsItsBankedLootWhenItEnds) {
    JGamePlay& play = *JGamePlay::Instance;
    play.IsSkipStageSelect = play.IsAutoNextPlay = true;
    BeginStage("1");
    SendMap(true);
    Sent.clear();
    play.PrepareStartGame(false);
    Await([] { return GameMgr::Instance && Game().DonePrepare && Scenes::CurrentName() == "Game3"; }, "no battle");
    SkipGate();
    Loot();
    ClearWaves("finish_game");
    const Value first = Sent["finish_game"].back();
    EXPECT_EQ(first["clear"].AsInt(), 1);
    EXPECT_EQ(first["gold"].AsInt(), 0);
    EXPECT_TRUE(first["equipments"].IsEmpty());

    // The next node starts by itself.
    const Ref<GameMgr> firstFight = GameMgr::Instance;
    Await([&] { return !firstFight && GameMgr::Instance && Game().DonePrepare; }, "no next node");
    Sent.clear();
    SkipGate();
    Loot();
    ClearWaves("finish_game");
    const Value last = Sent["finish_game"].back();
    EXPECT_EQ(last["clear"].AsInt(), 2);
    // Each stage's, and a treasure box's if one came.
    EXPECT_GE(last["gold"].AsInt(), 2 * 70);
    EXPECT_EQ(last["equipments"].Size(), 2);
    EXPECT_EQ(last["dropped_pets"].Size(), 2);
    ExpectLedger("finish_game", ChapterExp(ClearedBeforeTheStage() + 2));
    const Ref<UI_GameResult> result = Scenes::FindComponent<UI_GameResult>();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Loot.Gold, last["gold"].AsInt());
}

// A bank that no run could have banked, as a file changed outside the game holds, is refused at the run's end. The game
// drops it and sends the end again without it, so that the run ends, where it once went back to a map whose every end
// the server refused.
TEST_F(LedgerTest, ARunWithoutTheMapScreenWhoseBankIsRefusedEndsWithoutIt) {
    JGamePlay& play = *JGamePlay::Instance;
    play.IsSkipStageSelect = play.IsAutoNextPlay = true;
    BeginStage("1");
    SendMap(true);
    play.PrepareStartGame(false);
    Await([] { return GameMgr::Instance && Game().DonePrepare && Scenes::CurrentName() == "Game3"; }, "no battle");
    SkipGate();
    Chapter().DropData.gold = 50'000'000;
    Chapter().SaveDropData();
    GiveUp();
    ConfirmError();
    Await([&] { return Sent["finish_game"].size() == 2 && Replies.contains("finish_game"); }, "not sent again");
    EXPECT_EQ(Sent["finish_game"].back()["gold"].AsInt(), 0);
    EXPECT_TRUE(Account()["dungeon"].IsEmpty()) << "the run ended";
    EXPECT_EQ(Amount(Account()["user"], "gold"), Amount(before["user"], "gold"));
    EXPECT_FALSE(Chapter().HasBankedLoot());
    Await([] { return bool(Scenes::FindComponent<UI_GameResult>()); }, "no result");
}

namespace {

// The number in a label such as the floor question's answers.
int FloorOn(const std::string& label) {
    std::string digits;
    for (const char c : label)
        if (c >= '0' && c <= '9') digits += c;
    return TryParseInt(digits).value_or(0);
}

} // namespace

TEST_F(LedgerTest, AnInfiniteRunWonAtTheTopEndsAfterItsLastFloorAndPaysEveryFloor) {
    constexpr int Boldest = 4;
    UseShippedMaps();
    InfiniteData& tower = *InfiniteData::Instance;
    tower.Init();
    for (const std::string& eid : tower.EnemyCandidates)
        EnsureFigure(eid);
    tower.IsArcadeMode = false; // as the lobby's start sets it
    StartMode([](auto... done) { Common::JNet::StartInfiniteGame(1, 0, 0, done...); }, &BattleDataMgr::StartInfinite);

    // The floor question again, for a hero strong enough to be offered a start a few floors below the top, which it
    // takes.
    Hero().Power = PowerToStartAt(Hero(), InfiniteData::MaxWave - 6, Boldest);
    Game().AskInfiniteWaveSkip();
    const Ref<JPopup> question = JPopupMgr::Instance->GetPopup("ask_skip");
    ASSERT_TRUE(question);
    const int start = FloorOn(At(question->TransformSlots, 9)->GetComponent<Text>()->GetText());
    ASSERT_GE(start, InfiniteData::MaxWave - 6);
    ASSERT_LT(start, InfiniteData::MaxWave - 1);
    At(question->TransformSlots, 8)->GetComponent<Button>()->OnClick();
    RunFrames(2);
    EXPECT_EQ(Game().Wave, start);
    EXPECT_EQ(tower.Wave, start);
    EXPECT_EQ(tower.StartInfinite, start);
    // The start high up offers its cards before the fight.
    Await(
        [&] {
            TakeCards();
            return Game().IsWaveStart && Hero().state.GetState() > CharState::stopped;
        },
        "no fight after the skip", 30);

    // Every floor up to the last is fought and left through its portal; the last one's portal ends the run.
    Loot(1, false);
    std::vector<int> floors;
    for (int floor = start; floor <= InfiniteData::MaxWave + 1 && !Sent.contains("finish_infinite_game"); ++floor) {
        floors.push_back(Game().Wave);
        const Ref<GameMgr> fight = GameMgr::Instance;
        ClearWaves("finish_infinite_game", 1);
        if (!Sent.contains("finish_infinite_game"))
            Await([&] { return GameMgr::Instance && GameMgr::Instance != fight && Game().DonePrepare; },
                  "the next floor did not load");
    }
    AwaitUpload("finish_infinite_game");
    std::vector<int> expected;
    for (int floor = start; floor <= InfiniteData::MaxWave; ++floor)
        expected.push_back(floor);
    EXPECT_EQ(floors, expected);
    EXPECT_EQ(tower.Wave, InfiniteData::MaxWave + 1);

    const Value request = Sent["finish_infinite_game"].back();
    EXPECT_EQ(Sent["finish_infinite_game"].size(), 1);
    EXPECT_EQ(request["wave"].AsInt(), InfiniteData::MaxWave);
    EXPECT_EQ(request["is_proceed"].AsInt(), 1);
    EXPECT_EQ(request["is_arcade"].AsInt(), 0);
    for (const char* key :
         {"gold",       "sstone",  "mps",      "mts",        "record",       "stone_1", "stone_2", "stone_3",
          "stone_4",    "stone_5", "el",       "hp",         "maxhp",        "uexp",    "skill",   "used_equipments",
          "gold_multi", "day",     "is_event", "equipments", "dropped_pets", "mcnt",    "bcnt",    "gsps",
          "gss",        "ues"})
        EXPECT_TRUE(request.Has(key)) << key;
    EXPECT_GT(request["hp"].AsInt64(), 0);

    // The server pays the whole height, and says so on the result screens.
    const Value reply = Replies["finish_infinite_game"];
    const Value reward = reply["base_reward"];
    EXPECT_EQ(reward["gold"].AsInt(), 500 * InfiniteData::MaxWave);
    EXPECT_EQ(reply["clear_data"]["score"].AsInt(), InfiniteData::MaxWave);
    EXPECT_EQ(reply["clear_data"]["is_best"].AsInt(), 1);
    ExpectShownLoot("finish_infinite_game");
    const Ref<UI_GameResult> loot = Scenes::FindComponent<UI_GameResult>();
    EXPECT_EQ(loot->Record_A, InfiniteData::MaxWave);
    EXPECT_EQ(loot->AppendedLoot.Gold, 500 * InfiniteData::MaxWave);
    ExpectLedger("finish_infinite_game", InfiniteData::MaxWave, reward);
    EXPECT_EQ(JUser::Instance->InfiniteMaxFloor, InfiniteData::MaxWave);

    loot->ButtonOK->OnClick();
    RunFrames(2);
    const Ref<UI_InfiniteResult> ranking = Scenes::FindComponent<UI_InfiniteResult>();
    ASSERT_TRUE(ranking);
    RunSeconds(3);
    EXPECT_EQ(ranking->TextScore->GetText(), OrvikTrans::Str("{0}층", InfiniteData::MaxWave));
    ranking->ButtonOK->OnClick();
    Await([] { return Scenes::CurrentName() == "Lobby"; }, "not back in the lobby");
}
