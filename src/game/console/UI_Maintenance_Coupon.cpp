/*
 * Turns the coupon form into one request to the server, and lists what the server finds for a
 * coupon group. Submit checks the form, an empty message leads on to a summary popup, and its Yes
 * builds and sends the request. The Rewards table ties each reward input to its cap and label; the
 * start, the check and the summary all walk it. The request names the reward inputs one by one, so
 * a new reward has to be added in both places.
 */
#include "game/console/UI_Maintenance_Coupon.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/requests/OperatorRequests.h"
#include "game/console/ConsoleDatePicker.h"
#include "game/console/ConsoleForms.h"
#include "game/framework/JServerTime.h"
#include "rules/items/CurrencyKeys.h"

COMPONENT(UI_Maintenance_Coupon, Component, InputExpiredYear, DropExpiredMonth, DropExpiredDay, InputCash, InputGold,
          InputEnergy, InputSkillStone, InputMagicStone_1, InputMagicStone_2, InputMagicStone_3, InputMagicStone_4,
          InputMagicStone_5, InputMagicPowerStone, ToggleUnlimited, ToggleUseIds, InputCouponType, InputLimit,
          InputCount, InputOneId, InputIds, ObjConditionLimited, ObjConditionToAll, ObjConditionToIds, ButtonSubmit)
COMPONENT(UI_Maintenance_FindCoupon, Component, InputGroup, InputResult, ButtonFind)

namespace {

using namespace CurrencyKeys;

using ConsoleForms::IntOf;

// The form opens on a date this many days ahead: on 28 January it proposes 5 February.
constexpr int ExpiryOffsetDays = 8;
// Compared with lengths in UTF-16 units, so a Hangul syllable counts as one, although it takes
// three bytes in UTF-8.
constexpr int ShortestCode = 4, ShortestGroup = 4;

} // namespace

