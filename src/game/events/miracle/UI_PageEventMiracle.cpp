/*
 * Runs the transmutation page around InitEventPannel, which checks whether the normal recipes are
 * used up, fills the two slots, finds the recipe for their pair and then redraws texts and
 * numbers. Choosing a material, refreshing the page and receiving a server reply all lead back to
 * it, while a change of the amount goes through RefreshIconNumbers alone. The slots keep the
 * chosen keys and held amounts, IconReward keeps the recipe id that Transmute sends, and
 * LeftMiracleNum keeps the limit that both paths read.
 */
#include "game/events/miracle/UI_PageEventMiracle.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/limited/EventReplies.h"
#include "game/events/miracle/JPopup_MiracleRecipe.h"
#include "game/events/miracle/UI_IconEventMiracleItem.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"
#include "game/ui/UI_Root.h"

COMPONENT(UI_PageEventMiracle, UI_PageLimitedEvent, OPTIONAL(TextTransEventDungeonDate), TextTransLeftMiracleNum,
          OPTIONAL(TextTransCombineRecipe), OPTIONAL(TextTransStartCombine), OPTIONAL(TextTransCombineBlocked),
          IconMaterial1, IconMaterial2, IconReward, InputTargetNum, ButtonPlus, ButtonMinus, ButtonCombineRecipe,
          ResPageRecipe, IsAllCombineNormal, LeftMiracleNum, MaxTargetNum)

namespace {

constexpr int TransmutationsRecord = 3;
// The row ids that count as normal recipes, both ends included. Rows outside this range have no
// say in IsAllCombineNormal.
constexpr int FirstNormalRecipe = 1, LastNormalRecipe = 6;

const EventRows* Recipes(LimitedEvent event) {
    return LimitedEventData::Instance->EventGachaRewardDatas.TryGet(EnumName(event));
}

int Cell(const EventRow& row, std::string_view column) {
    // Text that is no number reads as 0, so a recipe with an unreadable limit counts as having
    // nothing left.
    return TryParseInt(row.GetOr(std::string(column))).value_or(0);
}

int Done(LimitedEvent event, const std::string& rowKey) {
    return LimitedEventData::Instance->GetValueAsRewardGetCount(event, rowKey, TransmutationsRecord);
}

bool IsRareMaterial(const std::string& material) {
    return material == "miracle_stone" || material == "doran_stone";
}

} // namespace

// These keys serve two lookups: the held amount in LimitedEventData, and the ctype column of the
// recipes, which InitEventPannel compares with them. A new material needs its key here for both to
// work.
std::string UI_PageEventMiracle::RtypeToEventKey(const std::string& rtype) {
    if (rtype == "cerberus_1") return "ea14";
    if (rtype == "cerberus_2") return "eb14";
    if (rtype == "cerberus_3") return "ec14";
    if (rtype == "miracle_stone") return "ed14";
    if (rtype == "doran_stone") return "ee14";
    return "";
}

int UI_PageEventMiracle::Owned(const std::string& material) const {
    const std::string key = RtypeToEventKey(material);
    // A material without an event key counts as 0 held, which keeps the transmute button grey.
    return key.empty() ? 0 : LimitedEventData::Instance->GetValueAsInt(key);
}

void UI_PageEventMiracle::InitTransText() {
    UI_PageLimitedEvent::InitTransText();
    if (TextTransCombineRecipe) TextTransCombineRecipe->SetText(OrvikTrans::Str("연성 정보"));
    if (TextTransStartCombine) TextTransStartCombine->SetText(OrvikTrans::Str("연성하기"));
    RefreshText();
}

void UI_PageEventMiracle::InitEventDateText() {
    WriteExchangeDates(TextTransEventDungeonDate, false);
}

void UI_PageEventMiracle::RefreshPanel() {
    UI_PageLimitedEvent::RefreshPanel();
    InitEventPannel(EID);
}

void UI_PageEventMiracle::RefreshEventPanel() {
    InitEventPannel(EID);
}

