// The battle manager. The battle scene is loaded afresh for every wave, so one GameMgr lives for one wave: it reads the
// run's figures from the mode's record, sets the field up, runs the fight and what follows it, writes the figures back,
// and after the last wave uploads the result. docs/battle.md follows a wave from start to end.
// Its source files are in manager/ and results/, one to a topic, and those about loot are with the pickups.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "game/backend/requests/Request.h"
#include "game/battle/entities/enemy/EnemyTraits.h"
#include "game/battle/flow/GameState.h"
#include "game/framework/Singleton.h"
#include "game/framework/StateMachine.h"

class BattleData;
class Button;
class ItemCostumeResources;
class ItemEquipment;
class ItemGold;
class ItemPetPiece;
class ItemSingleGold;
class JEnemy;
class JHero;
class JPet;
class JPopup;
class JPopup_FailGudie;
class Portal;
class SpeechMgr;
class UI_AbyssResult;
class UI_BossBattleResult;
class UI_DimensionResult;
class UI_InfiniteResult;
class UI_TutorialInGame;
struct EquipData;
struct Pet;

namespace Entity {
enum class BuffType : int;
}

// One step of a scripted run of skill choices.
struct StructSkillSelect {
    bool IsSpecial = false;
    int SelectCount = 1;
    float DelayTime = 1; // before its popup opens
};

class GameMgr : public Singleton<GameMgr> {
public:
    static constexpr float RegenInfinitePeriod = 15;

    // Set in the scene
    Ref<UI_TutorialInGame> ResTutorial;
    Ref<UI_InfiniteResult> ResInfiniteResultPopup;
    Ref<UI_AbyssResult> ResAbyssResultPopup;
    Ref<UI_BossBattleResult> ResBossResultPopup;
    Ref<UI_DimensionResult> ResDimensionResultPopup;
    Ref<JPopup_FailGudie> ResFailGudie;
    Ref<Button> ButtonSelectJoystick;
    SpriteAtlas AtlasInGame;
    bool IsTestMap = false; // the practice field of the control settings

    // What is being played
    bool IsInfiniteMode = false, IsDodgeMode = false, IsAbyssMode = false, IsBossMode = false;
    bool IsTutorialStage = false;
    bool IsGoldBonusStage = false, IsStoneBonusStage = false, IsSoulStoneBonusStage = false, IsPetBonusStage = false;
    bool IsInfiniteSuppoter = false; // a supporter's floor, on which the play clock stays paused
    int Hid = 0;
    int Wave = 0; // from 1
    std::string MapRes;
    std::string CurDungeonAttr;
    BossSpecificityType InfernoBossSpecificity{}; // shared by the wave's bosses

    // How far the wave has come
    Entity::StateMachine<GameState> State{GameState::prepare};
    bool DonePrepare = false;
    bool LockPause = true; // going to the background opens no pause screen
    // The battle's finish has begun: from then on its result owns the screen, and the loop of the wave, its clocks and
    // its spawns act no more beneath it.
    bool IsOver = false;
    bool AskInfiniteSkip = false;
    bool IsWaveStart = false, IsClear = false, IsTakePortal = false;
    bool IsHeroDied = false, IsBossDead = false, DeadBossIsElite = false;
    bool ForcedClearInBonusStage = false; // kills give no experience, and the battle ends after the level-ups
    bool DontShakePortal = false;
    bool AlreadyAddSpecialExp = false;
    bool RunAdBonus = false; // the result offers a bonus for an ad
    // The hero's level-up animations that are still running. The portal and the saving wait for them.
    int LockClearCount = 0, LockSaveCount = 0;
    int ResurrectionCount = 0;
    std::vector<std::vector<StructSkillSelect>> ListInfiniteSkillSelect; // by the choice of starting floor

