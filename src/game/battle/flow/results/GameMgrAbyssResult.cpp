// The end of an abyss run. The server decides much of its reward, so the popup shows what the account has gained.
#include "game/battle/flow/GameMgr.h"

#include "base/text/Parse.h"
#include "engine/widgets/controls/Button.h"
#include "game/backend/requests/battle/AbyssRequests.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/results/ResultParts.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/results/UI_AbyssResult.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/profile/JUser.h"

namespace {

// Above this a pet or an item comes in a special chest.
constexpr int BestOrdinaryGrade = 2;

// The tokens are the value under the first of the event's keys. An event without keys counts as 0,
// which also keeps front() off an empty list.
int TokensOf(LimitedEvent event) {
    const LimitedEventData& events = *LimitedEventData::Instance;
    const std::vector<std::string> keys = events.ValueKeys.GetOr(event);
    return keys.empty() ? 0 : events.GetValueAsInt(keys.front());
}

// Subtracts field by field, so it serves twice in Conclude: against an empty set it gives the
// present holdings, and against that snapshot, once the reply is applied, it gives the gain. With
// 500 gold before and 730 after, Gold is 230. Experience is not among the fields and is worked out
// apart.
DropItemData HoldingsBeyond(const DropItemData& before) {
    const JUser& user = *JUser::Instance;
    return {.Gold = user.Gold - before.Gold,
            .Dia = user.Cash() - before.Dia,
            .Stone_1 = user.MagicStone_Head - before.Stone_1,
            .Stone_2 = user.MagicStone_Armor - before.Stone_2,
            .Stone_3 = user.MagicStone_Weapon - before.Stone_3,
            .Stone_4 = user.MagicStone_Wing - before.Stone_4,
            .Stone_5 = user.MagicStone_Ring - before.Stone_5,
            .SkillStone = user.SkillStone - before.SkillStone,
            .MagicPowerStone = user.MagicPowerStone - before.MagicPowerStone,
            .MythicStone = user.MythicStone - before.MythicStone,
            .Elixir = user.Elixir - before.Elixir,
            .EventBall = TokensOf(LimitedEvent::drop_gball) - before.EventBall,
            .EventPaper = TokensOf(LimitedEvent::oh_my_pet) - before.EventPaper,
            .EventBingoCoin = TokensOf(LimitedEvent::bingo_dungeon) - before.EventBingoCoin};
}

// Pets come first, then equipment. A pet gets one box that carries its count, while each piece of
// equipment gets a box of its own with a value of 1. With the limit at 2, grade 2 still goes into
// the ordinary chest and grade 3 into the special one.
std::vector<VirtualItemBoxData> RewardBoxes(const Value& reply) {
    std::vector<VirtualItemBoxData> boxes;
    for (const auto& [pet, count] : reply["added_pet"].Members()) {
        const bool isSpecial = Tables::GetAsInt("pet", pet, "rare") > BestOrdinaryGrade;
        boxes.push_back({.itemType = isSpecial ? "pet_ld" : "pet_nd", .id = ParseInt(pet), .value = count.AsInt()});
    }
    for (const VirtualItemBoxData& item : JEquipmentData::ToVirtualBoxList(reply["added_equipments"]))
        boxes.push_back({item.grade > BestOrdinaryGrade ? "gacha_l" : "gacha_n", item.id, item.grade, 1});
    // An entry whose id comes out below 1 gets no box, so the list can be shorter than the
    // reply's.
    std::erase_if(boxes, [](const VirtualItemBoxData& box) { return box.id < 1; });
    return boxes;
}

void Conclude(GameMgr& game, bool isClear, const Value& reply) {
    AbyssData& abyss = *AbyssData::Instance;
    // This snapshot has to be taken before the reply reaches the account, or
    // HoldingsBeyond(before) further down would find no gain.
    const DropItemData before = HoldingsBeyond({});
    // Also settled before the reply is applied, since the new profile can raise
    // AbyssMaxClearStage. Clearing stage 12 with a maximum of 11 gives true, but once the maximum
    // has become 12 the same test would fail. The last stage has no next one to open.
    const bool opensNextStage =
        isClear && abyss.CurStage > JUser::Instance->AbyssMaxClearStage && abyss.CurStage != AbyssData::MaxStage;
    const BattleReply parts(reply);
    parts.TrackDroppedGear();
    parts.ApplyToAccount(abyss);
    abyss.ApplyClearData(reply["clear_data"]);
    // The account's own figure starts again with each level.
    const bool hasLevelledUp = JUser::Instance->Level != abyss.OldUserLv;
    // The plain difference holds only within one level. Going from 900 experience to 50 in the
    // next level would give -850, so after a level-up the record's own GotUserExp is used.
    const int gainedExp = hasLevelledUp ? abyss.GotUserExp : JUser::Instance->Exp - abyss.OldUserExp;

    UI_GameResult& popup = *UI_Game::Instance->ShowGameResult(false);
    popup.IsAbyssMode = true;
    popup.IsClear = isClear;
    popup.IsTimeOver = game.IsTimeOver;
    popup.Init(JEquipmentData::ToIdList(reply["dropped_results"]), parts.DroppedPets(), HoldingsBeyond(before),
               abyss.OldUserLv, abyss.Lv, abyss.OldUserExp, gainedExp);
    popup.boxItems = RewardBoxes(reply);
    // Just one of the two buttons is visible at first: the one that opens the boxes after a clear,
    // the plain OK after a loss.
    popup.ButtonOpen->Object().SetActive(isClear);
    popup.ButtonOK->Object().SetActive(!isClear);
    // The first OK leads to the abyss popup, and only that popup's OK to the lobby. opensNextStage
    // is captured as a copy, because by the time of the click the account no longer tells whether
    // the stage was new.
    popup.ButtonOK->OnClick.Add({&game, [&game, opensNextStage] {
                                     AbyssData::Instance->IsUpgradeStage = opensNextStage;
                                     game.OpenAbyssResultPopup()->ButtonOK->OnClick.Add(BackToLobby(game));
                                 }});
    ResetBattleType();
}

} // namespace

// A resend runs this whole method again, so each step must bear being repeated with the same
// result.
void GameMgr::FinishAbyssGameToFunc(bool isClear) {
    const AbyssData& abyss = *AbyssData::Instance;
    InitUIOpen();
    CloseBattle(*this);
    UnlockOnceInStageSkills();
    // The exchange raises the flag and returns its old value. The first attempt reads false and
    // stops the clock; a resend reads true and keeps the PlayTime already measured.
    if (!std::exchange(hasBegunUpload, true)) PlayTime = StopPlayClock();
    Common::JNet::FinishAbyss(PlayTime, isClear, !abyss.IsAlreadyClearStage(), abyss.CurStage, Hero->Power, Gold,
                              Hero->AdderExp(),
                              {this, [this, isClear](const Value& reply) { Conclude(*this, isClear, reply); }},
                              ResendOrLeave(*this, {this, [this, isClear] { FinishAbyssGameToFunc(isClear); }}));
}
