/*
 * Counts what the player picks up and earns during a battle, and updates the HUD texts and pick-up
 * effect that go with it. Most Add methods raise one counter of GameMgr; those that cover several
 * kinds choose it by a zero-based index. Gold is held twice, as the counted sum and as the sum
 * shown so far, so the two can move at different times. DropItemData::Get copies the counters out
 * at the end of this path.
 */
#include "game/battle/flow/GameMgr.h"

#include "base/math/Numeric.h"
#include "engine/widgets/Text.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/loot/Essence.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/DropItemData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/profile/JUser.h"
#include "rules/modes/BossRules.h"

namespace {

// Bosses other than the elite ones give essences only to a player who has reached this difficulty.
constexpr int EssenceDifficulty = 3;

void ShowPickUp(bool isShown = true) {
    if (isShown) GameEffect::Instance->MakePickUpEffect();
}

// The order of the list gives the index its meaning: for stones, 0 is Stone_1 and 4 is Stone_5. An
// index outside the list adds nothing, without any report.
void AddToKind(std::initializer_list<int*> counters, int idx, int amount) {
    if (IsIndexOf(counters, idx)) *counters.begin()[idx] += amount;
}

} // namespace

// AddGold(50, false, false) raises only Gold, (50, true, false) only the shown _gold, and (50,
// false, true) both. With onlyUI set, includUI makes no difference.
void GameMgr::AddGold(int gold, bool onlyUI, bool includUI) {
    if (onlyUI || includUI) ShowGoldUI(gold);
    if (!onlyUI) Gold += gold;
}

void GameMgr::ShowGoldUI(int gold) {
    _gold += gold;
    RefreshGoldText();
    ShowPickUp();
}

// In a dungeon the text puts the gold from before in front: with 1000 banked and 50 shown so far
// it reads "1050 (+50)". Where the banked part comes from depends on whether the run skips stage
// select.
void GameMgr::RefreshGoldText() const {
    if (!UI_Game::Instance) return;
    std::string text = ToText(_gold);
    if (BattleDataMgr::Instance->CurBattleType == BattleType::dungeon) {
        const JDungeonData& run = *JDungeonData::Instance;
        const int banked = JGamePlay::SkipsStageSelect() ? run.DropData.gold : run.TotalGold;
        text = Format("{0} (+{1})", banked + _gold, _gold);
    }
    UI_Game::Instance->TextGold->SetText(text);
}

// The gain is also taken off the run's UsedCash, so 5 dia lower it by 5.
void GameMgr::AddDia(int dia) {
    Dia += dia;
    JDungeonData::Instance->UsedCash -= dia;
}

void GameMgr::AddSkillStone(int stone) {
    SkillStone += stone;
    ShowPickUp();
}

void GameMgr::AddMagicPowerStone(int stone, bool showeffect) {
    MagicPowerStone += stone;
    ShowPickUp(showeffect);
}

// Either effect or count, never both: with onlyUI the amount is not added, and without it no
// effect is played.
void GameMgr::AddStone(int stone, int idx, bool onlyUI) {
    if (onlyUI)
        ShowPickUp();
    else
        AddToKind({&Stone_1, &Stone_2, &Stone_3, &Stone_4, &Stone_5}, idx, stone);
}

// Unlike stones, essences have no pick-up effect, so a call with onlyUI does nothing at all.
void GameMgr::AddEssence(int stone, int idx, bool onlyUI) {
    if (!onlyUI) AddToKind({&Essence_1, &Essence_2, &Essence_3, &Essence_4, &Essence_5}, idx, stone);
}

void GameMgr::AddMythicStone(int stone) {
    MythicStone += stone;
    ShowPickUp();
}

void GameMgr::AddElixir(int elixir, bool showeffect) {
    Elixir += elixir;
    ShowPickUp(showeffect);
}

void GameMgr::AddEventBall(int ball, bool showeffect) {
    Event_ball += ball;
    ShowPickUp(showeffect);
}

void GameMgr::AddEventPetPaper(int petpaper, bool showeffect) {
    Event_petpaper += petpaper;
    ShowPickUp(showeffect);
}

