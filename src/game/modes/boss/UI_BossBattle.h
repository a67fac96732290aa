// The boss-battle screen of the lobby: one screen whose tabs are the main page with the three modes, the elite, the
// double and the world page, and the boss shop. Closing a tab returns to the main one; closing that returns to the
// lobby.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class Text;
class UI_PageBossBattle;

class UI_BossBattle : public Singleton<UI_BossBattle> {
public:
    enum Tab : int { Main = 0, Elite = 1, Double = 2, World = 3, Shop = 4 };

    Ref<Button> ButtonClose, ButtonStart, ButtonHelp;
    Ref<Text> TextTransTitle;
    std::vector<Ref<UI_PageBossBattle>> ObjPanelList; // by tab
    bool IsInit = false;
    int CurrentBossBattlePanelIndex = 0, PrevBossBattlePanelIndex = 0;

    void Init();
    void InitBossBattlePanel();
    void ChagePanel(int index);
    void RefreshBossBattlePanel();
    void SetStartInfo(const std::string& eid);
    void InitTransText();
    void InitButtonCallback();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void ShowOnly(int index);
};
