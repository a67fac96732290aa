// What the three draw boards of the events share: the draw-board pages of the Smeltry and the wanted posters, and the
// bingo board. The server picks the prize; the page then runs a highlight over the prizes not yet won on the board
// and lands it on the one that the server named. The won list (the "except list") only steers that run.
#pragma once

#include "base/data/OrderedMap.h"
#include "engine/frame/Routine.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Ref.h"
#include "game/player/events/LimitedEvent.h"

#include <functional>
#include <string>
#include <vector>

class Image;
class Sprite;
class Value;

namespace EventDrawBoard {

// A page's board as a highlight run sees it. The run ends when the page is hidden, so the page outlives it.
class Board {
public:
    // The keys of the board, in board order.
    virtual std::vector<int> BoardKeys() const = 0;
    // The keys won on the current board, which the run leaves alone.
    virtual const std::vector<int>& WonKeys() const = 0;
    // Lights or darkens one key's prize.
    virtual void Highlight(int key, bool on) = 0;
    // Makes the page's draw and reset buttons usable or not.
    virtual void SetButtonsInteractable(bool interactable) = 0;

protected:
    ~Board() = default;
};

// A page's board of prizes that are won one by one until it is cleared, the Smeltry's and the wanted posters': its
// prizes' icons by key, its won list, and the highlight run over them.
template <class Icon>
class PrizeBoard : public Board {
public:
    OrderedMap<int, Ref<Icon>> itemList;
    std::vector<int> exceptIndexs;
    int CurrExceptListIndex = 0;
    int OnceGachaConsumeAmount = 10;

    int GetRandIndex() const;
    Routine ChooseRandom(float delayTime, float swapTime, int flickerCount, int targetIdx);

    std::vector<int> BoardKeys() const override { return itemList.Keys(); }
    const std::vector<int>& WonKeys() const override { return exceptIndexs; }

protected:
    ~PrizeBoard() = default;
    // Empties the won list and sets every prize back, unmarked and dark.
    void ClearWon();
};

// Adds a key to a won list, keeping it ascending.
void AddSorted(std::vector<int>& list, int key);
bool Contains(const std::vector<int>& list, int key);
// A list value of the event's values, as numbers; empty for one that is absent. Another form, or an entry that is no
// number, throws.
std::vector<int> ReadList(const Value& list);

// A key of the board that is not won, each equally likely, from the shared generator; -1 when every key is won.
int GetRandIndex(const std::vector<int>& keys, const std::vector<int>& except);

// Lights random free prizes for delayTime, each for swapTime and dark as long again, then flickers the target
// flickerCount times and leaves it lit. A target of -1 only waits through the flickers.
Routine ChooseRandom(Board* board, float delayTime, float swapTime, int flickerCount, int targetKey);

// A reveal: one frame, the back key locked, the highlight run, a pause, and the prize's reward popup. The page then
// marks its board and unlocks the back key and what it locked.
struct Reveal {
    float DelayTime = 1.5f, SwapTime = 0.07f;
    int FlickerCount = 2;
    float PauseBeforeReward = 0.3f;
};
Routine GachaPerfomance(Board* board, Reveal reveal, int targetKey, std::string rtype, std::string rvalue);
// Locks the page's buttons and the hub's tabs before a reveal; unlocking after it frees the back key too.
void LockForReveal(Board* board, bool locked);

// The replies of the draws and of the bingo line claims: the player's data in the order every draw board applies it,
// then the hub's dots.
void ApplyDrawReply(const Value& reply);
// The first reward of a reply's "rewards", as its key and its value in text; empty when there is none.
std::vector<std::pair<std::string, std::string>> FirstRewards(const Value& reply);

// What a draw's reply does on every board: it applies the data and, unless the page is gone or the reply brings no
// reward, locks the page and starts the page's reveal of the drawn key ("idx"). `beforeReveal` sees the reward's key.
template <class Page>
void RevealDraw(Page* page, const Value& reply, const std::function<void(const std::string&)>& beforeReveal = {});

// The confirmation of a reset; Yes asks the server to reset the event's board and hands the reply on.
void AskReset(Component* owner, LimitedEvent event, const Completion<const Value&>& then);
// What every reset reply does first: the values and the hub's dots, for what the reset spent.
void ApplyResetReply(const Value& reply);
// "초기화 되었습니다."
void ShowResetDone();

// Shows a reward's picture; a reward without one leaves the picture empty.
void SetPicture(const Ref<Image>& image, const Sprite* sprite);

// "총 {0}번의 라운드를 진행할 수 있습니다." with the boards in all, then the board under way "{0} / {1}".
std::string RoundLine(int currentBoard);

int DrawnIndex(const Value& reply);

// Whether the draw that won the last prize of a board begins a fresh one: while resets remain after the reply, and
// also when the server has begun it already, since the server counts the board that a last prize begins as a reset.
bool BeginsFreshBoard(int won, int boardSize, int resetsAfterReply, const Value& serverWon);

template <class Icon>
int PrizeBoard<Icon>::GetRandIndex() const {
    return EventDrawBoard::GetRandIndex(BoardKeys(), exceptIndexs);
}

template <class Icon>
Routine PrizeBoard<Icon>::ChooseRandom(float delayTime, float swapTime, int flickerCount, int targetIdx) {
    return EventDrawBoard::ChooseRandom(this, delayTime, swapTime, flickerCount, targetIdx);
}

template <class Icon>
void PrizeBoard<Icon>::ClearWon() {
    exceptIndexs.clear();
    CurrExceptListIndex = 0;
    for (const auto& [key, icon] : itemList) {
        icon->RefreshRewardItem();
        icon->SetActiveCheck(false);
        icon->SetActiveChoose(false);
    }
}

template <class Page>
void RevealDraw(Page* page, const Value& reply, const std::function<void(const std::string&)>& beforeReveal) {
    ApplyDrawReply(reply);
    if (!Ref<Page>(page)) return;
    const int idx = DrawnIndex(reply);
    for (const auto& [type, amount] : FirstRewards(reply)) {
        LockForReveal(page, true);
        if (beforeReveal) beforeReveal(type);
        page->StartRoutine(page->GachaPerfomance(idx, type, amount));
    }
}

} // namespace EventDrawBoard
