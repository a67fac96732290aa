// The season pass's screen: the pass level with its experience gauge above three tabs, the daily quests, the season
// quests and the reward track. Everything it shows is read from LumenPassData; the pages redraw themselves.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class Text;
class Toggle;
class UI_Gauge;
class UI_PageLumenPass;

class UI_LumenPass : public Singleton<UI_LumenPass> {
public:
    std::vector<Ref<Toggle>> ToggleList;
    std::vector<Ref<Text>> TextTransToggleList;
    std::vector<Ref<SceneObject>> ObjCheckMarkList;
    // The page of each tab; the two quest tabs may share one page.
    std::vector<Ref<UI_PageLumenPass>> ObjPanelList;
    Ref<Text> TextTransTitle, TextTransRemainTime, TextTransDailyRemain, TextDataPassLevel, TextAllReceipt;
    Ref<Text> TextLimitedProductTitle, TextSeason, TextLimitedProductName;
    Ref<Button> ButtonClose, ButtonAllReceipt, ButtonGauge;
    Ref<UI_Gauge> GaugeExp;
    int CurrentPassPanelIndex = 0;
    int PrevPassPanelIndex = 0;
    bool IsInit = false;

    // Set by a bought pass: the next page refresh plays its purchase effect once.
    static inline bool IsBuyLumenPassRefresh = false;

    void InitTransText();
    void InitButtonCallback();
    void InitPassPanel();
    // Shows the selected tab's page and redraws the gauge.
    void RefreshPassPanel();
    // The tabs' red marks, and the lobby's dot.
    void RefreshCheckMark();
    // 0 draws the gauge at once; an older experience animates from it.
    void RefreshGaugeGroup(int oldexp);
    Routine ShowUserExp(int oldexp);
    static std::string GetLimitedProductName(int season);
    // The level as the badge shows it: past the track's end, "N+".
    static std::string LevelText(int level);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void OnHide() override;
    void OnToggle(bool on);
    void Close();
};
