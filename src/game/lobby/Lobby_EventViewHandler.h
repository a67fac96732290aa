// The lobby's side menu: quests, events, offers, and a folding bar of the lesser screens, each with its lock or dot.
// A banner beside it shows the current beginner quest.
#pragma once

#include "base/time/DateTime.h"
#include "game/framework/Singleton.h"

class Button;
class Text;

class Lobby_EventViewHandler : public Singleton<Lobby_EventViewHandler> {
public:
    Ref<SceneObject> ObjMenubar, ObjOutMenu, ObjQuestTutoPos, ObjNewbieQuest;
    Ref<SceneObject> SideColumn, SideColumnMore;
    Ref<Button> ButtonMenubar, ButtonCafe, ButtonDiscord, ButtonTwitter, ButtonCostume, ButtonLab, ButtonPet,
        ButtonWarehouse, ButtonBossShop, ButtonAutoReward, ButtonLimitedEvent, ButtonQuest, ButtonEventDungeon,
        ButtonVoteEvent, ButtonWelcomeGacha, ButtonPackageMonthly, ButtonPackage, ButtonLinkGameCenter;
    Ref<SceneObject> ObjLockPet, ObjLockCostume, ObjLockBossShop, ObjLockWarehouse, ObjLockLab;
    Ref<SceneObject> ObjCheckLimitedEvent, ObjCheckAutoReward, ObjCheckQuest, ObjCheckPet, ObjCheckCostume,
        ObjCheckBossShop, ObjCheckWarehouse, ObjCheckLab, ObjCheckCommu, ObjCheckMenu;
    Ref<Text> TextNewbieQuest, TextFreeGacha, TextFreeGachaRemainTime, TextPackageLimitTime, TextPackageMonthly,
        TextTransMenu, TextTransQuest, TextTransEvnet, TextTransLab, TextTransCostume, TextTransPet, TextTransBossShop,
        TextTransWarehouse, TextTransCommu, TextTransLinkGameCenter;
    Ref<SceneObject> ResQuest, ResAutoReward, ResLimitedEvent, ResCostume, ResWarehouse, ResPet;
    std::string PathWelcomeGacha, PathLab, PathBossShop;

    bool IsOpenMenu = false; // the bar is folded, so the next press opens it
    bool IsFullAutoReward = false;
    bool AutoRewardWithStart = false;
    bool IsPetTutorial = false; // the next unfolding points the finger at the pets
    bool IsFirstOpenPromotion = true;
    DateTime VoteEvent_dDay{2021, 10, 9};

    void Init();
    void Refresh();
    // Refresh, while the lobby is loaded; nothing elsewhere.
    static void RefreshInLobby();
    void InitCallback();
    void InitLockState();
    void InitTransText();
    void OpenLab();
    void SetLobbyAllButtonInteractable(bool active);
    static bool IsEnableLimitedEvent();
    static bool IsOpenAttendence();

    // The offers and popups of the first visit after the title, one at a time: each popup's close goes on with the
    // next. Only a package offer not yet shown can open on a later visit.
    void FirstOpenPromotion();
    // The next package category to offer on entering the lobby; empty when none is left.
    std::string GetFirstOpenPromotionCategory() const;
    bool ShowPromotion();
    void OpenPackagePromotion(const std::string& category);
    void OpenAttendanceUI(bool isNewUser);
    void OpenAttendanceEventUI();
    // Clears the first-visit flag when it answers true.
    bool IsShowVoteEncourage();
    bool CheckVoteEncourage();
    void OpenVoteEncourageUI(const Action<>& callback = {});

    // Where the chain goes on when the screens that it opened close.
    void OnPackagePromotionClosed();
    void OnNewUserAttendanceClosed();
    void OnAttendanceClosed();
    void OnAttendanceEventClosed(const Ref<SceneObject>& page);
    void OnAutoRewardClosed();
    void OnLimitedEventClosed();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override { InitTransText(); }
    void OnUpdate() override;

    void RefreshDots();
    void RefreshOffers();
    // Four buttons fit above the chat line at any shape of the screen; those shown after them go to the second column.
    void ArrangeSideButtons();
    std::vector<Ref<SceneObject>> sideButtons; // in the template's order
    void RefreshNewbieQuest();
    void ToggleMenu();
    void OpenQuests();
    void OpenBossShop();
    void OpenMonthlyPackage();

    bool isQuestCloseFollowed = false;

    bool TryNewUserAttendance();
    bool TryAttendanceEvent();
    bool TryDailyAttendance();
    bool TryAutoReward();
    bool TryVote();
    bool TryEquipmentChange();
    bool TryContinuePrompt();
    // Lets the close button of a screen that the menu made go on with `next`, once for each screen.
    void FollowClose(const Ref<SceneObject>& screen, void (Lobby_EventViewHandler::*next)());

    std::vector<Ref<SceneObject>> followedScreens;
};