// One normal recipe with at least one transmutation left turns the flag off: a limit of 5 with 4
// done leaves 1, with 5 done leaves 0. Ids without a row are skipped, and without a table the flag
// stays true.
void UI_PageEventMiracle::CheckIsNormalAllUsed() {
    IsAllCombineNormal = true;
    const EventRows* rows = Recipes(eventType);
    if (!rows) return;
    for (int id = FirstNormalRecipe; id <= LastNormalRecipe; ++id)
        if (const EventRow* row = rows->TryGet(ToText(id)))
            if (Cell(*row, "limit") - Done(eventType, ToText(id)) >= 1) IsAllCombineNormal = false;
}

void UI_PageEventMiracle::InitIconData() {
    // If either slot is still empty, both get a default pair. Once the normal recipes are used up
    // this is the same material twice, because the recipes without limit are looked up only for
    // two equal materials. Later rebuilds keep the player's choice.
    if (IconMaterial1->rtype.empty() || IconMaterial2->rtype.empty()) {
        IconMaterial1->rtype = "cerberus_1";
        IconMaterial2->rtype = IsAllCombineNormal ? "cerberus_1" : "cerberus_2";
    }
    for (const Ref<UI_IconEventMiracleItem>& slot : {IconMaterial1, IconMaterial2}) {
        const std::string material = slot->rtype;
        // The held amount is read again on each rebuild, so the slots follow what a transmutation
        // has spent.
        slot->SetItemData(0, material, Owned(material), eventType);
    }
    // Back to the ordinary reward state; InitEventPannel turns IsMaterial on again if a recipe
    // without limit applies.
    IconReward->IsMaterial = false;
    // Every rebuild puts the amount back to 1, so a number typed for one pair is not carried over
    // to the next.
    InputTargetNum->SetTextSilently("1");
}

void UI_PageEventMiracle::InitEventPannel(int eid) {
    EID = eid;
    CheckIsNormalAllUsed();
    InitIconData();
    const std::string key1 = RtypeToEventKey(IconMaterial1->rtype), key2 = RtypeToEventKey(IconMaterial2->rtype);
    // The order of the slots does not matter: cerberus_1 with cerberus_2 gives "ea14;eb14" and
    // "eb14;ea14", and a recipe listed either way matches.
    const std::string pair = key1 + ";" + key2, reversed = key2 + ";" + key1;
    const int num = TargetNum();
    const auto showReward = [&](const std::string& id, const EventRow& row, bool asMaterial) {
        IconReward->IsMaterial = asMaterial;
        IconReward->rewardIdx = id;
        const int value = Cell(row, "rvalue");
        IconReward->SetItemData(value * num, row.GetOr("rtype"), value, eventType);
        // Wired once, with the first recipe found. The lambda reads rewardIdx and the amount at
        // the tap, so later recipes need no new handler.
        if (!rewardWired && IconReward->ButtonGetReward) {
            IconReward->ButtonGetReward->OnClick.RemoveAll();
            IconReward->ButtonGetReward->OnClick.Add({this, [this] { Transmute(); }});
            rewardWired = true;
        }
    };
    if (const EventRows* rows = Recipes(eventType)) {
        for (const auto& [id, row] : *rows) {
            const std::string ctype = row.GetOr("ctype");
            if (ctype != pair && ctype != reversed) continue;
            showReward(id, row, false);
            LeftMiracleNum = Cell(row, "limit") - Done(eventType, id);
        }
        // A recipe without limit names a single key as its ctype, such as "ea14" for two of
        // cerberus_1. It is looked up after the pairs so that it replaces what they showed, and
        // its reward is itself a material, hence the material picture.
        if (IsAllCombineNormal && key1 == key2)
            for (const auto& [id, row] : *rows)
                if (row.GetOr("ctype") == key1) {
                    showReward(id, row, true);
                    LeftMiracleNum = -1;
                    break;
                }
    }
    // Both calls read LeftMiracleNum, so they come after the recipe search.
    RefreshText();
    RefreshIconNumbers();
}

