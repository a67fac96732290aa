/*
 * Holds what the draw events share: the highlight run over a board, the reveal of a reward, and
 * the handling of draw and reset replies. The run sees a page only through the Board interface,
 * asking it for all keys and the won keys and telling it which key to light. A reveal locks the
 * back key, and the caller must end it with LockForReveal(board, false).
 */
#include "game/events/draw/EventDrawBoard.h"

#include "base/data/Value.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

namespace EventDrawBoard {
namespace {

void LockBackKey(bool locked) {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->IsLocked = locked;
}

} // namespace

// Duplicates are kept, so a caller that counts the entries must not add the same key twice.
void AddSorted(std::vector<int>& list, int key) {
    list.push_back(key);
    std::ranges::sort(list);
}

bool Contains(const std::vector<int>& list, int key) {
    return std::ranges::find(list, key) != list.end();
}

std::vector<int> ReadList(const Value& list) {
    std::vector<int> numbers;
    for (const Value& item : list.Items())
        numbers.push_back(item.AsInt());
    return numbers;
}

// Drawing again until a free key comes up is the same as drawing among the free keys; with none free it would never
// end, so that case gives -1.
int GetRandIndex(const std::vector<int>& keys, const std::vector<int>& except) {
    // This also covers an empty key list, for which all_of is true, so the random pick below never
    // gets an empty range.
    if (std::ranges::all_of(keys, [&](int key) { return Contains(except, key); })) return -1;
    for (;;) {
        const int key = keys[Random::Range(0, int(keys.size()))];
        if (!Contains(except, key)) return key;
    }
}

// Lights random free keys for about delayTime, then blinks the target. The board is used after
// every wait and so must outlive the routine. swapTime must be above zero, or the first loop would
// never end.
Routine ChooseRandom(Board* board, float delayTime, float swapTime, int flickerCount, int targetKey) {
    co_await NextFrame();
    float elapsed = 0;
    while (elapsed < delayTime) {
        const int key = GetRandIndex(board->BoardKeys(), board->WonKeys());
        if (key >= 0) board->Highlight(key, true);
        // Each pass counts swapTime twice, once lit and once dark. With a delayTime of 1 and a
        // swapTime of 0.25, two passes run. When no key is free, the waits still pass without any
        // light.
        elapsed += swapTime;
        co_await Seconds(swapTime);
        if (key >= 0) board->Highlight(key, false);
        elapsed += swapTime;
        co_await Seconds(swapTime);
    }
    for (int i = 0; i < flickerCount; ++i) {
        co_await Seconds(0.03f);
        // Each blink goes dark and then lit, so the target stays lit at the end. Without a target,
        // the same time passes with nothing shown.
        if (targetKey != -1) board->Highlight(targetKey, false);
        co_await Seconds(0.03f);
        if (targetKey != -1) board->Highlight(targetKey, true);
    }
}

Routine GachaPerfomance(Board* board, Reveal reveal, int targetKey, std::string rtype, std::string rvalue) {
    co_await NextFrame();
    // Nothing in this routine releases the back key; it stays locked past the reward popup until
    // LockForReveal is called with false.
    LockBackKey(true);
    co_await ChooseRandom(board, reveal.DelayTime, reveal.SwapTime, reveal.FlickerCount, targetKey);
    co_await Seconds(reveal.PauseBeforeReward);
    JPopupMgr::Instance->MakeGetRewardPoopup(rtype, rvalue, 0);
}

void LockForReveal(Board* board, bool locked) {
    board->SetButtonsInteractable(!locked);
    if (UI_LimitedEvent::Instance) UI_LimitedEvent::Instance->SetInteractiveButton(!locked);
    // Only unlocking touches the back key here, since GachaPerfomance takes that lock itself.
    if (!locked) LockBackKey(false);
}

int DrawnIndex(const Value& reply) {
    return ParseInt(reply["idx"].AsText());
}

bool BeginsFreshBoard(int won, int boardSize, int resetsAfterReply, const Value& serverWon) {
    // A board that is not full never gives way to a fresh one. A full board does so while resets
    // remain; at the limit, only an empty won list from the server says that a new board has
    // begun.
    if (won < boardSize) return false;
    return resetsAfterReply < LimitedEventData::GachaRewardEventMaxResetCount || serverWon.IsEmpty();
}

void AskReset(Component* owner, LimitedEvent event, const Completion<const Value&>& then) {
    JSoundMgr::Instance()->PlayButtonClick();
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakePopup("event_reset", false, OrvikTrans::Str("보상을 초기화하시겠습니까?"));
    if (popup)
        popup->AddListenerYesButton(
            {owner, [event, then] { Common::JNet::EventGachaReset(EnumName(event), then, {}); }});
}

void ApplyResetReply(const Value& reply) {
    LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
    if (UI_LimitedEvent::Instance) UI_LimitedEvent::Instance->RefreshCheckMark();
}

void ShowResetDone() {
    JPopupMgr::Instance->MakePopup("complete_reset", true, OrvikTrans::Str("초기화 되었습니다."));
}

void ApplyDrawReply(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    JEventData::Instance->ApplyData(reply["events"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
    PetData::Instance->ApplyData(reply["pets"]);
    // The check marks are refreshed last, after all the reply's values are in place.
    if (UI_LimitedEvent::Instance) UI_LimitedEvent::Instance->RefreshCheckMark();
}

std::vector<std::pair<std::string, std::string>> FirstRewards(const Value& reply) {
    std::vector<std::pair<std::string, std::string>> rewards;
    const std::vector<Value> list = reply["rewards"].Items();
    // Only the first entry of the list is read, and its members become pairs of name and text. An
    // empty list gives no pairs.
    if (list.empty()) return rewards;
    for (const auto& [key, value] : list[0].ObjectMembers())
        rewards.emplace_back(key, value.AsText());
    return rewards;
}

void SetPicture(const Ref<Image>& image, const Sprite* sprite) {
    // A missing sprite sets an empty one, so a reused image does not keep its previous picture.
    if (image) image->SetSprite(sprite ? *sprite : Sprite());
}

std::string RoundLine(int currentBoard) {
    // The first board needs no reset, hence one more board than resets: with a limit of 4, board 3
    // reads "3 / 5".
    const int boards = LimitedEventData::GachaRewardEventMaxResetCount + 1;
    return Format("{0} {1}", OrvikTrans::Str("총 {0}번의 라운드를 진행할 수 있습니다.", boards),
                  Format("{0} / {1}", currentBoard, boards));
}

} // namespace EventDrawBoard
