// Runs of every mode against the embedded server: what the finish reported is what the account holds afterwards.
#include "base/BuildInfo.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Lists.h"
#include "base/Numeric.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/ScriptedServer.h"
#include "game/backend/requests/ChapterRequests.h"
#include "game/battle/BattleTest.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/UI_GamePause.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/modes/BattleDataMgr.h"
#include "game/battle/modes/JDungeonData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JScene.h"
#include "game/player/equipment/Gacha.h"
#include "game/shop/ads/JAdMob.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/AccountLevel.h"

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

    // Waits for the call's answer, and fails unless it came.
    template <class Condition>
    static void Await(Condition isMet, const char* what, float seconds = 10) {
        if (!RunUntil(isMet, seconds)) Fail(what);
    }
    void AwaitUpload(const std::string& function) {
        Await([&] { return Sent.contains(function); }, "no upload");
        RunSeconds(0.5f);
    }

    // Some of every kind of loot, credited as a fight would.
    static void Loot(int scale = 1) {
        GameMgr& game = Game();
        game.Gold += 70 * scale;
        game.SkillStone += 3 * scale;
        game.MagicPowerStone += 2 * scale;
        game.Stone_1 += scale;
        game.Stone_4 += 2 * scale;
        game.MythicStone += scale;
        game.Elixir += scale;
        game.DropEquipment(Common::Gacha::GachaNormal(), 0, 0, 0, false);
        game.DropPetPiece(Common::Gacha::DropPetPieceItemBox(), 0, 0, 0, false);
    }

    static void EnterPortal() {
        ASSERT_TRUE(RunUntil([] { return Game().Portal && Hero().state.GetState() > CharState::stopped; }));
        Hero().Holder().SetPosition(Game().Portal->Position());
    }

    static void GiveUp() {
        UI_Game::Instance->ButtonPause->OnClick();
        RunFrames(2);
        UI_GamePause::Instance->ButtonQuit->OnClick();
        JPopupMgr::Instance->GetPopup("giveup")->ButtonYes->OnClick();
    }

    // The map goes to the server, and its second node starts there, or its first.
    void OpenChapter(std::string_view waves = "1", bool atFirstNode = false) {
        BeginStage(waves);
        if (atFirstNode) Chapter().Cleared.clear();
        bool isMade = false;
        Common::JNet::MakeDungeon(false, {nullptr, [&](const Value&) { isMade = true; }}, {});
        Await([&] { return isMade; }, "the map was refused");
        StartNode();
    }
    void StartNode() {
        Sent.clear();
        JGamePlay::Instance->PrepareStartGame(true);
        Await([] { return GameMgr::Instance && Game().DonePrepare && Scenes::CurrentName() == "Game3"; },
              "the node did not start");
        SkipGate();
        AwaitFight();
    }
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

    // Each wave is won, and its portal taken, until the run's upload goes out.
    void ClearWaves(const std::string& function) {
        for (int wave = 1; !Sent.contains(function); ++wave) {
            ASSERT_LT(wave, 20);
            AwaitFight();
            Game().KillAllEnemy();
            Game().CheckAllEnemyDied();
            Await([&] { return Game().Portal || Sent.contains(function); }, "no portal");
            if (Game().Portal) EnterPortal();
            Await([&] { return !GameMgr::Instance || !Game().Portal || Sent.contains(function); }, "stuck in the portal");
            RunSeconds(2);
        }
        RunSeconds(0.5f);
    }

    // What the upload reported, paid once, and the extras of the mode's rules; the experience as the reply tells it,
    // which the test checks against the rule on its own. The client shows the server's figures.
    void ExpectLedger(const std::string& function, int64_t exp, const Value& extras = Value::Object(),
                      int64_t spentGems = 0) {
        const Value request = Sent.at(function).back();
        const Value after = Account();
        const Value was = before["user"], now = after["user"];
        std::map<std::string, int64_t> expected;
        for (const auto& [key, field] : LootKeys)
            expected[field] += Amount(request, key);
        for (const auto& [field, amount] : extras.Members())
            expected[field] += amount.AsInt64();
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

        EXPECT_EQ(TotalExp(now) - TotalExp(was), exp) << function;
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
        send(ReplyCallback{nullptr, [&](const Value& reply) {
                               BattleReply(reply).ApplyToAccount();
                               isOpen = true;
                           }},
             ErrorCallback{});
        Await([&] { return isOpen; }, "the start was refused");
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
    static int64_t ChapterExp(int floors) { return RoundToInt64(floors * (1 + Tables::GetGoldMulti(1, 1))); }
    // The gold multiplier of the hardest chapter cleared, on the account that the fixture sets up.
    static float Progress() {
        return Max(Max(Tables::GetGoldMulti(19, 1), Tables::GetGoldMulti(19, 2)), Tables::GetGoldMulti(2, 3));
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
    ExpectLedger("finish_game", ChapterExp(2));
    EXPECT_EQ(Replies["finish_game"]["clear_data"]["got_exp"].AsInt(), ChapterExp(2));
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
    EXPECT_EQ(Chapter().Cleared, std::vector<int>{1});
    StartNode();
    EXPECT_EQ(JGamePlay::Instance->CurFloor, 3);
    Loot();
    ClearWaves("finish_game");
    EXPECT_EQ(Sent["finish_game"].back()["clear"].AsInt(), 2);
    ExpectLedger("finish_game", ChapterExp(2));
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
    ExpectLedger("finish_game", ChapterExp(0), Value::Object(), 50);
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
}