    // Who and what is on the field
    Ref<JHero> Hero;
    std::vector<Ref<JPet>> Pets;
    std::vector<Ref<JEnemy>> Enemies; // those that must die for the wave to be cleared
    std::vector<Ref<JEnemy>> Traps;
    std::vector<Ref<JEnemy>> WaveEnemies;                             // those that regeneration brought
    OrderedMap<std::string, std::vector<std::string>> SplitEnemyList; // a splitting enemy's Idx, and its children's
    Ref<SpeechMgr> Speech;
    Ref<class Portal> Portal;

    // Loot, counted over the whole run
    int Gold = 0, Dia = 0, SkillStone = 0, MagicPowerStone = 0, MythicStone = 0, Elixir = 0, AnotherPiece = 0;
    int Stone_1 = 0, Stone_2 = 0, Stone_3 = 0, Stone_4 = 0, Stone_5 = 0;
    int Essence_1 = 0, Essence_2 = 0, Essence_3 = 0, Essence_4 = 0, Essence_5 = 0;
    int Event_ball = 0, Event_petpaper = 0, Event_Bingo = 0;
    int Event_ornament_ball = 0, Event_ornament_sock = 0, Event_ornament_star = 0;
    int Event_ornament_sapphire = 0, Event_ornament_emerald = 0, Event_ornament_ruby = 0;
    int EventMiracleBlood = 0, EventMiracleTeeth = 0, EventMiracleChain = 0;
    int Potionreinforce = 0;
    int _gold = 0; // as shown, which lags behind until the coins are picked up

    // Pickups that were dropped in this wave
    std::vector<Ref<ItemGold>> DroppedStones, DroppedMythicStones, DroppedEssences;
    std::vector<Ref<ItemEquipment>> DroppedEquipments;
    std::vector<Ref<ItemPetPiece>> DroppedPetPieces;
    std::vector<Ref<ItemSingleGold>> DroppedGolds;
    std::vector<Ref<ItemCostumeResources>> DroppedCostumeResources;

    // Scores and tallies
    int64_t Score = 0, TotalDamage = 0;
    int64_t DamagedInWave = 0; // taken by the hero
    int KillCount = 0;
    int BossLevel = 0;
    int64_t WorldBossRemainHp = 0;
    std::vector<std::string> KilledBosses; // an enemy id for each defeat
    int QuestDiedMonsterCount = 0, QuestDiedBossCount = 0;
    int QuestGotSpecialSkill = 0, QuestGotSubSkill = 0, QuestUseExtraSkill = 0;

    // Clocks, in seconds
    int64_t PlayTime = 0; // in milliseconds; measured for the upload
    bool IsTimeAttack = false, IsTimeOver = false;
    float TimeAttackRemainTime = 0;
    float TimeBonusItemTime = 15;
    float TimeSpecialSkillItemTime = 3, TimeSubSkillItemTime = 5, TimePotionItemTime = 7;
    float TimeDodgePlayTime = 0;
    float TimeSpecialExpTime = 30; // until the dimension mode's next boss
    float RegenInfiniteTimer = 0, RegenDodgeTimer = 0;
    bool RegenInfiniteEnemyReserved = false;

    // The dimension mode feeds its special experience to the gauge in portions.
    int AdderSpecialExpForDimension = 0;
    bool IsDirectlyForDimension = false;
    int WaitingTime = 30; // frames until the next portion

    // Switches of the test panel
    bool StopMainSkill = false, StopSpecialSkill = false, StopEnemySkill = false, StopGameEffect = false;

    bool IsTutorialWave() const { return IsTutorialStage && Wave < 5; }
    bool IsFirstTutorialWave() const { return IsTutorialStage && Wave == 1; }
    bool IsLastTutorialWave() const { return IsTutorialStage && Wave == 4; }
    bool IsChristmasStage() const;
    bool IsMagicJewelleryStage() const;
    bool IsBonusStage() const;
    bool CheckFinalWave() const;
    // The last wave of the chapter's boss.
    bool CheckFinalChapter() const;

    // The set-up, which SceneGame calls in this order. It ends with DonePrepare, some frames later.
    void PrepareBaseModules();
    void PreparePreLoad() { InitFromSaveFileNewSystem(); }
    void Init();
    void SetJoystickButton();

