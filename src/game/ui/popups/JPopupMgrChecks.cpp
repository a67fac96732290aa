// The checks that come before spending, and the shop boxes that they offer.
#include "base/math/Numeric.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/Quests.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

// The laboratory opens one level for each ten of the player's.
constexpr int LevelsPerSmeltryLevel = 10;

// Every check reads the one JUser and returns true when the caller may go on. On false a popup is
// already open, so the caller has only to stop. The checks deduct nothing; spending is left to the
// caller. Plain shortages go through Require and Tell, which only inform, while cash, gold and
// energy can go through Ask, whose Yes leads to a box made by OpenShopBox.
JUser& User() {
    return *JUser::Instance;
}

Ref<JPopup> Tell(const std::string& name, const std::string& text) {
    return JPopupMgr::Instance->MakePopup(name, true, text, false, false, true);
}

// Differs from Tell in the second argument of MakePopup and in hooking onYes. The popup is
// returned so that a caller can hook more, as CheckCashPopup does for No.
Ref<JPopup> Ask(const std::string& name, const std::string& text, const Action<>& onYes) {
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(name, false, text, false, false, true);
    popup->AddListenerYesButton(onYes);
    return popup;
}

// Hands isEnough back unchanged, so a check can return this call directly. The complaint is
// translated, with args filling {0} and so on, only when the check fails.
template <class... Args>
bool Require(bool isEnough, const std::string& name, std::string_view complaint, const Args&... args) {
    if (!isEnough) Tell(name, OrvikTrans::Str(complaint, args...));
    return isEnough;
}

// Rings and necklaces share a counter.
int CounterOfPart(int posNum, int head, int armor, int weapon, int wing, int ring) {
    // The order of this list is the meaning of posNum: 0 is head, 3 is wing, and 4 and 5 both read
    // the ring counter.
    const int counters[] = {head, armor, weapon, wing, ring, ring};
    // A position outside the list counts as owning nothing, so a check for one or more fails with
    // its popup instead of reading past the array.
    return IsIndexOf(counters, posNum) ? counters[posNum] : 0;
}

// The title is a translation key, not finished text. Only the close button is hooked here;
// MakeBuyDiaPopup hooks OK on the box that it gets back.
Ref<JPopup> OpenShopBox(const Ref<JPopup>& res, std::string_view title, const Action<>& onClose) {
    const Ref<JPopup> box = Instantiate(res, UI_Root::Root);
    box->TextTitle->SetText(OrvikTrans::Str(title));
    box->AddListenerCloseButton(onClose);
    return box;
}

} // namespace

// With inShop the player is only told, and neither callback is used. Otherwise callback runs on
// No, or when the shop box is closed, and buyCallback runs on that box's OK button.
bool JPopupMgr::CheckCashPopup(int64_t cash, const Action<>& callback, const Action<>& buyCallback, bool inShop,
                               int layerOrder) {
    // Holding exactly the price is enough: 100 against a price of 100 passes.
    if (User().Cash() >= cash) return true;
    Ref<JPopup> popup;
    if (inShop) {
        popup = Tell("ask_cash_shop", OrvikTrans::Str("보석이 부족합니다."));
    } else {
        // Both callbacks are captured by value, because Yes is tapped after this function has
        // returned and its reference parameters may be gone.
        popup = Ask("ask_cash_shop", OrvikTrans::Str("보석이 부족합니다. 구매하시겠습니까?"),
                    {nullptr, [callback, buyCallback] { MakeBuyDiaPopup(callback, buyCallback); }});
        popup->AddListenerNoButton(callback);
    }
    // A layerOrder of -1 leaves the popup's sorting as it is.
    if (UI_RootFront::Instance && layerOrder != -1) Canvas::SortAlone(popup->Object(), layerOrder);
    return false;
}

bool JPopupMgr::CheckGoldPopup(int64_t gold, const Action<>& callback, bool inShop, int tutoID) {
    // A tutorial step can pass without the gold: a nonzero tutoID equal to the current newbie
    // quest returns true whatever the balance. So true does not prove that the player can pay. A
    // tutoID of 0 never waives the price.
    if (User().Gold >= gold || (tutoID != 0 && tutoID == Quests::GetCurrentNewbieQid(false))) return true;
    if (inShop)
        Tell("ask_gold_shop", OrvikTrans::Str("골드가 부족합니다."));
    else
        Ask("ask_gold_shop", OrvikTrans::Str("골드가 부족합니다. 구매하시겠습니까?"),
            {nullptr, [callback] { MakeBuyGoldPopup(callback); }});
    return false;
}

// The callback is handed to the energy box for its close button; it is not hooked to No on the
// question.
bool JPopupMgr::CheckEnergyPopup(int energy, const Action<>& callback) {
    // Must come before Stamina is read, so that the comparison uses the recalculated value.
    User().CalcStamina();
    if (User().Stamina >= energy) return true;
    Ask("ask_energy_shop", OrvikTrans::Str("날개가 부족합니다. 구매하시겠습니까?"),
        {nullptr, [callback] { MakeBuyEnergyPopup(callback); }});
    return false;
}