void UI_PageEventMiracle::RefreshText() {
    if (!TextTransLeftMiracleNum) return;
    const std::string left = LeftMiracleNum < 0 ? OrvikTrans::Str("제한 없음") : ToText(LeftMiracleNum);
    TextTransLeftMiracleNum->SetText(OrvikTrans::Str("남은 연성 횟수 : {0}", left));
}

int UI_PageEventMiracle::TargetNum() const {
    return TryParseInt(InputTargetNum->Text()).value_or(1);
}

// Different materials need num of each. Two slots of the same material draw on one stock, so half
// of it must cover num: 7 held allow 3 transmutations, not 4. With the normal recipes used up, a
// pair of one common material skips the limit, since LeftMiracleNum is -1 there and would fail the
// last test.
bool UI_PageEventMiracle::CanTransmute(bool allNormalUsed, const std::string& material1, int owned1,
                                       const std::string& material2, int owned2, int num, int leftMiracleNum) {
    const bool same = material1 == material2;
    // For different materials num + 1 is never below num, so this test applies to equal ones
    // alone.
    const bool isShort = (same ? owned1 / 2 : num + 1) < num;
    if (allNormalUsed && same && !IsRareMaterial(material1)) return !isShort;
    return owned1 >= num && owned2 >= num && !isShort && leftMiracleNum >= num;
}

std::string UI_PageEventMiracle::TransmuteBlocked(bool allNormalUsed, const std::string& material1, int owned1,
                                                  const std::string& material2, int owned2, int num,
                                                  int leftMiracleNum) {
    if (CanTransmute(allNormalUsed, material1, owned1, material2, owned2, num, leftMiracleNum)) return "";
    const bool same = material1 == material2;
    // A shortage is named before the limit, so a player who lacks both is told about the materials
    // first.
    if (same ? owned1 / 2 < num : owned1 < num || owned2 < num) return OrvikTrans::Str("재료가 부족합니다.");
    // A negative count means no limit, so a pair refused in spite of it gets the last message
    // instead.
    if (leftMiracleNum >= 0) return OrvikTrans::Str("남은 연성 횟수가 없습니다.");
    return OrvikTrans::Str("이 재료로는 연성할 수 없습니다.");
}

void UI_PageEventMiracle::RefreshIconNumbers() {
    const int num = TargetNum();
    IconMaterial1->RefreshItemNumber(num, false, 0, false);
    IconMaterial2->RefreshItemNumber(num, false, 0, false);
    // The total for the chosen amount: a reward of 250 per transmutation shows 1000 when 4 are
    // wanted.
    IconReward->RefreshItemNumber(0, false, num * IconReward->rvalue, true);
    if (IconReward->ButtonGetReward)
        IconReward->ButtonGetReward->Interactable =
            CanTransmute(IsAllCombineNormal, IconMaterial1->rtype, IconMaterial1->rvalue, IconMaterial2->rtype,
                         IconMaterial2->rvalue, num, LeftMiracleNum);
    // The line stays in place, empty while the button is lit, so that nothing moves when it turns grey.
    if (TextTransCombineBlocked)
        TextTransCombineBlocked->SetText(TransmuteBlocked(IsAllCombineNormal, IconMaterial1->rtype,
                                                          IconMaterial1->rvalue, IconMaterial2->rtype,
                                                          IconMaterial2->rvalue, num, LeftMiracleNum));
}

// With 3 left, "50" becomes 3. A count of 0 or -1 does not cap the value here; with 0 left the
// number stays and CanTransmute refuses it.
int UI_PageEventMiracle::ClampTargetNum(const std::string& text, int leftMiracleNum, int maxTargetNum) {
    int value = text.empty() ? 1 : TryParseInt(text).value_or(1);
    if (leftMiracleNum > 0 && leftMiracleNum < value) value = leftMiracleNum;
    return Clamp(value, 1, maxTargetNum);
}

void UI_PageEventMiracle::OnTargetNumChanged(const std::string& text) {
    // While the player clears the field to type a new number it stays empty, and counts as 1; leaving it empty
    // writes the 1.
    if (!text.empty() || !InputTargetNum->IsFocused())
        InputTargetNum->SetTextSilently(ToText(ClampTargetNum(text, LeftMiracleNum, MaxTargetNum)));
    // Runs even when the field was left empty, since TargetNum then yields 1 and the slots must
    // show that.
    RefreshIconNumbers();
}