    // Before the fight
    void SetTutorial();
    void SetSpeech();
    void AskInfiniteWaveSkip();
    void AskDodgeSelectDiff();
    void WaitGame();
    void RunFirstSkillSelect(const std::vector<StructSkillSelect>& steps, int index);

    // The fight. A soft pause only locks the controls.
    void PauseAllObjects(bool pause, bool isSoftPause);
    void UpdateTimer();
    // Outside the dimension mode it is gained at most once a wave.
    void AddSpecialExp(int adder, bool directly);
    // Puts it aside for the dimension mode's feed.
    void AddSpecialExp(int adder, bool directly, bool isDimension);
    void AddExpToHero(int exp);
    // By the last segment of the path.
    Sprite GetInGameIcon(std::string_view path);
    Sprite GetExtraSkillSprite(std::string_view path);

    // The roster. Searches go in the order of Enemies, and distances include their limit.
    void AddEnemy(const Ref<JEnemy>& enemy);
    void AddTrap(const Ref<JEnemy>& enemy) { Traps.push_back(enemy); }
    void AddWaveEnemy(const Ref<JEnemy>& enemy) { WaveEnemies.push_back(enemy); }
    // The traps end with the last enemy.
    void RemoveEnemy(Ref<JEnemy> enemy, bool addExp = false);
    Ref<JEnemy> GetNearestEnemy(Vec3 position, float distance, const std::vector<std::string>& exceptIdxes = {}) const;
    std::vector<Ref<JEnemy>> GetEnemiesByIdx(const std::vector<std::string>& idxes) const;
    // The living ones, without supporters.
    std::vector<Ref<JEnemy>> GetEnemiesForCondition(bool includeBoss) const;
    void TriggerEnemiesToTracing(Vec2 position, float distance);
    void UpdateEnemyDistance();
    bool IsAllEnemyDied() const;
    bool CheckAllEnemyStartDyingProcess() const;
    // Clears the wave when no enemy is left.
    void CheckAllEnemyDied(bool withClear = true);
    void RemoveAllEnemyByBossDying();
    void KillAllEnemy();
    void RandomDamageToEnemy(int damagePer);
    void RandomDebuffToEnemy(float rate, Entity::BuffType buff);
    void CalcBossLevel();
    void MakeGenerationList(const std::string& key);
    // Takes a child off its family's list, and tells whether it was the last.
    bool CheckEnemyToLastChild(const std::string& pIdx, const std::string& idx);

    // Regeneration
    void UpdateRegenInfinite();
    void UpdateRegenDodge();
    void RegenEnemyForInfinite(bool isFirstRegen = false);
    void RegenEnemyForDodge(DodgeEnemyType type);
    void RemoveRegenEnemy(Ref<JEnemy> enemy);

    // Crediting loot. With `onlyUI` nothing is credited; `idx` is a kind, from 0.
    void AddGold(int gold, bool onlyUI, bool includUI);
    void ShowGoldUI(int gold);
    void AddDia(int dia);
    void AddSkillStone(int stone);
    void AddMagicPowerStone(int stone, bool showeffect);
    void AddStone(int stone, int idx, bool onlyUI);
    void AddEssence(int stone, int idx, bool onlyUI);
    void AddMythicStone(int stone);
    void AddElixir(int elixir, bool showeffect);
    void AddEventBall(int ball, bool showeffect);
    void AddEventPetPaper(int petpaper, bool showeffect);
    void AddBingoCoin(int bingoCoin, bool showeffect);
    void AddChristmasOrnament(int ball, int idx);
    void AddJewelOrnament(int ball, int idx);
    void AddMiracleItem(int count, int idx);
    void AddScore(int64_t score);
    void AddScoreForDodge(int64_t score);
    void AddKillCount(int cnt);
    int DropEssenceCount(int& fixedEnemyIndex) const;
    void DropEssence();
    // Writes the shown gold to the HUD.
    void RefreshGoldText() const;

