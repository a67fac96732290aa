// The page of the bingo events, bingo_dungeon and bingo_quest: a board of the numbers 1 to 25, drawn one by one for
// bingo coins, twelve lines with a reward each, and a skip to a fresh board, five boards in all.
#pragma once

#include "game/events/draw/EventDrawBoard.h"
#include "game/events/limited/UI_PageLimitedEvent.h"

class Button;
class UI_IconEventBingoItem;
class UI_IconEventBingoSlot;
class Value;

class UI_PageEventBingo : public UI_PageLimitedEvent, public EventDrawBoard::Board {
public:
    static constexpr int BingoBoardSize = 5;
    static constexpr int SlotCount = BingoBoardSize * BingoBoardSize;
    static constexpr int LineCount = BingoBoardSize * 2 + 2;

    std::vector<Ref<UI_IconEventBingoItem>> ListHorizontalItem, ListVerticalItem, ListDiagonalItem;
    std::vector<Ref<UI_IconEventBingoSlot>> ListSlot;
    std::vector<Ref<SceneObject>> ListHorizontalLine, ListVerticalLine, ListDiagonalLine;
    Ref<Button> ButtonGetNumber, ButtonNextBoard;
    Ref<SceneObject> ObjButtons, ObjBlocks;
    Ref<Text> TextLeftCoin, TextTransGetNumber, TextTransNextBoard, TextTransDungeonDate, TextNeedGetNumber,
        TextNeedNextBoard, TextTransEventEnd;
    Ref<UI_IconEventBingoSlot> CurrentSlot;
    std::vector<int> ExceptIndexs;
    int OnceGachaConsumeAmount = 10;
    int NeedSkipBoardCoin = 30;
    int RewardedLineCount = 0;

    void InitTransText() override;
    void InitButtonCallback() override;
    void RefreshPanel() override;
    void InitEventPannel(int eid) override;

    void InitSlot(bool isInit);
    void InitItem();
    void CheckNumberAndActiveLine();
    void SetLineItemData(int rid, const Ref<UI_IconEventBingoItem>& item, int index);
    Routine GachaPerfomance(int idx, std::string rtype, std::string rvalue);
    Routine ChooseRandom(float delayTime, float swapTime, int flickerCount, int targetIdx);
    int GetRandIndex();

    // The kind that holds the coins and the draw.
    LimitedEvent LinkedEvent() const;
    int CoinsHeld() const;
    // The line reward icon of line k, in the server's numbering: rows, the two diagonals, columns.
    Ref<UI_IconEventBingoItem> LineItem(int k) const;
    // The 0-based slots of line k.
    static std::vector<int> LineSlots(int k);

    // The board as the highlight run sees it.
    std::vector<int> BoardKeys() const override;
    const std::vector<int>& WonKeys() const override;
    void Highlight(int slot, bool on) override;
    void SetButtonsInteractable(bool interactable) override;

private:
    void OnDrawButton();
    void OnDrawReply(const Value& reply);
    void OnSkipButton();
    void OnSkipYes();
    void OnSkipReply(const Value& reply);
    void OnLineClaim(int k);
    void OnLineClaimReply(const Value& reply);
    void OnLineDesc(const Ref<UI_IconEventBingoItem>& item);
    Value Board() const;
};
