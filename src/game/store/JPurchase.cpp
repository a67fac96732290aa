/*
 * Decides which shop products and packages are on sale to this player. ApplyData and
 * ApplyPackageLimitTimeData store what the server reports: purchase counts per period,
 * subscription ends and personal time limits. The IsEnable methods combine these with the table
 * rows, where a personal time limit takes the place of a fixed end date in the table. The
 * countdown texts need InitPackageEnableAt to have run, and the subscription flags need Init after
 * the data has been applied.
 */
#include "game/store/JPurchase.h"

#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "base/time/Clock.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/events/JEventData.h"
#include "game/player/profile/JUser.h"
#include "rules/items/ShopIds.h"

COMPONENT(JPurchase, Component)

namespace {

// Passed to IsSoldout as a plain int, in the parameter called weekly.
enum Period { Monthly, Weekly, Daily };

// These stay on sale for at least an account's first week.
bool IsWelcomePackage(const std::string& pid) {
    // The server's keys are text; one that is not a number counts as an ordinary package.
    const std::optional<int> id = TryParseInt(pid);
    return id && ShopIds::IsWelcomePackage(*id);
}

// The server lists an id once for each purchase, so 3, 3, 7 becomes a count of 2 for 3 and of 1
// for 7.
OrderedMap<int, int> Tally(const Value& pids) {
    OrderedMap<int, int> counts;
    for (int pid : pids.AsList<int>())
        ++counts[pid];
    return counts;
}

// A product without an entry was never bought and has reached no limit, not even a limit of 0.
bool HasReached(const OrderedMap<int, int>& counts, int pid, int limit) {
    return counts.contains(pid) && counts.at(pid) >= limit;
}

// The set number is the second part of the package's type_1 text, split at the underscore: a text
// ending in "_12" with no other underscore gives "12".
bool OwnsCostumeSetOf(int pid) {
    return CostumeData::Instance->HasAllCostumeForSetNum(
        At(Split(Tables::GetAsString("package", pid, "type_1"), '_'), 1));
}

// Once the span is used up there is no time to show, and the text says instead that buying is
// possible after the app is restarted.
std::string UntilReset(TimeSpan span) {
    return span > TimeSpan() ? JServerTime::GetRemainTimeStr(span) : OrvikTrans::Str("앱 재실행 후 구매 가능");
}

} // namespace

// A reply may carry just some of the members, and what it leaves out keeps its value. The daily
// and weekly lists replace the old counts as a whole, "lpced" overwrites only the products it
// names, and the monthly ids are added to those held, where a repeated id does no harm because
// only its presence is tested.
void JPurchase::ApplyData(const Value& data) {
    if (data.IsNull()) return;
    for (const auto& [key, value] : data.Members()) {
        if (key == "lpced") {
            for (const auto& [pid, count] : value.AsMap<int, int>())
                Purchased[pid] = count;
        } else if (key == "hsd")
            PurchasedDaily = Tally(value);
        else if (key == "hsw")
            PurchasedWeekly = Tally(value);
        else if (key == "hsm")
            Append(PurchasedMonthly, value.AsList<int>());
        else if (key == "hsd_updated")
            UpdatePurchasedDaily = value.AsInt() == 1;
        else if (key == "hsw_updated")
            UpdatePurchasedWeekly = value.AsInt() == 1;
        else if (key == "hsm_updated")
            UpdatePurchasedMonthly = value.AsInt() == 1;
        else if (key == "sub_end_at")
            SubscribeEndAt = value.AsInt64();
        else if (key == "sub_end_at_p")
            SubscribePremiumEndAt = value.AsInt64();
        else if (key == "ls")
            LuckyStone = value.AsInt();
    }
    // Done after the loop because the members can come in any order, and the counts and flags of
    // the whole reply have to be in place first.
    if (UpdatePurchasedDaily) ViewDailyPackage(false);
    if (UpdatePurchasedWeekly) ViewWeeklyPackage(false);
    if (UpdatePurchasedMonthly) ViewMonthlyPackage(false);
}

// A welcome package gets the later of the server's end and one week after the account was made.
// For an account made on day 10, an end on day 12 becomes day 17, while an end on day 20 stays.
// JUser must hold CreatedAt by then.
void JPurchase::ApplyPackageLimitTimeData(const Value& data) {
    for (const auto& [pid, value] : data.Members()) {
        const int64_t end = value.AsInt64();
        PackageLimitTime[pid] =
            IsWelcomePackage(pid) ? Max(end, JUser::Instance->CreatedAt + JServerTime::ONE_WEEK) : end;
    }
}

void JPurchase::Init() {
    const int64_t now = JServerTime::Instance->Now();
    // The flags are a snapshot: a subscription that runs out later is noticed when Init runs
    // again. An end equal to the current time already counts as over.
    IsSubscribing = now < SubscribeEndAt;
    IsSubscribingPremium = now < SubscribePremiumEndAt;
}

// Fixes the next resets by the Korean calendar. They do not move on by themselves when a reset
// passes, so this has to be called again for new ones.
void JPurchase::InitPackageEnableAt() {
    DailyPackageEnableAt = JServerTime::Instance->GetNextDayDateTimeKorea();
    WeeklyPackageEnableAt = JServerTime::Instance->GetNextWeekDateTimeKorea();
    MonthlyPackageEnableAt = JServerTime::Instance->GetNextMonthDateTimeKorea();
}

// A limit of 0 or less means unlimited. The counts are those of Purchased, which no period resets.
bool JPurchase::IsLimited(int pid, int limit) const {
    return limit > 0 && HasReached(Purchased, pid, limit);
}

