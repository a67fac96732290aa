// The page of an endless mode: the infinite dungeon, its event, or the dimension gate. It shows the rules, the player's
// record and rank, the season's countdown and the entries left, and starts a run.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/modes/infinite/InfiniteMode.h"

class Button;
class InputField;
class Text;
class Toggle;
class UI_IconInfinite;
class UI_PopupDimensionRanking;
class UI_PopupInfiniteRanking;

class UI_Infinite : public Component {
public:
    // When the notice of the moved settlement time is shown: days as yyyyMMdd, hours in Korea.
    static constexpr int NoitceStartDay = 20220510, NoitceEndDay = 20220523;
    static constexpr int NoitceStartHour = 18, NoitceEndHour = 13, ConvertKTimeToUtc = 9;
    // Runs `then` once the notice of the moved settlement time has been read, or at once when none is due. The world
    // boss's page shows the same notice in the same window.
    static void AfterSettlementNotice(const Action<>& then);

    InfiniteMode CurMode = InfiniteMode::none;
    bool IsEventMode = false;
    Ref<SceneObject> Contents;
    Ref<UI_IconInfinite> ResIcon;
    std::vector<Sprite> ModeImage; // by mode
    Sprite ImageStartUseEnergy, ImageStartUseDia, EventInfoSprite;
    Ref<Text> TextTransTitle, TransBestRank, TransMyRanking, TransRankingButton, TextTransRemainSeason;
    Ref<Text> TextTransTodayBonus, TextRemain, TextTransSelect, TextBeta, TextRefillDia, TextRefillInfo;
    Ref<Button> ButtonStart, ButtonRanking, ButtonHelp, ButtonClose;
    std::vector<Ref<SceneObject>> ObjBonus; // by day
    Ref<SceneObject> RewardObj, BetaObj, ObjDiaGroup, CheatObj;
    Ref<Toggle> CheatToggle;
    Ref<InputField> CheatAtk, CheatDef;
    Ref<UI_PopupInfiniteRanking> ResInfiniteRanking;
    Ref<UI_PopupDimensionRanking> ResDimensionRanking;

    bool RemainEneryTime = false; // the entries line is counting down
    bool IsEnableEntrance = true;
    bool lastArcade = false, lastHardcore = false, lastDimension = false; // ranked last season

    void Init(bool first);
    void Refresh();
    void OpenHelpPopup();
    // Opens the ranking if last season's reward is waiting there.
    void OpenRankingGetRewrad();
    void SetInfiniteModeInfo(InfiniteMode mode);

    void StartInfinite();
    void StartDodge();
    void StartEvent();
    void InfiniteRanking();
    void DodgeRanking();
    void SetTutorialEffect() {}

private:
    void OnCreate() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnHide() override;

    void InitCheats();
    void InitTextTrans();
    void MakeIcon();
    void ResetInfoObj();
    void SetButtonStart(InfiniteMode mode);
    void SetButtonRanking(InfiniteMode mode);
    void SetTodayBonusItem();
    void UpdateRemainTime();
    void UpdateStartPrice();
    void SetRefillStaminaByMode(int64_t& remainTime, int& stamina, int64_t& refillTime) const;
    void GetRemainSeasonTime();
    void StartAfterStory();
    void SendStart(int events);
};
