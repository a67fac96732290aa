#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "game/player/BuyType.h"

#include <optional>

class JPopup;
class JPopup_Help;
class JPopup_HelpWithImage;
class JPopupNickname;
class UI_PopupEventInfo;
class UI_PopupLevelup;
class UI_PopupRewardPanel;
class UI_SkillIcon;
class Value;

// Opens the scene's popups and knows them by name: a new popup closes the one that holds its name. A maker returns the
// popup registered but not yet started, so that the caller can add listeners and texts. Texts are shown as given.
class JPopupMgr : public Singleton<JPopupMgr> {
public:
    // Raised while the skill choice of a level-up is open.
    bool IsLevelUp = false;
    std::vector<Ref<UI_SkillIcon>> SelectedSkills;
    OrderedMap<std::string, Ref<JPopup>> Popups;

    // What the lobby does for the popups: wire its battle buttons again once the nickname popup is closed.
    static Event<> NicknamePopupClosed;

    // The open popup of that name; for a name that has none open, as after its close, none, and a line in the log.
    // ClosePopup and the registry itself ask quietly.
    Ref<JPopup> GetPopup(const std::string& name) const;
    void RemovePopup(const std::string& name, bool withDestroy = false);
    // Closes the popup of that name if one is open, and says nothing when none is. It keeps its name while it fades.
    void ClosePopup(const std::string& name) const;

    Ref<JPopup> MakePopup(const std::string& name, bool useOkButton, const std::string& contents,
                          bool useCloseButton = true, bool lockBackKey = false, bool rootfront = false);
    Ref<JPopup> MakePopup(const Ref<JPopup>& res, const std::string& name, bool useOkButton,
                          const std::string& contents, bool useCloseButton = true, bool lockBackKey = false,
                          bool rootfront = false);
    Ref<JPopup> MakeCustomPopup(const std::string& res, const std::string& name, bool useOkButton,
                                const std::optional<std::string>& contents, bool useWorldUI = false,
                                bool useWorldFrontUI = false);
    Ref<JPopup> MakeCustomPopup(const Ref<JPopup>& res, const std::string& name, bool useOkButton,
                                const std::optional<std::string>& contents, bool useWorldUI = false,
                                bool useWorldFrontUI = false);
    Ref<JPopup> MakeThreeButtonPopup(const std::string& name, const std::string& title = "",
                                     const std::string& contents = "", const std::string& button1 = "",
                                     const std::string& button2 = "", const std::string& button3 = "",
                                     bool useButton1Desc = false, const std::string& button1Desc = "",
                                     bool useButton2Desc = false, const std::string& button2Desc = "",
                                     bool useButton3Desc = false, const std::string& button3Desc = "",
                                     bool useCloseButton = true, bool lockBackKey = false, bool rootfront = false);
    Ref<JPopup> MakeSkipWavePopup(const std::string& name, const std::string& contents, bool anotherLevel = false);
    Ref<JPopup> MakeJoystickSelectPopup(bool softPause);

    Ref<JPopup_Help> MakeHelpPopup(const std::string& name, bool useScroll = false);
    Ref<JPopup_Help> MakeNotifyPopup(const std::string& name);
    Ref<JPopup_HelpWithImage> MakeButtonLessPopup(const std::string& name);
    Ref<JPopup_HelpWithImage> MakeAttributeInfoPopup();
    Ref<JPopup_HelpWithImage> MakeChapterBonusInfo();
    Ref<UI_PopupEventInfo> MakeEventInfoPopup(const std::string& name, bool lockBackKey = false);

    // Each check is true when the player has enough; otherwise it says what is lacking, on the front canvas. Outside
    // the shop, those for gems, gold and wings offer the matching shop box, and `callback` runs when that is closed.
    static bool CheckCashPopup(int64_t cash, const Action<>& callback = {}, const Action<>& buyCallback = {},
                               bool inShop = false, int layerOrder = -1);
    // The beginner quest `tutoID` pays for the player while it is the current one.
    static bool CheckGoldPopup(int64_t gold, const Action<>& callback = {}, bool inShop = false, int tutoID = 0);
    static bool CheckEnergyPopup(int energy, const Action<>& callback = {});
    // Whether that many more wings fit under the cap.
    static bool CheckAddEnergyPopup(int adder, bool isMail = false);
    // True when no hot time is running; otherwise `callback` runs if the player agrees to extend it.
    static bool CheckGoldHotTimePopup(int hour, const Action<>& callback);
    static bool CheckMagicPowerStonePopup(int mps, const Action<>& callback = {}, bool inShop = false);
    static bool CheckLevelSmeltryPopup(int level);
    static bool CheckStonePopup(int stone, int posNum);
    static bool CheckEssencePopup(int stone, int posNum);
    static bool CheckBossPointPopup(int bPoint);
    static bool CheckElixirPopup(int elixir);
    static bool CheckAnotherPiecePopup(int anotherpiece);
    static bool CheckSkillPointPopup(int skillpoint);
    static bool CheckMythicStone(int stone);

    // Opens a page of the game's site in the player's own program; where this device cannot, says so with its address.
    static void OpenPage(const std::string& url);

    // The shop boxes, which are not registered.
    static void MakeBuyDiaPopup(const Action<>& callback = {}, const Action<>& buyCallback = {});
    static void MakeBuyGoldPopup(const Action<>& callback = {});
    static void MakeBuyEnergyPopup(const Action<>& callback = {});

