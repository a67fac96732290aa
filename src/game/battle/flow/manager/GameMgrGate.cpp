// Between the set-up and the fight: captions, the questions of the endless modes, and a run's first skill cards.
#include "game/battle/flow/GameMgr.h"

#include "base/math/Numeric.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/entities/hero/HeroController.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/UI_TutorialInGame.h"
#include "game/battle/hud/controls/UI_ControllerSetting.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/SpeechMgr.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/skills/JSkillData.h"
#include "game/player/stats/JStat.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_World.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

// Takes a wave that has been set up to the moment its fight starts. The endless modes may first
// ask a question; the battle stays fully paused until an answer is applied, which then calls
// WaitGame. WaitGame takes the back key and either offers the first skill cards or begins the
// fight at once. The card popups are chained through their closing actions, and the chains end in
// BeginFight, which changes the state to start and shows the pause button. The captions and the
// speech bubble stand beside this path.
constexpr const char* QuestionPopup = "ask_skip";
constexpr const char* TutorialSkill = "7604";
constexpr int OfferedCards = 3;
constexpr float BeforeFirstChoice = 1, BetweenChoices = 1.3f;

// The question popup has five answers, each with a button and a label among its slots.
constexpr int ButtonSlots[] = {3, 4, 5, 6, 8}, LabelSlots[] = {0, 1, 2, 7, 9};

// What a start on a higher floor makes up for.
struct FloorSkip {
    int OfferedFrom; // floors skipped by the first answer
    float GoldFactor;
    int Score, HeroLevel;
};
// One row for each answer. OfferedFrom must not fall from row to row, because the loop in
// AskInfiniteWaveSkip stops at the first row not reached: if the first answer skips 50 floors, the
// rows with 0 and 42 are offered and the one with 62 is not.
constexpr FloorSkip FloorSkips[] = {{0, 0, 0, 0}, {0, 100, 1, 4}, {0, 200, 3, 7}, {42, 200, 6, 9}, {62, 200, 10, 11}};

// Leaves the battle fully paused. The handler that AddAnswer binds lifts the pause, so a popup
// from here needs at least one answer.
Ref<JPopup> Ask(GameMgr& game, std::string_view question, bool showAllAnswers) {
    game.PauseAllObjects(true, false);
    return JPopupMgr::Instance->MakeSkipWavePopup(QuestionPopup, OrvikTrans::Str(question), showAllAnswers);
}

// The place indexes both slot lists, so place 3 writes its label to slot 7 and uses the button in
// slot 6.
void AddAnswer(GameMgr& game, const JPopup& popup, int place, const std::string& label, const Action<>& apply) {
    At(popup.TransformSlots, LabelSlots[place])->GetComponent<Text>()->SetText(label);
    const Ref<SceneObject> button = At(popup.TransformSlots, ButtonSlots[place]);
    button->SetActive(true);
    button->GetComponent<Button>()->OnClick.Add({&game, [&game, apply] {
                                                     if (!JPopupMgr::Instance->Popups.contains(QuestionPopup))
                                                         return; // answered already, and fading
                                                     // The answer comes first because the later steps
                                                     // build on it: WaitGame chooses the cards by
                                                     // InfiniteSkipIndex or CurDiff, which apply may have
                                                     // just set.
                                                     apply();
                                                     for (const Ref<JEnemy>& enemy : game.Enemies)
                                                         enemy->UpgradeStat(1, 1);
                                                     // Taking the name out of Popups is what makes a
                                                     // second tap stop at the check above.
                                                     JPopupMgr::Instance->RemovePopup(QuestionPopup, true);
                                                     game.PauseAllObjects(false, false);
                                                     game.WaitGame();
                                                 }});
}

int SkippableFloors(const JHero& hero, int answer) {
    const JSkillData& skills = *JSkillData::Instance;
    return InfiniteData::Instance->GetSkipWave(hero.Power, hero.MaxHp(), TruncateToInt(hero.Def()),
                                               skills.GetTotalLevelupCount(true), skills.GetTotalLevelupCount(false),
                                               answer);
}

