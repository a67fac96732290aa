// The page of the wanted-poster board (oh_my_pet): posters pay for draws of the prizes on the board, five rounds in
// all. The pet poster gives pieces of a pet that the player chooses before the first draw of a round.
#pragma once

#include "game/events/draw/EventDrawBoard.h"
#include "game/events/limited/UI_PageLimitedEvent.h"

class Button;
class UI_IconEventWantedItem;
class UI_PopupEventChoicePet;
class Value;

class UI_PageEventWanted : public UI_PageLimitedEvent, public EventDrawBoard::PrizeBoard<UI_IconEventWantedItem> {
public:
    // The board index of the pet poster.
    static constexpr int PetPosterIndex = 3;

    Ref<SceneObject> ContentsBig;
    Ref<UI_IconEventWantedItem> ResIconBig;
    Ref<UI_PopupEventChoicePet> ResPopupChoicePet;
    Ref<SceneObject> ObjButtons, ObjBlocks;
    Ref<Button> ButtonStart, ButtonReset;
    Ref<SceneObject> SelectButtonObjs, GachaButtonObjs;
    Ref<Text> TextTransButtonStart, TextTransButtonReset, TextTransSelectPetObj, TextDataStartUse, TextDataTargetAmount,
        TextTransRoundDesc, TextTransEventEnd;
    int SeletedPetid = 0;
    bool IsGetPet = false;

    void InitTransText() override;
    void RefreshPanel() override;
    void InitEventPannel(int eid) override;
    void RefreshEventPanel();
    void InitSelectedPet();
    void SetButton(bool forcedgacha);
    Routine GachaPerfomance(int idx, std::string rtype, std::string rvalue);

    int PostersHeld() const;
    int ResetsDone() const;

    // The board as the highlight run sees it.
    void Highlight(int key, bool on) override;
    void SetButtonsInteractable(bool interactable) override;

private:
    Ref<UI_IconEventWantedItem> PetPoster() const;
    void OpenPetChoice();
    void OnDrawButton();
    void OnDrawReply(const Value& reply);
    void OnResetButton();
    void OnResetReply(const Value& reply);
    void SavePetChoice(int petId);
};