// In the order of the summary.
const UI_Maintenance_Coupon::RewardInput UI_Maintenance_Coupon::Rewards[] = {
    {&UI_Maintenance_Coupon::InputCash, "cash", 5'000, "보석 + "},                       // untranslated
    {&UI_Maintenance_Coupon::InputGold, "gold", 1'000'000, "골드 + "},                   // untranslated
    {&UI_Maintenance_Coupon::InputEnergy, "st", 100, "에너지 + "},                       // untranslated
    {&UI_Maintenance_Coupon::InputSkillStone, "ss", 5'000, "영혼석 + "},                 // untranslated
    {&UI_Maintenance_Coupon::InputMagicStone_1, HeadStone, 1'000, "마법석-투구 + "},     // untranslated
    {&UI_Maintenance_Coupon::InputMagicStone_2, ArmorStone, 1'000, "마법석-갑옷 + "},    // untranslated
    {&UI_Maintenance_Coupon::InputMagicStone_3, WeaponStone, 1'000, "마법석-무기 + "},   // untranslated
    {&UI_Maintenance_Coupon::InputMagicStone_4, WingStone, 1'000, "마법석-날개 + "},     // untranslated
    {&UI_Maintenance_Coupon::InputMagicStone_5, RingStone, 1'000, "마법석-악세사리 + "}, // untranslated
    {&UI_Maintenance_Coupon::InputMagicPowerStone, "mps", 1'000, "마력석 + "},           // untranslated
};

int UI_Maintenance_Coupon::GetMaxDaysInMonth(int year, int month) {
    return ConsoleDatePicker::GetMaxDaysInMonth(year, month);
}

void UI_Maintenance_Coupon::OnStart() {
    // The picker may be a temporary, because SetUp's month handler keeps its own copy of it.
    ConsoleDatePicker{InputExpiredYear, DropExpiredMonth, DropExpiredDay}.SetUp(*this, ExpiryOffsetDays);
    for (const RewardInput& reward : Rewards)
        ConsoleForms::CapWhenEdited(*this, this->*reward.Input, reward.Cap);
    ToggleUnlimited->OnValueChanged.Add({this, [this](bool on) { OnUnlimitedChanged(on); }});
    ToggleUseIds->OnValueChanged.Add({this, [this](bool on) { ObjConditionToIds->SetActive(on); }});
    // CouponIds changes only when editing of the box ends; the check and the request use that
    // list, not the box's text.
    InputIds->OnEndEdit.Add({this, [this](const std::string&) { OnCodesEdited(); }});
    ButtonSubmit->OnClick.Add({this, [this] { Submit(); }});
}

// Unlimited shows only the panel for the shared code. Otherwise the limited panel shows, joined by
// the code list if that toggle is on. The code-list toggle is locked under unlimited but keeps its
// state, so its panel returns when unlimited is switched off.
void UI_Maintenance_Coupon::OnUnlimitedChanged(bool on) {
    ObjConditionToAll->SetActive(on);
    ObjConditionLimited->SetActive(!on);
    ObjConditionToIds->SetActive(!on && ToggleUseIds->IsOn());
    ToggleUseIds->Interactable = !on;
}

// For example, "'AB12', CD34,,EF56" gives AB12, CD34 and EF56; the empty line between the two
// commas is skipped. Duplicates are kept, and whatever follows the first MostCodes codes is
// dropped.
std::vector<std::string> UI_Maintenance_Coupon::ReadCodes(const std::string& text) {
    const std::string plain = ConsoleForms::PlainList(text);
    std::vector<std::string> codes;
    for (const std::string& line : Split(plain, '\n')) {
        if (line.empty()) continue;
        codes.push_back(line);
        if (static_cast<int>(codes.size()) >= MostCodes) break;
    }
    return codes;
}

// The box is rewritten with the codes that were kept, one a line, so the operator sees what a cut
// or clean-up left. Reading that text again gives the same list.
void UI_Maintenance_Coupon::OnCodesEdited() {
    CouponIds = ReadCodes(InputIds->Text());
    std::string shown;
    for (const std::string& code : CouponIds)
        shown += code + "\n";
    InputIds->SetTextSilently(shown);
}

void UI_Maintenance_Coupon::Submit() {
    ConsoleForms::Submit(CheckCoupon(), {this, [this] { CheckFinal(); }});
}

// Each check overwrites the message of the one before, so the last failure is the one shown: with
// both the group and the rewards missing, the popup speaks of the rewards. An empty result means
// that the form may go on.
std::string UI_Maintenance_Coupon::CheckCoupon() const {
    std::string message;
    if (ToggleUnlimited->IsOn()) {
        if (Utf16Length(InputOneId->Text()) < ShortestCode)
            message = "쿠폰 번호를 유니크하게 4자 이상 입력하세요."; // untranslated
    } else {
        if (ToggleUseIds->IsOn() && CouponIds.empty())
            message = "유니크한 쿠폰 번호를 1개 이상 넣어주세요.";                                 // untranslated
        // An empty or unreadable count reads as 0 and so fails here. The count is checked only for
        // limited coupons.
        if (IntOf(*InputCount) < 1) message = "발급할 쿠폰 수량을(1 이상) 정상적으로 입력하세요."; // untranslated
    }
    if (Utf16Length(InputCouponType->Text()) < ShortestGroup)
        message = "쿠폰 그룹을 유니크하게 4자 이상 입력하세요."; // untranslated
    // Ten int amounts cannot overflow a 64-bit sum. A single reward of 1 is enough to pass.
    int64_t sum = 0;
    for (const RewardInput& reward : Rewards)
        sum += IntOf(*(this->*reward.Input));
    if (sum < 1) message = "쿠폰 보상을 세팅하세요."; // untranslated
    return message;
}

DateTime UI_Maintenance_Coupon::GetExpiredAt() const {
    return ConsoleDatePicker{InputExpiredYear, DropExpiredMonth, DropExpiredDay}.Value();
}

// The summary lists only rewards above 0 and pads month and day to two digits, as in 2030/03/05.
// Nothing is sent before Yes.
void UI_Maintenance_Coupon::CheckFinal() {
    const DateTime expiry = GetExpiredAt();
    std::string text =
        Format("유효 기간 = {0}/{1:00}/{2:00}\n", expiry.Year(), expiry.Month(), expiry.Day()); // untranslated
    for (const RewardInput& reward : Rewards) {
        const InputField& input = *(this->*reward.Input);
        if (IntOf(input) > 0) text += reward.Label + input.Text() + "\n";
    }
    text += "발급하시겠습니까?"; // untranslated
    ConsoleForms::Confirm(text, {this, [this] { RunAddCoupon(); }});
}

// Everything is read again: what is sent is what the form holds when Yes is pressed.
void UI_Maintenance_Coupon::RunAddCoupon() {
    // Unlimited wins over the code list, whose toggle may still be on while it is locked.
    const bool forAll = ToggleUnlimited->IsOn(), useIds = ToggleUseIds->IsOn() && !forAll;
    // The expiry is 00:00 of the chosen day, in milliseconds. The code list has three cases: the
    // one shared code for unlimited, the typed codes when they are in use, and otherwise none.
    // Unlimited also sends a limit of 0, whatever its input holds. Designated initializers must
    // follow the order in which the struct declares its fields, so new ones cannot go just
    // anywhere.
    Common::JNet::Coupons coupons{.expired_at = JServerTime::DateTimeToMilliSeconds(GetExpiredAt()),
                                  .group = InputCouponType->Text(),
                                  .limit = forAll ? 0 : IntOf(*InputLimit),
                                  .count = IntOf(*InputCount),
                                  .use_for_all = forAll ? 1 : 0,
                                  .use_ids = useIds ? 1 : 0,
                                  .coupon_ids = forAll   ? std::vector<std::string>{InputOneId->Text()}
                                                : useIds ? CouponIds
                                                         : std::vector<std::string>{},
                                  .cash = IntOf(*InputCash),
                                  .gold = IntOf(*InputGold),
                                  .ss = IntOf(*InputSkillStone),
                                  .st = IntOf(*InputEnergy),
                                  .ms_1 = IntOf(*InputMagicStone_1),
                                  .ms_2 = IntOf(*InputMagicStone_2),
                                  .ms_3 = IntOf(*InputMagicStone_3),
                                  .ms_4 = IntOf(*InputMagicStone_4),
                                  .ms_5 = IntOf(*InputMagicStone_5),
                                  .mps = IntOf(*InputMagicPowerStone)};
    Common::JNet::AddCoupon(coupons, {this, [this](const Value& reply) { AddCouponResult(reply); }}, nullptr);
}

// The reply's content is not read; its arrival alone counts as success.
void UI_Maintenance_Coupon::AddCouponResult(const Value&) {
    ConsoleForms::ShowResult("쿠폰 발급 완료"); // untranslated
}

void UI_Maintenance_FindCoupon::OnStart() {
    ButtonFind->OnClick.Add({this, [this] { Find(); }});
}

// The group is sent as typed. Each item of "ret" becomes one line, and the new text replaces the
// earlier result, so an empty "ret" leaves the box blank.
void UI_Maintenance_FindCoupon::Find() {
    Common::JNet::FindCoupon(InputGroup->Text(),
                             {this,
                              [this](const Value& reply) {
                                  InputResult->SetText("");
                                  std::string lines;
                                  for (const Value& line : reply["ret"].Items())
                                      lines += ToText(line) + "\n";
                                  InputResult->SetText(lines);
                              }},
                             nullptr);
}
