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
    // Tab k uses entry k.
    std::vector<std::string> PagePaths;
    std::vector<Ref<Toggle>> Tabs;
    std::vector<Ref<Text>> TabTexts;
    std::vector<Ref<SceneObject>> TabMarks;
    Ref<SceneObject> PageArea;
    Ref<Button> ButtonClose;
    Ref<Text> TextTransTitle;
    Ref<popup_Lab_Assistant_Select> ResAssistantSelect;
    int CurTab = -1;

    static std::string GetTransTexts(int idx);
    void RefreshCheckMark();
    void ShowTab(int idx);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void SaveAll();
    void Close();

    bool isBackKeyPushed = false;
};
