// The map of a chapter run, on which the player picks the next stage. It is built from the run's record each time its
// scene loads and never updated in place. Around it are the run's timers, the beginner quest and the ways out.
#pragma once

#include "base/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/pointer/PointerHandler.h"
#include "game/framework/Singleton.h"
#include "game/framework/StateMachine.h"

class Button;
class Image;
class ImageToggleGroup;
class ScrollView;
class Text;
class UI_ChapterResult;
class UI_GamePause;
class UI_IconDungeon;
class UI_Mover;
class UI_Path;
class UI_Quest;
class Value;
struct DungeonNode;
enum class DungeonType : int;

class UI_Dungeon : public Singleton<UI_Dungeon>, public PointerHandler {
public:
    Vec2 StageOffset; // added to every node's position
    float SizeX = 0, SizeY = 0, FirstPosX = 0, FirstPosY = 0;
    int CurChapter = 0;
    int CurFloor = 0;                          // how many are cleared
    float Timer = 0, WarningMessageTimer = 20; // seconds without a touch
    bool IsHotTime = false, IsXmasTime = false, IsMagicJewellery = false, IsFreeResurrectionCoolTime = false;
    std::vector<Ref<UI_IconDungeon>> DungeonIcons, EnableIconCandidates;
    std::vector<Ref<SceneObject>> indicaters;

    Ref<UI_IconDungeon> ResStageNormal, ResStageSupporter, ResStageElite, ResStageBoss, ResStageBossRush, ResStageShop;
    Ref<UI_IconDungeon> ResStageBonusGold, ResStageBonusStone, ResStageBonusSoulStone, ResStageBonusPet;
    Ref<UI_IconDungeon> ResStageChristmas, ResStageMagicJewellery, ResStageRandom;
    std::vector<Ref<UI_Path>> ResPathes;
    Ref<UI_ChapterResult> ResChapterResultPopup;
    Ref<UI_Quest> ResQuest;
    Ref<UI_GamePause> ResPopupGamePause;

    Ref<SceneObject> StageContent;
    Ref<ScrollView> Rect, RectBG;
    std::vector<Ref<Image>> MapImages;
    std::vector<Sprite> BgByChapter;
    Ref<UI_Mover> EffectStart;
    Ref<SceneObject> ObjHardDiffEffect_1, ObjHardDiffEffect_2;
    Ref<ImageToggleGroup> ToggleDiffEffect_1, ToggleDiffEffect_2, ToggleAttributes;
    std::vector<Color> DiffTextColors;
    Ref<Button> ButtonLobby, ButtonGiveup, ButtonQuest, ButtonGameInfo, ButtonAttribute, ButtonBonus;
    Ref<Image> ImageChapterBonus;
    Ref<SceneObject> ObjWingGroup, ObjCheckQuest, ObjNewbieQuest, TutorialPos, WarningMessage;
    Ref<SceneObject> ObjHotTime, ObjEvent, ObjXmasEvent, ObjMagicJewellery;
    std::vector<Ref<SceneObject>> ObjTutorials;
    Ref<Text> TextEnergy, TextNewbieQuest, TextRemainHottime, TextTransFreeResurrection, TextTransRemainBonus;
    Ref<Text> TextTransXmasEventTitle, TextTransXmasRemainTime, TextTransXmas;
    Ref<Text> TextTransMagicJewelleryTitle, TextTransMagicJewelleryRemainTime, TextTransMagicJewellery;
    Ref<Text> TextTransDiffNormal, TextTransDiffHard, TextTransGiveup, TextTransLobby, TextTransStatus;
    Ref<Text> TextTransMessageSelect, TextTransNormal, TextTransElite, TextTransBoss, TextTransShop;
    Ref<Text> TextTransBonusGold, TextTransBonusStone, TextTransSupporter, TextTransRandom;

    // Turn about half of the bonus nodes into those of a running event, the same ones at each visit.
    static void RandomChristmas();
    static void RandomMagicJewellery();

    void RefreshQuest();
    void OpenClearPopup();
    // Scrolls down the whole map, and then starts the first guide.
    void FirstDungeonSelect();
    void SetStageOffsetWithResolution();
    void OnPointerDown(const PointerEvent& event) override { InitTimer(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnResize() override { SetCanvasScalerMatch(); }

    // UI_DungeonMap.cpp
    bool Init();
    void AddIcon(const DungeonNode& node, const Shared<DungeonNode>& selected);
    void AddPaths(const DungeonNode& node, const Shared<DungeonNode>& selected);
    Ref<UI_IconDungeon> MakeStage(DungeonType type) const;
    Ref<UI_IconDungeon> MakeRandomStage() const;
    void AimAt(const DungeonNode& node);
    void ActionWithStart(const Ref<UI_IconDungeon>& icon);
    void InitIndicater();
    void InitMaps();
    void UpdateBgRect();

    // UI_Dungeon.cpp
    void InitDiffEffects();
    void InitChapterBonus();
    void InitButtons();
    void InitTrans();
    void InitTimer();
    void SetCanvasScalerMatch();
    void UpdateIdleWarning();
    void CheckHotTime();
    void CheckEventTime();
    void UpdateHotTime();
    void UpdateEventTime();
    void UpdateResurrectionTime();
    void OpenQuests();
    void OpenGameInfo();

    // UI_DungeonGiveUp.cpp
    void AskToGiveUp();
    void GiveUp();
    void ShowGiveUpResult(const Value& reply);

    // UI_DungeonTutorial.cpp
    void SetForTutorial();
    void PointAtFirstFloor();
    void PointAtNextNode();
    void ShowMarker(int index, SceneObject& target);
    Routine OnDecentAnimation();

    Entity::StateMachine<int> DummyState{0};
};