// Rounds once, after all factors. Outside arcade mode floor 20 gives 2 + 6 = 8 per enemy; with a
// factor of 100 and a gold bonus of 10 percent that is 1.1 * 8 * 1.7 * 17 * 100 = 25432.
int GoldForSkipping(int floor, float factor) {
    const float perEnemy = InfiniteData::Instance->IsArcadeMode ? float(floor) * 0.05f + 4 : float(floor) * 0.1f + 6;
    const float bonus = 1 + Common::JStat::GetAddedAsFloat(Common::StatType::add_gold) / 100;
    return RoundToInt(bonus * perEnemy * 1.7f * 17 * factor);
}

void SkipFloors(GameMgr& game, int answer, int floors, int floorsOfFirstAnswer) {
    InfiniteData& tower = *InfiniteData::Instance;
    tower.SkipWave(floors);
    // Counts from 1. OfferFirstSkills treats 1 as a plain start and looks up its own list of
    // choices for 2 and above.
    tower.InfiniteSkipIndex = answer + 1;
    // The start is the floor after the skipped ones: skipping 20 begins on 21.
    tower.StartInfinite = game.Wave = floors + 1;
    UI_Game::Instance->TextWave->SetText(OrvikTrans::Str("{0}층", game.Wave));
    // The first answer skips floors without gold, score or levels in return, so its row in
    // FloorSkips is never read past this point.
    if (answer == 0) return;

    const FloorSkip& skip = FloorSkips[answer];
    // The gold goes by the floor that the first answer would have reached, not by the one chosen.
    // The last three answers share the factor 200 and so earn the same.
    game.AddGold(GoldForSkipping(floorsOfFirstAnswer + 1, skip.GoldFactor), false, true);
    tower.CurScore = skip.Score;
    game.Hero->ForcedPowerLevel(skip.HeroLevel);
}

// The entry is pushed under the name that RunPortal pops when the wave is left; the two names must
// stay equal.
void TakeBackKey(GameMgr& game) {
    JHardwareKeyListener& keys = *JHardwareKeyListener::Instance;
    if (game.IsTestMap)
        keys.Push([] { UI_ControllerSetting::Instance->RunBackKey(); }, "game");
    else
        keys.Push([] { UI_Game::Instance->ButtonPause->OnClick(); }, "game");
    keys.IsLocked = true;
}

// The order of the checks matters: a test map or DontAddSkill rules out only infinite and chapter
// runs, since the abyss, boss and dodge modes have returned by then.
bool IsStartOfRun(const GameMgr& game) {
    if (game.IsAbyssMode) return AbyssData::Instance->IsFirstStage();
    if (game.IsBossMode) return BossBattleData::Instance->IsFirstStage();
    if (game.IsDodgeMode) return DodgeData::Instance->Lv == 1 && DodgeData::Instance->Wave == 1;
    if (game.IsTestMap || Entity::GameTest::DontAddSkill) return false;
    // An infinite run has no first stage to ask for. AskInfiniteSkip stands in for it, which
    // AskInfiniteWaveSkip sets even when there is nothing to skip.
    return game.IsInfiniteMode ? game.AskInfiniteSkip : JDungeonData::Instance->IsFirstStage();
}

bool OffersFirstSkills(const GameMgr& game) {
    // A tutorial stage is decided here alone: cards on wave 5, none on the others, whether or not
    // the run has just started.
    if (game.IsTutorialStage) return game.Wave == 5 && !game.IsInfiniteMode;
    return IsStartOfRun(game) && !JDungeonData::Instance->IsTestMode;
}

// Gives the skill without cards, so it has to be entered by hand in the battle's skills, in the
// chapter record and on the hero.
void GrantTutorialSkill(JHero& hero) {
    if (hero.AlwaysFire) hero.InitPoolImmediately(TutorialSkill);
    Skills::Instance->AddSkill(TutorialSkill, true, false);
    JDungeonData::Instance->AddSkill(TutorialSkill);
    hero.ActionWithAddSKill(TutorialSkill);
    Skills::Instance->InitRandomSeed(0);
}

