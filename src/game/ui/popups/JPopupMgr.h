#pragma once

#include "base/OrderedMap.h"
#include "game/framework/Singleton.h"

#include <optional>

class JPopup;
class JPopup_Help;
class JPopup_HelpWithImage;
class JPopupNickname;
class UI_PopupEventInfo;
class UI_SkillIcon;

// Opens the scene's popups and knows them by name: a new popup closes the one that holds its name. A maker returns the
// popup registered but not yet started, so that the caller can add listeners and texts. Texts are shown as given.
class JPopupMgr : public Singleton<JPopupMgr> {
public:
    // Raised while the skill choice of a level-up is open.
    bool IsLevelUp = false;
    std::vector<Ref<UI_SkillIcon>> SelectedSkills;
    OrderedMap<std::string, Ref<JPopup>> Popups;

    // Logs, and gives none, for a name that is not open.
    Ref<JPopup> GetPopup(const std::string& name) const;
    void RemovePopup(const std::string& name, bool withDestroy = false);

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

    Ref<JPopup_Help> MakeHelpPopup(const std::string& name, bool useScroll = false);
    Ref<JPopup_Help> MakeNotifyPopup(const std::string& name);
    Ref<JPopup_HelpWithImage> MakeButtonLessPopup(const std::string& name);
    Ref<JPopup_HelpWithImage> MakeAttributeInfoPopup();
    Ref<JPopup_HelpWithImage> MakeChapterBonusInfo();
    Ref<UI_PopupEventInfo> MakeEventInfoPopup(const std::string& name, bool lockBackKey = false);

    // These are not registered.
    Ref<JPopupNickname> MakeNickNamePopup(const std::string& name, const Completion<>& callback);
    Ref<JPopupNickname> MakePresetNamePopup(const std::string& name, const Completion<>& callback);
    Ref<JPopup> MakeIOSLoginSelectPopup();
    void ChangeNicknameCallback(const std::string& nickname, const Completion<>& callback);
};