    // Confirmations of a purchase, which is left to the caller's Yes listener. `price` is the button's caption.
    Ref<JPopup> MakeBuyPopup(const std::string& name, const std::string& price, BuyType buyType,
                             const Ref<SceneObject>& itemIcon = {}, const std::string& currency = "");
    Ref<JPopup> MakeBuyGachaPopup(const std::string& name, const std::string& price, const std::string& desc,
                                  BuyType buyType, const Ref<SceneObject>& itemIcon = {},
                                  const std::string& currency = "");
    // With `isSelect` the roles are swapped: No confirms and Yes cancels.
    Ref<JPopup> MakeBuyCostumePopup(const std::string& name, const std::string& price, BuyType buyType,
                                    const std::vector<int>& cid, bool isSelect = false);
    // Unless `relatedPid` is -1, the No button offers that product.
    Ref<JPopup> MakeBuyPackagePopup(const std::string& name, int pid, int relatedPid, const std::string& price,
                                    BuyType buyType, const Ref<SceneObject>& itemIcon = {},
                                    const std::string& currency = "");
    // In a season of a costume ticket, the ticket's buttons open chooseCostume, which the opener hands over.
    Ref<JPopup> MakeBuyLumenPassPopup(const std::string& name, const std::string& price, BuyType buyType, int pid,
                                      const Action<>& chooseCostume);
    // The translated format of a package's content line; the amount goes in its {0}.
    static std::string GetItemStr(const std::string& item, int pid = 0);

    // An empty panel: add the rewards, then call its PlayRewardPanel.
    Ref<UI_PopupRewardPanel> MakeSimpleRewardPopup(const std::optional<std::string>& title = {},
                                                   bool frontRoot = false);
    // These pick the presentation that suits each reward. The list is the server's: maps from key to value.
    void MakeGetRewardPoopup(const std::string& rtype, const std::string& rvalue, int mpsCount = 0);
    Ref<UI_PopupRewardPanel> MakeGetRewardPoopup(const Value& reward, int mpsCount = 0, bool useGachaResult = false);
    Ref<UI_PopupLevelup> MakeLevelUpPopup(int oldStamina, int oldLv, int Lv);
    // From material id to the number made.
    Ref<JPopup> MakeAutoCostumeMaterialUpgrade(const OrderedMap<int, int>& makedMythicCostumeMaterial);

    // The skill cards of a battle, which pause it: battle/hud/cards/. A popup may be given no cards at all.
    Ref<JPopup> MakeSkillSelectPopup(const std::vector<std::string>& sids, const std::vector<int>& levels, bool isFirst,
                                     bool softPause, bool includeSpecial, bool isReset);
    Ref<JPopup> MakeSkillSelectPopupWithClear(const std::vector<std::string>& sids, const std::vector<int>& levels,
                                              bool isElite, bool softPause, bool includeSpecial, bool isReset);
    Ref<JPopup> MakeSkillLevelupPopupForSupporter(const std::vector<std::string>& sids, const std::vector<int>& levels,
                                                  const Completion<>& endAction);
    Ref<JPopup> MakeSkillSelectAbyssPopup(const std::vector<std::string>& sids, const std::vector<int>& levels,
                                          int selectCount, bool isFirst, bool softPause, bool isReset);
    Ref<JPopup> MakeSkillLevelupPopup(const std::vector<std::string>& sids, const std::vector<int>& levels,
                                      const Completion<>& endAction);
    // A skill at its level beside the same at the next.
    Ref<JPopup> MakeSkillLevelupConfirmPopup(const Ref<JPopup>& parentPopup, const std::string& sid, int lv);
    // How a choice ends, with or without a pick. A single pick costs a skill point unless `isFirst`.
    void FinishSkillSelect(const Ref<JPopup>& popup, bool isFirst);
    void FinishMultiSelect(const Ref<JPopup>& popup);
    void CurrentSkillPopupRefreshForTest();

    // These are not registered.
    Ref<JPopupNickname> MakeNickNamePopup(const std::string& name, const Completion<>& callback);
    Ref<JPopupNickname> MakePresetNamePopup(const std::string& name, const Completion<>& callback);
    Ref<JPopup> MakeIOSLoginSelectPopup();
    void ChangeNicknameCallback(const std::string& nickname, const Completion<>& callback);

private:
    void OnUpdate() override;

    // Closes whatever holds the name, and makes a popup that is registered under it.
    Ref<JPopup> Open(const Ref<JPopup>& res, const std::string& name, const Ref<SceneObject>& parent = {});
    // The same from the preloader; the name is released when the popup has closed.
    Ref<JPopup> Open(std::string_view path, const std::string& name);
    void ReleaseWhenClosed(const Ref<JPopup>& popup);
    void Release(const Ref<JPopup>& popup, const std::string& name);
    static Ref<JPopup> Preloaded(std::string_view path);

    Ref<JPopup_HelpWithImage> OpenGuide(const std::string& name, std::string_view title);
    Ref<JPopup> OpenBuyPopup(std::string_view path, const std::string& name, const std::string& price);
    Ref<JPopup> OpenCardTable(std::string_view path, const std::string& name, bool softPause, bool isReset);
    Ref<JPopup> OpenLevelupChoice(const std::vector<std::string>& sids, const std::vector<int>& levels,
                                  const Completion<>& endAction, bool isSupporter);
    void SelectSkill(const Ref<UI_SkillIcon>& icon, const Ref<JPopup>& popup, int picks);
    Ref<JPopupNickname> OpenNamePopup(std::string_view path, const std::string& name);
};