// With a limit of 3, two purchases leave the product on sale and the third sells it out. Any value
// other than Weekly or Daily is taken as monthly, where one purchase is enough and the limit is
// not looked at.
bool JPurchase::IsSoldout(int pid, int weekly, int limit) const {
    if (weekly == Weekly) return HasReached(PurchasedWeekly, pid, limit);
    if (weekly == Daily) return HasReached(PurchasedDaily, pid, limit);
    return Contains(PurchasedMonthly, pid);
}

bool JPurchase::HasLimitPackageTime(const std::string& pid) const {
    return PackageLimitTime.contains(pid);
}

bool JPurchase::IsEnablePackageTime(const std::string& pid) const {
    return HasLimitPackageTime(pid) &&
           JServerTime::IsEnableToDDay(JServerTime::Instance->MilliSecondsToDateTime(PackageLimitTime.at(pid)));
}

// A product without a personal time limit is never closed here, whereas IsEnablePackageTime
// answers false for it. Negating that method alone would therefore close every product that has no
// limit.
bool JPurchase::IsWindowClosed(int pid) const {
    return HasLimitPackageTime(ToText(pid)) && !IsEnablePackageTime(ToText(pid));
}

// The personal time limit decides alone when there is one, so it can keep a product open past the
// end_at of the table or close it earlier.
bool JPurchase::IsBeforeFixedEnd(int pid, const TableRow& product) const {
    if (HasLimitPackageTime(ToText(pid))) return !IsWindowClosed(pid);
    return JServerTime::DateTimeToMilliSeconds(DateTime::Parse(product["end_at"])) > JServerTime::Instance->Now();
}

bool JPurchase::IsBelowLimit(int pid, const TableRow& product) const {
    const std::string& period = product["limit_category"];
    if (period == "none") return !IsLimited(pid, product.Int("limit"));
    if (period == "daily") return !IsSoldout(pid, Daily, product.Int("limit"));
    if (period == "weekly") return !IsSoldout(pid, Weekly, product.Int("limit"));
    // A period other than the four known ones sets no limit. The 1 for monthly only fills the
    // parameter.
    return period != "monthly" || !IsSoldout(pid, Monthly, 1);
}

bool JPurchase::IsEnableDefault(int pid) const {
    const TableRow product = Tables::Get("shop", pid);
    if (!product) return false;
    // An end_at of "x" means no fixed end. With a fixed end, or a personal time limit below, time
    // alone decides and the purchase counts are not consulted.
    if (product["end_at"] != "x") return IsBeforeFixedEnd(pid, product);
    return HasLimitPackageTime(ToText(pid)) ? !IsWindowClosed(pid) : IsBelowLimit(pid, product);
}

bool JPurchase::IsEnablePackage(int pid) const {
    const TableRow product = Tables::Get("package", pid);
    if (!product) return false;
    if (product["end_at"] != "x") return IsBeforeFixedEnd(pid, product);
    // Unlike a shop product, a package must pass both its time limit and its purchase limit. A
    // daily one is exempt from the second and stays enabled after the day's limit is used up.
    return !IsWindowClosed(pid) && (product["limit_category"] == "daily" || IsBelowLimit(pid, product));
}

TableRow JPurchase::FindCategory(const std::string& category) {
    return Tables::Get("shop_category", Tables::FindCidByShopCategory(category));
}

// True as soon as one package of the category can be offered. Packages that are open but complete
// or not enabled are passed to ViewPackage on the way, so the call is more than a query; those
// after the first match are not reached.
bool JPurchase::IsEnablePackageCategory(const std::string& category) {
    const TableRow row = FindCategory(category);
    if (!row || row.Int("is_package") != 1 || !JEventData::Instance->GetCheckQuest("skill_shoppackage_costume")) {
        return false;
    }
    for (int pid : row.Ints("pid_list")) {
        if (IsWindowClosed(pid)) continue;
        // The category is tested first because type_1 is read as a costume set only for costume
        // packages.
        const bool isComplete = category == "package_costume" && OwnsCostumeSetOf(pid);
        if (!isComplete && IsEnablePackage(pid)) return true;
        ViewPackage(pid);
    }
    return false;
}

// Looks only at time limits and ownership. Purchase limits, the table's end_at and the quest check
// of IsEnablePackageCategory play no part, and nothing is passed to ViewPackage.
bool JPurchase::IsEnableCostumePackage(const std::string& category) const {
    const TableRow row = FindCategory(category);
    const auto isOnOffer = [this](int pid) { return !IsWindowClosed(pid) && !OwnsCostumeSetOf(pid); };
    return row && FindIndex(row.Ints("pid_list"), isOnOffer) >= 0;
}

TimeSpan JPurchase::RemainNextDay() const {
    return DailyPackageEnableAt - Clock::Now();
}

// Falls to zero or below once the reset has passed, because the stored moment stays where
// InitPackageEnableAt put it; UntilReset then switches to its other text.
TimeSpan JPurchase::RemainNextWeek() const {
    return WeeklyPackageEnableAt - JServerTime::Instance->GetNowDateTimeForKorea();
}

TimeSpan JPurchase::RemainNextMonth() const {
    return MonthlyPackageEnableAt - JServerTime::Instance->GetNowDateTimeForKorea();
}

std::string JPurchase::StrRemainTimeForNextDay() const {
    return UntilReset(RemainNextDay());
}

std::string JPurchase::StrRemainTimeForNextWeek() const {
    return UntilReset(RemainNextWeek());
}

std::string JPurchase::StrRemainTimeForNextMonth() const {
    return UntilReset(RemainNextMonth());
}

// Without a time limit there is no entry to read, so the lookup is skipped and a zero countdown is
// shown.
std::string JPurchase::GetPackageRemainTimeStr(const std::string& pid) const {
    return HasLimitPackageTime(pid) ? JServerTime::Instance->GetRemainTimeStr(PackageLimitTime.at(pid)) : "00:00:00";
}
