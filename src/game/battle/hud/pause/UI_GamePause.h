// The pause screen of the battle: the hero's skills and stats, the volumes, and the way out of a run. The chapter map
// shows it as a status sheet, worked out from the saved run. Its object also carries a JPopup.
#pragma once

#include "game/framework/Singleton.h"

class Button;
class Slider;
class Text;
class UI_IconEquipment;
class UI_IconItem;
class UI_SkillIcon;

class UI_GamePause : public Singleton<UI_GamePause> {
public:
    Ref<UI_SkillIcon> ResSkill, IconSkill;
    Ref<UI_IconEquipment> ResEquipment;
    Ref<UI_IconItem> ResItem;
    Ref<SceneObject> ResChat;
    Ref<Slider> SliderBGM, SliderEffect;
    Ref<Button> ButtonQuit, ButtonResume, ButtonChat, ButtonCloseSkillInfo;
    // Says that giving up costs wings.
    Ref<SceneObject> ObjWingGroup;
    Ref<SceneObject> ContentsItem, ContentsSkill, ObjSkillInfo;
    Ref<Text> TextTransTitle, TextTransButtonQuit, TextTransButtonResume, TextBGMOnOff, TextEffectOnOff;
    Ref<Text> TextValuePower, TextValueHp, TextValueCri, TextValueCriDamage, TextValueSpeed, TextValueDef,
        TextValueAtkSpeed, TextValueEvasion;
    Ref<Text> TextValuePowerState, TextValueHpState, TextValueCriState, TextValueCriDamageState, TextValueSpeedSstate,
        TextValueDefState, TextValueAtkSpeedState, TextValueEvasionState;
    std::string StrColorUp = "5EFD41", StrColorDown = "FC0D1B";

    std::vector<std::string> Items, Sids;
    std::vector<int> Lvs;
    int Gold = 0, Stone = 0, Exp = 0;
    bool IsInGame = true;
    bool IsActiveWingGroup = false;
    // Outside a battle: the saved run's skills, an entry for each level.
    std::vector<std::string> skillList;

    void Init(const std::vector<std::string>& items, int gold, int stone, int exp, bool ingame);
    // For a template that has an area for the loot.
    void InitItems();
    void UpdateBGM(float v, bool updateSlider);
    void UpdateEffect(float v, bool updateSlider);
    void RefreshStat();
    // The format of a bonus: {0} takes the base, and {1} the size of the bonus.
    std::string GetStatValueColor(double adder, bool isPercent) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void InitTrans();
    void InitButtonCallback();
    void InitSkills();
    void OpenChat();
    void AskToGiveUp();
    void GiveUp();
    void LetGoOfBackKey();
};