// Writes over the player's own joystick option and saves it, so the change outlasts the tutorial.
// The option is set before Refresh so that the controls can pick it up.
void FixJoystickForTutorial() {
    JOption::Instance->Option.joystick = 1;
    HeroController::Instance->Refresh();
    JOption::Instance->Save();
}

void BeginFight(GameMgr& game) {
    game.State.ChangeState(GameState::start);
    UI_Game::Instance->ButtonPause->Object().SetActive(true);
}

// The message repeats until StopReminding is called, so whoever opens a popup after this must see
// to that call.
void RemindToPick(int count) {
    if (JSimpleMessage::Instance)
        JSimpleMessage::Instance->RepeatToastMessage(OrvikTrans::Str("획득할 스킬을 {0}개 선택하세요.", count));
}

void StopReminding() {
    if (!JSimpleMessage::Instance) return;
    JSimpleMessage::Instance->StopAllRoutines();
    JSimpleMessage::Instance->initMessage();
}

// Books the popup after the delay and runs then when it closes. A single pick passes OfferedCards
// as the last argument, several picks pass their own number.
void OfferCards(GameMgr& game, float delay, bool isSpecial, int picks, const Completion<>& then) {
    BookingMgr::Instance->Add({&game,
                               [isSpecial, picks, then] {
                                   const bool isMultiSelect = picks > 1;
                                   if (isMultiSelect) RemindToPick(picks);
                                   const Ref<JPopup> popup = Skills::Instance->RunSkillSelectPopup(
                                       isSpecial, JDungeonData::Instance->Lv, isMultiSelect,
                                       isMultiSelect ? picks : OfferedCards);
                                   // Added ahead of then, because then may lead to the next offer
                                   // with a reminder of its own.
                                   popup->ClosedAction.Add([] { StopReminding(); });
                                   popup->ClosedAction.Add(then);
                               }},
                              delay);
}

void OfferSpecialSkill(GameMgr& game) {
    OfferCards(game, BeforeFirstChoice, true, 1, {&game, [&game] { BeginFight(game); }});
}

// Two rounds with the same number of picks: the special cards come first, the sub skills are
// booked when that popup closes, and the fight begins when the second one closes.
void OfferSpecialThenSubSkills(GameMgr& game, int picks) {
    const Completion<> begin{&game, [&game, picks] {
                                 // A single sub skill is picked as at a level-up, which costs a point that the hero has
                                 // not earned.
                                 if (picks == 1) ++game.Hero->Sp;
                                 BeginFight(game);
                             }};
    OfferCards(game, BeforeFirstChoice, true, picks,
               {&game, [&game, picks, begin] { OfferCards(game, BetweenChoices, false, picks, begin); }});
}

void OfferFirstSkills(GameMgr& game) {
    // Outside infinite mode the index is 1, which keeps the branch with the list of steps from
    // being taken.
    const int skipIndex = game.IsInfiniteMode ? InfiniteData::Instance->InfiniteSkipIndex : 1;
    // Boss battles use the number of picks of the abyss. After a skip, index 3 reads entry 2 of
    // the list, and an index beyond the list falls through to the single special skill. In dodge
    // mode the picks grow by one for each difficulty from hell1 on, starting with 1.
    if (game.IsAbyssMode || game.IsBossMode)
        OfferSpecialThenSubSkills(game, AbyssData::SelectSkillCount);
    else if (skipIndex >= 2 && skipIndex <= Count(game.ListInfiniteSkillSelect))
        game.RunFirstSkillSelect(game.ListInfiniteSkillSelect[skipIndex - 1], 0);
    else if (game.IsDodgeMode && DodgeData::Instance->CurDiff >= DodgeDiff::hell1)
        OfferSpecialThenSubSkills(game, int(DodgeData::Instance->CurDiff) - int(DodgeDiff::hell1) + 1);
    else
        OfferSpecialSkill(game);
}

} // namespace

