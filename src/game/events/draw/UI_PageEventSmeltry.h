// The page of the Smeltry draw board (drop_gball): event balls pay for draws of the prizes on a board, five boards in
// all, and the board may be reset early.
#pragma once

#include "game/events/draw/EventDrawBoard.h"
#include "game/events/limited/UI_PageLimitedEvent.h"

class Button;
class UI_IconEventSmeltryItem;
class Value;

class UI_PageEventSmeltry : public UI_PageLimitedEvent, public EventDrawBoard::PrizeBoard<UI_IconEventSmeltryItem> {
public:
    Ref<SceneObject> ContentsBig;
    Ref<UI_IconEventSmeltryItem> ResIconBig;
    Ref<UI_IconEventSmeltryItem> currentItem;
    Ref<SceneObject> ObjButtons, ObjBlocks;
    Ref<Button> ButtonStart, ButtonReset;
    Ref<Text> TextTransButtonStart, TextDataStartUse, TextTransButtonReset, TextDataTargetAmount, TextTransRoundDesc,
        TextTransEventEnd;

    void InitTransText() override;
    void RefreshPanel() override;
    void InitEventPannel(int eid) override;
    void RefreshEventPanel();
    Routine GachaPerfomance(int idx, std::string rtype, std::string rvalue);

    int BallsHeld() const;
    int ResetsDone() const;

    // The board as the highlight run sees it.
    void Highlight(int key, bool on) override;
    void SetButtonsInteractable(bool interactable) override;

private:
    void OnDrawButton();
    void OnDrawReply(const Value& reply);
    void OnResetButton();
    void OnResetReply(const Value& reply);
};
