/*
 * Ends a chapter run when the player confirms a popup. With at least one node cleared, the server
 * settles the run and its reply fills the clear popup; with none cleared, the player must have
 * enough wings, and the reply leads back to the lobby. Both ways drop the banked rewards inside
 * the reply's callback, so the record keeps them until the server has answered.
 */
#include "game/modes/chapter/UI_Dungeon.h"

#include "base/data/Value.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/modes/ModeScreens.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/modes/ModeRules.h"
#include <tuple>

namespace {

// What emptying the record loses of a run in which nothing has been won yet.
auto ProgressOf(JDungeonData& run) {
    // The tie holds references, so the same list serves to copy the fields out and to write them
    // back. A field that Clear() empties has to be named here to outlive AbandonRun().
    return std::tie(run.Nodes, run.Selected, run.Hp, run.Lv, run.Exp, run.RS, run.PR, run.UsedExtra, run.UsedExtra2,
                    run.TotalGold, run.CurScore, run.ResurrectionCnt, run.DeadMonsterCount, run.Skills,
                    run.LatestSelectedSkill, run.LatestBosses, run.LatestEliteBosses, run.ExceptsNormalWaveInfoIdx,
                    run.ExceptsEliteWaveInfoIdx);
}

// A run given up pays nothing of what its floors banked, which the server never saw, and which it may have refused.
void DropBank(JDungeonData& run) {
    run.ClearDropData();
    run.IsAddDropData = false;
}

// The server is sent the emptied run, but the record stays empty only once it has agreed.
void AbandonRun() {
    JDungeonData& run = *JDungeonData::Instance;
    // std::tuple(field...) copies the values; the tie alone would still refer to the record and
    // show it emptied after Clear().
    const auto progress = std::apply([](const auto&... field) { return std::tuple(field...); }, ProgressOf(run));
    // Read before Clear(), so that its hp is at hand for the Save() at the end. If there was no
    // saved file, none is written.
    const std::optional<DungeonData> file = run.Load();
    run.Clear();
    // Captures nothing, since the reply may come after this screen is gone. It clears the record
    // anew because the progress has been put back by then.
    const auto leave = [](const Value& reply) {
        JDungeonData::Instance->Clear();
        DropBank(*JDungeonData::Instance);
        JUser::Instance->ApplyData(reply["user"]);
        JScene::Instance->NextScene("Lobby");
    };
    Common::JNet::ClearDungeon(leave, [] {});
    // Assigning to the tie writes each copy through its reference into the record. This has to
    // follow the request, which must go out with the run emptied.
    ProgressOf(run) = progress;
    if (file) run.Save(file->hp);
}

} // namespace

void UI_Dungeon::AskToGiveUp() {
    const EChapterBonusType bonus = JDungeonData::Instance->CurChapterBonusType;
    std::string message = OrvikTrans::Str("정말로 포기하시겠습니까?");
    if (BattleDataMgr::Instance->CurBattleType == BattleType::dungeon && bonus != EChapterBonusType::none)
        message =
            Format("{0}\n\n{1} {2} : {3}\n\n{4}", OrvikTrans::Str("챕터를 포기할 경우, 챕터 보너스는 사라집니다."),
                   OrvikTrans::Str("챕터"), CurChapter, JDungeonData::GetChapterBonusText(bonus), message);
    JPopupMgr::Instance->MakePopup("giveup", false, message, false)->AddListenerYesButton({this, [this] { GiveUp(); }});
}

void UI_Dungeon::GiveUp() {
    // A run with a cleared node is sent as it stands and needs no wings. Otherwise HasWings()
    // decides, and if it says no, the run simply goes on.
    if (!JDungeonData::Instance->Cleared.empty())
        Common::JNet::ClearDungeon({this, [this](const Value& reply) { ShowGiveUpResult(reply); }}, [] {});
    else if (ModeScreens::HasWings(ModeRules::GiveUpEnergy))
        AbandonRun();
}

void UI_Dungeon::ShowGiveUpResult(const Value& reply) {
    JDungeonData& run = *JDungeonData::Instance;
    JUser& user = *JUser::Instance;
    Common::OrvikLogger::Event("EventChGiveup", "EventChGiveup");
    run.IsCleared = true;
    run.ClearVolatileData();
    run.ClearLocalSaveData();
    DropBank(run);
    run.ApplyClearData(reply["clear_data"]);
    // Level and experience are kept from before ApplyData(), which brings in the new ones; taken
    // later, the old values would be lost.
    run.OldUserLv = user.Level;
    run.OldUserExp = user.Exp;
    user.ApplyData(reply["user"]);
    // The record and the user are brought up to date even if the screen has closed meanwhile; only
    // the popup needs it alive.
    if (IsAlive()) OpenClearPopup();
}