void GameMgr::SetTutorial() {
    // The wave levels 21 to 24 have a caption each, of which the middle two stand in the world.
    const int caption = CurrentRecord().CurWaveInfo().diff - 20;
    // Level 23 becomes caption 3, which stands in the world. Levels outside 21 to 24 have no
    // caption.
    if (caption < 1 || caption > 4) return;
    Instantiate(ResTutorial, caption == 2 || caption == 3 ? UI_World::Root : UI_Root::Root)->Init(caption);
}

// Needs the enemies to be in place, as the bubble is set beside the first of them. With no enemy
// there is no speech.
void GameMgr::SetSpeech() {
    if (CurrentRecord().CurDungeonType != DungeonType::supporter || Enemies.empty()) return;
    Speech = SpeechMgr::Create(Templates::Load<SpeechMgr>("UI/Lobby/speech"), UI_World::Root);
    Speech->ObjSpeech_1->SetPosition(Enemies.front()->Position() + Vec3(-0.9f, 1.2f));
    Speech->Init({"greeting_supporter"});
    Speech->Timer = 3;
}

void GameMgr::AskInfiniteWaveSkip() {
    // Set before the early return below, because a run too weak to skip floors still gets its
    // first skill cards through this flag.
    AskInfiniteSkip = true;
    // What the first answer skips decides whether the question is asked at all and how many
    // answers it has. It is also passed on to SkipFloors as the base of the gold.
    const int fewest = SkippableFloors(*Hero, 0);
    if (fewest < 1) return WaitGame();

    const Ref<JPopup> popup = Ask(*this, "시작 층을 선택해 주세요.", false);
    for (int answer = 0; answer < Count(FloorSkips) && fewest >= FloorSkips[answer].OfferedFrom; ++answer) {
        const int floors = SkippableFloors(*Hero, answer);
        // The label names the floor to start on, one above the number of floors skipped.
        AddAnswer(*this, *popup, answer, OrvikTrans::Str("{0}층", floors + 1),
                  {this, [this, answer, floors, fewest] { SkipFloors(*this, answer, floors, fewest); }});
    }
}

void GameMgr::AskDodgeSelectDiff() {
    // The index of an answer is cast to DodgeDiff, so the labels must keep the order of that enum.
    constexpr const char* Labels[] = {"보통", "어려움", "지옥1", "지옥2", "지옥3"};
    const Ref<JPopup> popup = Ask(*this, "난이도를 선택해 주세요.", true);
    for (int answer = 0; answer < Count(Labels); ++answer)
        AddAnswer(*this, *popup, answer, OrvikTrans::Str(Labels[answer]),
                  {nullptr, [answer] { DodgeData::Instance->CurDiff = DodgeDiff(answer); }});
}

void GameMgr::WaitGame() {
    TakeBackKey(*this);
    // The card popups begin the fight themselves when they close. Going on from here would start
    // it behind them.
    if (OffersFirstSkills(*this)) return OfferFirstSkills(*this);
    if (IsFirstTutorialWave()) FixJoystickForTutorial();
    if (IsLastTutorialWave()) GrantTutorialSkill(*Hero);
    BeginFight(*this);
}

// Walks through the steps by calling itself with the next index each time a popup closes. An empty
// list begins the fight at once.
void GameMgr::RunFirstSkillSelect(const std::vector<StructSkillSelect>& steps, int index) {
    // Ends the reminder of the popup that has just closed, before the next step may start its own.
    StopReminding();
    if (index >= Count(steps)) return BeginFight(*this);
    // The steps are captured by value, since the popup closes long after this call has returned.
    const Completion<> next{this, [this, steps, index] { RunFirstSkillSelect(steps, index + 1); }};
    BookingMgr::Instance->Add(
        {this,
         [step = steps[index], next] {
             if (step.SelectCount != 1) RemindToPick(step.SelectCount);
             Skills::Instance->RunFirstSkillSelectPopup(step.IsSpecial, step.SelectCount > 1, step.SelectCount)
                 ->ClosedAction.Add(next);
         }},
        steps[index].DelayTime);
}
