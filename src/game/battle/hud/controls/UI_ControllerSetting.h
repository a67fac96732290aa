// The screen on which the player tries the controls on a practice field, and lays them out. In setting mode the field
// is paused and handles stand in for the controls. Nothing reaches the options until the player saves.
#pragma once

#include "game/battle/entities/hero/HeroController.h"
#include "game/framework/Singleton.h"

class Button;
class DragUIEvent;
class Slider;
class Text;
class Toggle;

class UI_ControllerSetting : public Singleton<UI_ControllerSetting> {
public:
    Ref<Button> ButtonSetting, ButtonExit, ButtonReset, ButtonComplete, ButtonHandChange;
    Ref<DragUIEvent> JoystickDrag;
    std::vector<Ref<DragUIEvent>> SkillDrag;
    std::vector<Ref<SceneObject>> ImageSkillDragSelect;
    std::vector<Ref<Toggle>> JoystickTypes;
    Ref<Toggle> VerticalOption_Map, VerticalOption_Joystick;
    Ref<Slider> SliderJoystickSensitive, SliderButtonTransparency, SliderSkillSize;
    Ref<SceneObject> ObjBack, ObjSettingMode, ObjControlMode, ObjSkillSize, RectAreaLeft, RectAreaRight;
    Ref<Text> TextTransExplain, TextTransSceneExplain, TextTransMoveType, TextTransHalfLock, TextTransLock;
    Ref<Text> TextTransSensitive, TextTransTransparency, TextTransSkillSize, TextTransVerticalOption_Title, TextSummary;

    // The edited values
    JoystickType CurType = JoystickType::Move;
    float CurSensitive = 1;
    int CurTransparency = 0;
    bool CurJoystickLeft = true;
    int CurDiagonalType = 0;

    // The skill handle that the size slider works on, or -1.
    int CurDragIndex = -1;
    int CurSkillSize = 0;

    // Drops the edits in setting mode, and otherwise leaves the screen.
    void RunBackKey();
    void SetActiveSettingMode(bool isSetting);
    // These two go back to what is saved: the values, and the handles.
    void Refresh();
    void ResetPosition();

private:
    void OnStart() override;
    void OnResize() override;
    void BindButtons();
    void BindValues();
    void BindHandles();
    void SetLabels();
    void RefreshInfoText();
    void ShowMode(bool isSetting);
    void SetDragArea();
    void SetSensitivity(float value);
    void SetTransparency(int value);
    void MoveJoystick(Vec3 position);
    void MoveSkill(int index, Vec3 position);
    void ScaleSkill(int index, float scale);
    void SelectSkill(int index);
    void ResizeSelected(float steps);
    // Whether the handle is clear of the others.
    bool CheckDragBound(int index) const;
    void Mirror();
    void Save();
    void Exit();

    Vec3 startDragPos;
};
