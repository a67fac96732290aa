// The laboratory: four tabs (research results, the Smeltry, equipment conversion, equipment disassembly), each a page
// made from its template when chosen. A full screen over the lobby.
#pragma once

#include "game/framework/Singleton.h"

#include <string>
#include <vector>

class Button;
class Text;
class Toggle;
class popup_Lab_Assistant_Select;

class UI_Lab : public Singleton<UI_Lab> {
public:
    Ref<Text> TextTransTitle;
    Ref<Button> ButtonClose;
    Ref<SceneObject> TransPagePos; // where the page of the chosen tab is made
    Ref<popup_Lab_Assistant_Select> ResAssistantSelect;
    // By tab, the first tab first.
    std::vector<Ref<Toggle>> ToggleList;
    std::vector<Ref<Text>> TextTransToggleList;
    std::vector<Ref<SceneObject>> ToggleCheckMarkList, ToggleImageLockList;
    std::vector<std::string> ResPathList;
    int CurrentEventIndex = 1; // the tab shown, counted from 1
    int preEventIndex = 0;     // the tab whose page was made last

    static std::string GetTransTexts(int idx);
    void RefreshCheckMark();
    void SetUIButtonEnable();
    // Makes the page of the current tab afresh, after the pages there have stored what they hold.
    void RefreshLabPage();
    void OpenPassiveSkill();
    void InitTransText();
    void InitButtonCallback();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void OnHide() override;
    void OnTabChanged(bool isOn);
    void SaveAll();
    void Close();
};
