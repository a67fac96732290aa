#pragma once

#include "engine/scene/Component.h"

class Button;
class CanvasGroup;
class Text;
class UI_BackKey;
class UI_IconCostume;
class UI_IconEquipment;
class UI_IconPet;

// The base of every modal popup. It fades in, holds a back-key layer under its name, on which Enter presses its OK or
// Yes, closes on any of its buttons, fades out, and then runs its closed action. Its template decides which of the
// optional parts it has. The keys are the base's own: a subclass starts in `OnPopupStart`, and one whose back key does
// something else names its layer with `HoldOwnBackKey`.
class JPopup : public Component {
public:
    std::string MyName;
    float DurationAppear = 0.15f;
    float DurationDisAppear = 0.15f;
    float DurationClickKeeping = 0.1f;

    // The price button's marks: gems, gold, magic stones, money, an ad, boss points.
    std::vector<Ref<SceneObject>> ObjGoods;
    bool RunCloseAction = false;

    Ref<SceneObject> ButtonsYesNo, ButtonsOk;
    Ref<Button> ButtonYes, ButtonNo, ButtonOk, ButtonClose, ButtonBack;
    Ref<Text> TextTitle, TextContents, TextYesButton, TextNoButton, TextOkButton;
    bool UseCustomButton = false;

    Ref<SceneObject> ObjResultCash, ObjResultGold, ObjResultSkillStone;
    Ref<SceneObject> ObjResultMagicStone_1, ObjResultMagicStone_2, ObjResultMagicStone_3, ObjResultMagicStone_4,
        ObjResultMagicStone_5;
    Ref<Text> TextResultCash, TextResultGold, TextResultSkillStone;
    Ref<Text> TextResultMagicStone_1, TextResultMagicStone_2, TextResultMagicStone_3, TextResultMagicStone_4,
        TextResultMagicStone_5;

    Ref<UI_IconPet> ResPetIcon;
    Ref<UI_IconCostume> ResCostume;
    Ref<UI_IconEquipment> ResEquip;

    bool AutoClose = false;
    float Duration = 1;
    float Timer = 0;

    Ref<SceneObject> ChildsRoot, Item;
    std::vector<Ref<SceneObject>> TransformSlots;
    Ref<JPopup> ResAppendedPopup;
    // Widgets inside the popup react to their own keys only while this is set.
    bool ValueBForChilds = true;
    Ref<class CanvasGroup> CanvasGroup;

    // Runs once the popup has been closed and destroyed; not when it ends with its scene.
    Completions<> ClosedAction;

    // The back key's action is chosen from these when the popup starts.
    bool UseOkButton = false;
    bool UseCloseButton = false;
    bool LockNextBackKey = false;

    void SetUseOkButton(bool useOk);
    void SetUseCloseButton(bool use);
    void SetTextYesButton(const std::string& message);
    void SetTextNoButton(const std::string& message);
    void SetTextOkButton(const std::string& message);
    void SetContents(const std::string& contents);
    void SetOkButtonSize(float size);
    void SetPopupSize(Vec2 newSize);
    void SetTutorialButton(bool isshow);
    void SetActiveGoodsMark(int idx, int buttonIdx = 0);

    // `clear` first removes the button's listeners, the one that closes the popup included.
    void AddListenerOkButton(const Action<>& action, bool clear = false, bool toCloseButton = false,
                             bool toBackButton = false);
    void AddListenerCloseButton(const Action<>& action, bool clear = false);
    void AddListenerBackButton(const Action<>& action, bool clear = false);
    void AddListenerYesButton(const Action<>& action, bool clear = false);
    void AddListenerNoButton(const Action<>& action, bool clear = false);

    // A row shows only for a positive amount.
    void AddResult_Cash(int64_t delta);
    void AddResult_Gold(int64_t delta);
    void AddResult_SkillStone(int64_t delta);
    void AddResult_MagicStone_1(int64_t delta);
    void AddResult_MagicStone_2(int64_t delta);
    void AddResult_MagicStone_3(int64_t delta);
    void AddResult_MagicStone_4(int64_t delta);
    void AddResult_MagicStone_5(int64_t delta);

    // The numbered slots. One that the template lacks is empty; showing or hiding it does nothing, but writing throws.
    Ref<SceneObject> Slot(int index) const;
    void ShowSlot(int index, bool show = true) const;
    // The label on the slot's object, or else the first one below it.
    Ref<Text> SlotLabel(int index) const;
    void SetSlotText(int index, const std::string& text) const;

    // Puts the popup on the front canvas, if the scene has one.
    void MoveToFrontRoot();

    void TryDestroy();
    Ref<JPopup> OpenAppendedPopup();

protected:
    void OnCreate() override;
    void OnShow() override;
    // Takes the back key and Enter, and then runs the subclass's start.
    void OnStart() final;
    // The subclass's own first frame, once the popup holds its keys.
    virtual void OnPopupStart() {}
    // The button that Enter presses: OK in OK mode, else Yes.
    virtual Ref<Button> AgreeingButton() const;
    // For a popup whose back key does something other than the button of its mode, called in its creation step: it
    // holds `layer` while it is shown, until it starts to close, and Enter goes with that layer.
    void HoldOwnBackKey(std::string layer, Action<> action);
    void OnUpdate() override;
    void OnHide() override;
    void OnDestroy() override;

    bool IsClosing() const { return isClosing; }

private:
    Ref<Button> BackKeyButton() const;
    void TakeKeys();
    void PressConfirm();
    void SetFiguresActive(bool active);
    Routine FadeIn();
    Routine FadeOut();

    RoutineHandle fadingIn;
    Ref<UI_BackKey> ownBackKey;
    bool isClosing = false;
    bool interactableWhenShown = true;
};