bool JPopupMgr::CheckAddEnergyPopup(int adder, bool isMail) {
    User().CalcStamina();
    // Filling up to the limit exactly is allowed: five below it, an adder of 5 passes and 6 fails.
    // The isMail flag changes only the wording, from buying to receiving.
    return Require(JUser::MaxStaminaStack >= User().Stamina + adder, "ask_cash_shop",
                   isMail ? "최대 날개 수량 {0}개를 초과하여 수령할 수 없습니다."
                          : "최대 날개 수량 {0}개를 초과하여 구매할 수 없습니다.",
                   JUser::MaxStaminaStack);
}

// While a hot time runs, this returns false and Yes runs callback. The callback must therefore do
// the work itself; coming back through this check would ask again as long as time remains.
bool JPopupMgr::CheckGoldHotTimePopup(int hour, const Action<>& callback) {
    if (User().GetRemainGoldHotTime() <= 0) return true;
    Ask("ask_gold_hot",
        OrvikTrans::Str("핫타임이 진행중입니다. 추가로 사용 시, 핫타임 시간이 {0}시간 연장됩니다.", hour), callback);
    return false;
}

bool JPopupMgr::CheckMagicPowerStonePopup(int mps, const Action<>& callback, bool inShop) {
    return Require(User().MagicPowerStone >= mps, "not_enough_mps", "마력석이 부족합니다.");
}

bool JPopupMgr::CheckLevelSmeltryPopup(int level) {
    // Integer division drops the remainder. A player at level 37 has reached 3, so level 3 passes,
    // while level 4 fails with a message that names (3 + 1) * 10 = 40.
    const int reached = User().Level / LevelsPerSmeltryLevel;
    return Require(reached >= level, "not_enough_level", "플레이어 레벨이 {0} 이상이 되어야 강화할 수 있습니다.",
                   (reached + 1) * LevelsPerSmeltryLevel);
}

bool JPopupMgr::CheckStonePopup(int stone, int posNum) {
    const JUser& user = User();
    const int owned = CounterOfPart(posNum, user.MagicStone_Head, user.MagicStone_Armor, user.MagicStone_Weapon,
                                    user.MagicStone_Wing, user.MagicStone_Ring);
    return Require(owned >= stone, "ask_gold_shop", "마법석이 부족합니다.");
}

bool JPopupMgr::CheckEssencePopup(int stone, int posNum) {
    const JUser& user = User();
    // Uses the same posNum order as CheckStonePopup, so one position value serves both checks.
    const int owned = CounterOfPart(posNum, user.Essence_Head, user.Essence_Armor, user.Essence_Weapon,
                                    user.Essence_Wing, user.Essence_Ring);
    return Require(owned >= stone, "ask_essence_shop", "정수가 부족합니다. 정수는 보스전에서 획득할 수 있습니다.");
}

bool JPopupMgr::CheckBossPointPopup(int bPoint) {
    return Require(User().BossPoint >= bPoint, "ask_bosspoint_shop",
                   "보스전 코인이 부족합니다. 보스전 코인은 보스전에서 획득할 수 있습니다.");
}

bool JPopupMgr::CheckElixirPopup(int elixir) {
    return Require(User().Elixir >= elixir, "ask_elixir",
                   "엘릭서가 부족합니다. 엘릭서는 챕터와 무한던전에 등장하는 보스에게서 획득할 수 있습니다.");
}

bool JPopupMgr::CheckAnotherPiecePopup(int anotherpiece) {
    return Require(User().AnotherPiece >= anotherpiece, "ask_anotherpiece",
                   "이계의 조각이 부족합니다. 이계의 조각은 성역에서 획득할 수 있습니다.");
}

bool JPopupMgr::CheckSkillPointPopup(int skillpoint) {
    return Require(User().SkillPoint >= skillpoint, "ask_skillpoint",
                   "스킬 포인트가 부족합니다. 스킬포인트는 레벨을 올리면 획득할 수 있습니다.");
}

bool JPopupMgr::CheckMythicStone(int stone) {
    return Require(User().MythicStone >= stone, "ask_mythicstone_shop",
                   "신화석이 부족합니다. 신화석은 지옥 난이도의 챕터에 등장하는 보스에게서 획득할 수 있습니다.");
}

void JPopupMgr::MakeBuyDiaPopup(const Action<>& callback, const Action<>& buyCallback) {
    // OK runs buyCallback and close runs callback, so the two outcomes stay apart.
    OpenShopBox(Preloaded("UI/Popup/Items/cash_box"), "보석 구매", callback)->AddListenerOkButton(buyCallback);
}

void JPopupMgr::MakeBuyGoldPopup(const Action<>& callback) {
    OpenShopBox(Preloaded("UI/Popup/Items/gold_box"), "골드 구매", callback);
}

void JPopupMgr::MakeBuyEnergyPopup(const Action<>& callback) {
    OpenShopBox(Preloaded("UI/Popup/Items/energy_box"), "날개 구매", callback);
}
