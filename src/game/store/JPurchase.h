#pragma once

#include "base/data/OrderedMap.h"
#include "base/time/DateTime.h"
#include "game/framework/Singleton.h"

class TableRow;
class Value;

// Which products still carry their "new" mark.
struct PurchasedCache {
    bool weekly_equip = false, weekly_gold1 = false, weekly_gold2 = false;
    bool monthly_crystal1 = false, monthly_crystal2 = false, monthly_crystal3 = false;
    bool new_costume11 = true, new_costume12 = true, new_costume13 = true;
    bool new_package11 = true;
};

// What the player has bought, and the rules for what may be bought now. Replies fill it; it sends nothing and resets no
// count by itself.
class JPurchase : public SingletonAllTime<JPurchase> {
public:
    int LuckyStone = 0;
    int64_t SubscribeEndAt = 0, SubscribePremiumEndAt = 0;
    // As of the last Init().
    bool IsSubscribing = false, IsSubscribingPremium = false;

    // Purchases by product id: ever, today and this week; and the products bought this month.
    OrderedMap<int, int> Purchased, PurchasedDaily, PurchasedWeekly;
    std::vector<int> PurchasedMonthly;
    // The daily reset is on the device's wall clock, the other two on Korea's.
    DateTime DailyPackageEnableAt, WeeklyPackageEnableAt, MonthlyPackageEnableAt;
    bool UpdatePurchasedDaily = false, UpdatePurchasedWeekly = false, UpdatePurchasedMonthly = false;
    // The ends of the sale windows.
    OrderedMap<std::string, int64_t> PackageLimitTime;

    // The player before a reward, from which its popup tells whether a level-up follows.
    int OldUserLv = 0, OldUserStamina = 0;

    void ApplyData(const Value& data);
    void ApplyPackageLimitTimeData(const Value& data);
    void Init();
    void InitPackageEnableAt();

    bool IsLimited(int pid, int limit) const;
    // The period is 1 for the week, 2 for the day, and anything else for the month, which allows one purchase.
    bool IsSoldout(int pid, int weekly, int limit) const;
    bool HasLimitPackageTime(const std::string& pid) const;
    bool IsEnablePackageTime(const std::string& pid) const;
    // Whether a "shop" product, or a "package" product, may be bought now.
    bool IsEnableDefault(int pid) const;
    bool IsEnablePackage(int pid) const;
    // Also clears the marks of the products that it finds sold out.
    bool IsEnablePackageCategory(const std::string& category);
    bool IsEnableCostumePackage(const std::string& category) const;

    TimeSpan RemainNextDay() const;
    TimeSpan RemainNextWeek() const;
    TimeSpan RemainNextMonth() const;
    std::string StrRemainTimeForNextDay() const;
    std::string StrRemainTimeForNextWeek() const;
    std::string StrRemainTimeForNextMonth() const;
    std::string GetPackageRemainTimeStr(const std::string& pid) const;

    // "Check" reads a mark and "View" clears it. Every change is saved at once.
    bool CheckEmphasisPackage(int pid);
    bool CheckEmphasisSpecialPackage(int pid);
    bool CheckEmphasisCategory(const std::string& category);
    bool CheckEmphasisCategorySP(const std::string& category);
    void ViewPackage(int pid);
    void ViewSpecialPackage(int pid);
    // With `done` false the period's marks come back.
    void ViewDailyPackage(bool done);
    void ViewWeeklyPackage(bool done);
    void ViewMonthlyPackage(bool done);
    bool IsUpdateDailyPackage(bool isAll, int pid) const { return false; }

    static std::string GetSaveFilePath();
    PurchasedCache& LoadSaveFile();
    void SaveFile();

private:
    static TableRow FindCategory(const std::string& category);
    bool IsWindowClosed(int pid) const;
    bool IsBeforeFixedEnd(int pid, const TableRow& product) const;
    bool IsBelowLimit(int pid, const TableRow& product) const;

    std::optional<PurchasedCache> cache;
};
