// The lobby's page of battle modes, a card for each. It opens their own pages, and owns the rule that ranked modes are
// closed while the week's ranking is settled.
#pragma once

#include "game/framework/Singleton.h"
#include "game/modes/select/SelectedMode.h"

class Button;
class Text;
class UI_Abyss;
class UI_IconModeSelect;
class UI_Infinite;
class UI_PageBossDouble;
class UI_PageBossElite;
class UI_PageBossMiracle;
class UI_PageBossWorld;

class UI_PageModeSelect : public Singleton<UI_PageModeSelect> {
public:
    Ref<UI_Abyss> ResAbyss;
    Ref<UI_Infinite> ResInfinite, ResDimension;
    Ref<UI_PageBossElite> ResElite;
    Ref<UI_PageBossDouble> ResDouble;
    Ref<UI_PageBossWorld> ResWBoss;
    Ref<UI_PageBossMiracle> ResMiracle;
    std::vector<Ref<UI_IconModeSelect>> ListIconMode;
    Ref<Button> ButtonClose, ButtonHelp;
    Ref<Text> TextTransSelectMode;

    void Init();
    void SetActiveThis(bool active);

    // A locked mode opens nothing, and a ranked one first asks for a nickname. With `first` the infinite and the
    // dimension page begin with their help.
    void OpenAbyss(bool first);
    void OpenInfinite(bool first);
    void OpenElite(bool first);
    void OpenDouble(bool first);
    void OpenWboss(bool first);
    void OpenDimension(bool first);
    void OpenMiracle(bool first);

    // False on Mondays from 13:00 to 17:00, Korean time.
    static bool EnableEntranceRankingMode();
    static void OpenNotEntranceRankingMode();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void InitCallback();
    void InitTutorial();
    void Enter(SelectedMode mode, bool isRanked);
    bool RequireNickname(SelectedMode mode);
    void OpenEndless(SelectedMode mode, const Ref<UI_Infinite>& res, bool first);
    void StepAside(SelectedMode mode);
};
