// The lobby's main screen, the hub from which every other screen and every battle is reached. It owns the button rows
// with their locks and dots, the popups that are due when the lobby opens, and the finger of the beginner quests.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class ClipPlayer;
class ImageToggleGroup;
class JDungeonData;
class Lobby_EventViewHandler;
class Text;
class UI_BossBattle;
class UI_GameResult;
class UI_PageModeSelect;
class UI_TotalSkills;
class Value;

class UI_LobbyMain : public Singleton<UI_LobbyMain> {
public:
    Ref<Button> ButtonStart, ButtonModeSelect, ButtonDiff, ButtonShop, ButtonEquip, ButtonSkill, ButtonMail, ButtonHelp,
        ButtonLumenPass, ButtonBossBattle;
    Ref<ImageToggleGroup> ToggleDiffs;
    Ref<SceneObject> ObjTextLumenPassAll;
    Ref<SceneObject> ObjNewMail, ObjNewEquip, ObjNewSkill, ObjCheckShop, ObjEventOpen, ObjLumenPass, ObjNewContent;
    Ref<SceneObject> ObjEquipLock, ObjSkillLock, ObjModeSelectLock;
    Ref<Text> TextShop, TextEquip, TextSubSkill, TextTotalSkill, TextTransStart, TextTransPlaying, TextTransDiff,
        TextTransDiffLevel, TextTransAdventure, TextTransBossBattle;
    Ref<SceneObject> TransformTopObjs, TransformBottomObjs, TransformTopTxts, TransformBottomTxts;
    Ref<SceneObject> ResEquipments, ResShop, ResChapter, ResMailBox, ResTotalSkill, ResLumenPass,
        ResPopupUnlockContents, ResPopupLobbyInfo, ResCostumeSelect, ResBossBattle;
    Ref<UI_GameResult> ResPopupGameResult;
    std::string PathModeSelect;
    Ref<Lobby_EventViewHandler> EventHandler;
    Ref<ClipPlayer> AnimStartButton, AnimInfiniteButton, AnimLumenPassButton;

    // Where the sliding parts rest, in the world.
    Vec3 OrgPosTopBar, OrgPosEventNode, OrgPosHeroNode, OrgPosBottomObjs, OrgPosTopObjs, OrgPosBottomTxts,
        OrgPosTopTxts;
    int TutorialIdx = 0; // the tutorial that began with this visit
    int CurrentDiffIdx = 1;
    bool UseLobbyTutorialEffect = false; // a beginner quest's finger is showing
    bool IsEquipGradeUp = true;
    std::vector<Action<>> ActionQueue;

    // The general refresh, for after any purchase, reward or mail.
    void SetStartButtonText();
    void SetUIButtonEnable();
    void RefreshShopCheckMark();
    void RefreshLumenPassCheckMark();
    void SetActiveLobby(bool active);
    void SetLobbyAllButtonInteractable(bool active);
    void SetStartButtonAnim(bool idle);
    void SetLumenPassAnim(bool isBuy);
    void SetSelectModeAnim(bool idle);
    // Slides the frame of the lobby off the screen or back. Only a slide calls `callback`.
    void MoveUI(bool toOutside, bool atOnce, float delay = 0, const Action<>& callback = {});

    void SetTutorial();
    void InitButtonCallbackDungeon();
    void EndTutorial();
    // Hands the tutorial finger to the frame of the equipment button, for trying the fingers out.
    void test();
    void ForcedToEventView() {}

    // Hides the lobby under a full screen, and brings it back when that closes.
    void StepBehindScreen(bool showBuyButtons = true);
    void ReturnFromScreen();
    Ref<SceneObject> OpenCostumeSelect(bool isGetItem, int rewardIdx);
    Ref<UI_PageModeSelect> OpenPageModeSelect();
    // The boss battles' screen, whose tabs hold the elite, double and world fights and the boss shop.
    Ref<UI_BossBattle> OpenBossBattle();
    void OpenChapterUI();
    void OpenHelp();
    void CreateUIShop();
    void InitUIOpen();

    void InsertQueue(const Action<>& action) { ActionQueue.push_back(action); }
    // Runs the next of the popups that are due.
    void OnAction();
    // True at most once a week, and then records the time and saves the options.
    static bool IsShowPromotion(int64_t& lastAt);
    static bool IsShowForTime(int64_t& lastAt, int64_t term, bool isSave);

    void CheckStartGame();
    void PrepareGame();
    void ContinueGame();
    void StartGame();
    void StartInfiniteGame(bool arcade, bool events, const Completion<>& callback = {});
    // Only a sweep (`autoClear`) calls `callback`, once its rewards have been seen.
    void StartAbyssGame(bool autoClear, int count, bool isFree, const Completion<>& callback = {});
    void StartBossBattleGame(int energy, int mode, const Completion<>& callback = {},
                             const Completion<>& errorCallback = {});
    void StartWorldBossGameForTest(const Completion<>& callback = {});
    void StartMiracleBossGame(const Completion<>& callback = {});
    void StartDimensionGame(const Completion<>& callback = {});

private:
    // Its routines lock the back key while the lobby moves. One cut short by a reload must not leave it locked.
    bool locksBackKey = false;
    void LockBackKey(bool locked);
    void OnHide() override;
    struct SlidingPart {
        Ref<SceneObject> Object;
        Vec3 Home, Offset;
    };

    void OnCreate() override;
    void OnStart() override;

    void InitButtonCallback();
    void SetDiffToggleState();
    void StepDifficulty();
    void SetCurrentDiffImage(int idx);
    void OpenScreen(const Ref<SceneObject>& res, bool showBuyButtons = true);
    void OnModeSelectPressed();
    void OnSkillPressed();
    // Shows the skills screen, and turns one that was already made back to its first page.
    Ref<SceneObject> ShowSkills();
    Routine TurnSkillsToPassive(Ref<UI_TotalSkills> skills);
    Routine EnterModeSelect();
    void PointAt(const Ref<SceneObject>& target, const Ref<SceneObject>& laterParent);

    bool ReopenLastPage();
    void StartPopupQueue();
    void CheckPromotion();
    void QueuePromotion(const std::string& category, bool JDungeonData::* flag);
    void CheckUnLockContents();
    void CheckWelcomeGacha();
    void ShowUnlockedContent();

    void TakeHomePositions();
    std::vector<SlidingPart> SlidingParts() const;
    Routine Slide(bool toOutside, float delay, Action<> callback);

    Routine PlayButtonAnimAndNextScene(float delay, bool openChapterUI, std::string nextScene, bool IsRandomStage);
    void BeginDeparture();
    void CoverInput(bool covered);
    Ref<SceneObject> inputCover;
    void SetCardPerforming(bool performing);
    void ShowSweepResult(const Value& reply, int count, const Completion<>& callback);

    int maxDiff = 1;
};