void GameMgr::AddBingoCoin(int bingoCoin, bool showeffect) {
    Event_Bingo += bingoCoin;
    ShowPickUp(showeffect);
}

void GameMgr::AddChristmasOrnament(int ball, int idx) {
    AddToKind({&Event_ornament_ball, &Event_ornament_sock, &Event_ornament_star}, idx, ball);
    ShowPickUp();
}

void GameMgr::AddJewelOrnament(int ball, int idx) {
    AddToKind({&Event_ornament_sapphire, &Event_ornament_emerald, &Event_ornament_ruby}, idx, ball);
    ShowPickUp();
}

void GameMgr::AddMiracleItem(int count, int idx) {
    AddToKind({&EventMiracleBlood, &EventMiracleTeeth, &EventMiracleChain}, idx, count);
    ShowPickUp();
}

// Score keeps the full value; only the number on the HUD is divided by SCORE_SEPARATE. The same
// amount goes into TotalDamage, which AddScoreForDodge leaves alone.
void GameMgr::AddScore(int64_t score) {
    TotalDamage += score;
    Score += score;
    if (UI_Game::Instance) UI_Game::Instance->SetScoreText(Score / BossBattleData::SCORE_SEPARATE);
}

// Points that arrive once the hero's HP is gone are dropped, so the score stands still from then
// on.
void GameMgr::AddScoreForDodge(int64_t score) {
    if (Hero->Hp() <= 0) return;
    Score += score;
    if (UI_Game::Instance) UI_Game::Instance->SetScoreTextForDodge(Score);
}

// The count lives in DodgeData and is raised even when there is no HUD to show it.
void GameMgr::AddKillCount(int cnt) {
    const int kills = DodgeData::Instance->CurKillCount += cnt;
    if (UI_Game::Instance)
        UI_Game::Instance->TextTransKilledMonster->SetText(Format("{0} : {1}", OrvikTrans::Str("몬스터 처치"), kills));
}

// On the early return of 0, fixedEnemyIndex keeps the caller's value; otherwise it is set to 0.
// Elite mode skips the difficulty check.
int GameMgr::DropEssenceCount(int& fixedEnemyIndex) const {
    if (BossBattleData::Instance->CurBossMode != BossMode::elite &&
        JUser::Instance->LastCleardDiff() < EssenceDifficulty)
        return 0;
    fixedEnemyIndex = 0;
    return BossRules::EssencesAt(BossLevel);
}

// The kind is drawn once, so the whole count goes to a single essence counter.
void GameMgr::DropEssence() {
    int enemyIndex = 0;
    const int count = DropEssenceCount(enemyIndex);
    if (count >= 1) AddEssence(count, DrawEssenceKind(), false);
}

// A copy of the counters at this moment; later pick-ups don't change it. Gold is the counted sum,
// not the shown _gold, and essences and score are not carried. Designated initializers must keep
// the order in which the fields are declared.
DropItemData DropItemData::Get() {
    const GameMgr& game = *GameMgr::Instance;
    return {
        .Gold = game.Gold,
        .Dia = game.Dia,
        .Stone_1 = game.Stone_1,
        .Stone_2 = game.Stone_2,
        .Stone_3 = game.Stone_3,
        .Stone_4 = game.Stone_4,
        .Stone_5 = game.Stone_5,
        .SkillStone = game.SkillStone,
        .MagicPowerStone = game.MagicPowerStone,
        .MythicStone = game.MythicStone,
        .Elixir = game.Elixir,
        .EventBall = game.Event_ball,
        .EventPaper = game.Event_petpaper,
        .EventXmasBall = game.Event_ornament_ball,
        .EventXmasSock = game.Event_ornament_sock,
        .EventXmasStar = game.Event_ornament_star,
        .AnotherPiece = game.AnotherPiece,
        .EventJewelSapphire = game.Event_ornament_sapphire,
        .EventJewelEmerald = game.Event_ornament_emerald,
        .EventJewelRuby = game.Event_ornament_ruby,
        .EventMiracleBlood = game.EventMiracleBlood,
        .EventMiracleTeeth = game.EventMiracleTeeth,
        .EventMiracleChain = game.EventMiracleChain,
        .EventBingoCoin = game.Event_Bingo,
    };
}