    // Dropping loot
    bool DropEquipment(const Shared<EquipData>& data, float x, float y, float z, bool isvisible);
    void DropPetPiece(const Shared<Pet>& data, float x, float y, float z, bool isvisible);
    void DropCostumeResources(int mid, int level);
    // Offers of skills, and without arguments the score coins of a boss battle.
    void DropIngameBonus(bool isExtra, bool isSpecial, bool isSubSkill, float x, float y, float z, int dropCount);
    void DropIngameBonus();
    void DropIngameSpecialExp(float x, float y, float z);
    void AddDroppedStone(const Ref<ItemGold>& item) { DroppedStones.push_back(item); }
    void AddDroppedMythicStone(const Ref<ItemGold>& item) { DroppedMythicStones.push_back(item); }
    void AddDroppedEssence(const Ref<ItemGold>& item) { DroppedEssences.push_back(item); }
    void AddDroppedEquipment(const Ref<ItemEquipment>& item) { DroppedEquipments.push_back(item); }
    void AddDroppedPetPiece(const Ref<ItemPetPiece>& item) { DroppedPetPieces.push_back(item); }
    void AddDroppedSingleGold(const Ref<ItemSingleGold>& item) { DroppedGolds.push_back(item); }
    void AddDroppedCostumeResources(const Ref<ItemCostumeResources>& item) { DroppedCostumeResources.push_back(item); }
    bool HasDroppedStone() const { return !DroppedStones.empty(); }
    void DroppedStoneToHero();
    void DroppedMythicStoneToHero();
    void DroppedEquipmentToHero();
    void DroppedPetPieceToHero();
    void DroppedGoldToHero();

    // After the clear. Each call offers one choice of skills, or moves on when none is owed.
    void OpenSkillSelectPopup();
    void OpenSkillSelectPopupForDodge();
    // The cards of the hero's oldest unspent point, which the dimension mode offers in the middle of the fight.
    void OfferSkillCards();
    void MakePortal();
    void RunPortal(bool IsAuto);
    void ClearForNextWave();

    // Defeat
    void HeroDied(bool checkClear = false);
    void AskResurrection();
    void MakeAdResurrectionPopup();
    void MakeDiaResurrectionPopup();
    void UseCashFunc(int cash, const std::string& category, const ReplyCallback& callback);
    // `data` is a reply's "user", or null.
    void ResurrectionHero(const Value& data);

    // Write the hero and the loot, or the quest counters, into the record of the mode being played.
    void StoreWave(bool lastWave);
    void StoreQuestValues();

    // The uploads. UploadResult, FinishChapter and FinishBossBattle pick the one that suits the run.
    void UploadResult(bool isClear);
    void FinishChapter(bool isClear, bool isGiveup);
    void FinishGameToFunc(bool isClear, bool isGiveup, const Completion<>& callback = {});
    void FinishGameToFuncForSkipStage(bool isClear, bool isGiveup, const Completion<>& callback = {});
    void FinishInfiniteGameToFunc();
    void FinishAbyssGameToFunc(bool isClear);
    void FinishBossBattle();
    void FinishBossGameToFunc();
    void FinishWorldBossGameToFunc();
    void FinishMircaleBossGameToFunc();
    void FinishDimensionGameToFunc();

    Ref<UI_InfiniteResult> OpenInfiniteResultPopup();
    Ref<UI_AbyssResult> OpenAbyssResultPopup();
    Ref<UI_BossBattleResult> OpenBossResultPopup();
    Ref<UI_DimensionResult> OpenDimensionResultPopup();
    Ref<JPopup_FailGudie> OpenFailGudie();

    // Leaving the battle for good
    void InitUIOpen();
    void DestroySingletonAllObjects();
    void LeaveTo(std::string_view sceneName);

    // Development aids
    void TestForDodgeMode_1();
    void TestForDodgeMode_2();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void InitFromSaveFileNewSystem();
    Routine InitCoroutine();

    OrderedMap<std::string, Sprite> DicAtalsInGame;
    // A retry repeats neither the measuring of the play time nor the final awards.
    bool hasBegunUpload = false;
};