void UI_PageEventMiracle::InitButtonCallback() {
    // The lambda holds its own copy of slot, because the loop's reference ends with the list it
    // walks over.
    for (const Ref<UI_IconEventMiracleItem>& slot : {IconMaterial1, IconMaterial2})
        if (slot->ButtonGetReward) slot->ButtonGetReward->OnClick.Add({this, [this, slot] { ChooseMaterial(slot); }});
    ButtonCombineRecipe->OnClick.Add({this, [this] { OpenMiracleRecipe(true); }});
    // The buttons may step outside the range: minus at 1 passes "0" and plus at 10000 passes
    // "10001", and ClampTargetNum brings both back.
    ButtonMinus->OnClick.Add({this, [this] { OnTargetNumChanged(ToText(TargetNum() - 1)); }});
    ButtonPlus->OnClick.Add({this, [this] { OnTargetNumChanged(ToText(TargetNum() + 1)); }});
    InputTargetNum->OnValueChanged.Add({this, [this](const std::string& text) { OnTargetNumChanged(text); }});
    InputTargetNum->OnEndEdit.Add({this, [this](const std::string& text) { OnTargetNumChanged(text); }});
}

void UI_PageEventMiracle::ChooseMaterial(const Ref<UI_IconEventMiracleItem>& slot) {
    const Ref<JPopup_MiracleRecipe> popup = OpenMiracleRecipe(false);
    if (!popup) return;
    for (const Ref<UI_IconEventMiracleItem>& material : popup->ListMaterial) {
        if (!material || !material->ButtonGetReward) continue;
        // The choice is stored in the slot alone; the rebuild that follows finds the recipe for
        // the new pair. Nothing stops both slots from holding the same material, which the recipes
        // without limit need.
        material->ButtonGetReward->OnClick.Add({this, [this, slot, material] {
                                                    const std::string key = material->rtype;
                                                    slot->SetItemData(0, key, Owned(key), eventType);
                                                    InitEventPannel(EID);
                                                }});
        // The popup closes itself: a tap that reached the page beneath while the popup faded in may have closed the
        // page, and with it the page's own handler.
        material->ButtonGetReward->OnClick.Add({popup, [popup] {
                                                    if (popup->ButtonClose) popup->ButtonClose->OnClick();
                                                }});
    }
}

// A popup that is already open is switched to the wanted view and returned, so a second tap does
// not stack another one on top.
Ref<JPopup_MiracleRecipe> UI_PageEventMiracle::OpenMiracleRecipe(bool isViewRecipe) {
    for (const Ref<JPopup_MiracleRecipe>& open : UI_Root::Root->FindAllInChildren<JPopup_MiracleRecipe>(Search::Active))
        if (open && open->Object().IsActive()) {
            open->Refresh(isViewRecipe);
            return open;
        }
    const Ref<JPopup_MiracleRecipe> popup = Instantiate(ResPageRecipe, UI_Root::Root);
    popup->Init(eventType, isViewRecipe);
    return popup;
}

void UI_PageEventMiracle::Transmute() {
    // The recipe is sent as the number in rewardIdx, or 0 while no recipe has been shown, together
    // with the amount in the field at this moment.
    Common::JNet::EventExchange(EnumName(eventType), TryParseInt(IconReward->rewardIdx).value_or(0), TargetNum(),
                                {this, [this](const Value& reply) { AfterTransmute(reply); }}, {});
}

void UI_PageEventMiracle::AfterTransmute(const Value& reply) {
    // The reply is applied before the panel is rebuilt, because Owned and Done read their counts
    // from LimitedEventData.
    EventReplies::Apply(reply,
                        {"user", "costumes", "equipments", "pets", "events", "limited_event_value", "lumen_data"});
    EventReplies::RefreshLobbyStart();
    if (Ref<UI_PageEventMiracle>(this)) InitEventPannel(EID);
    EventReplies::RefreshDots();
    EventReplies::ShowRewards(reply);
}
