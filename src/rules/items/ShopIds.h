// The shop's products that game and server treat apart from the shop table: the chests and eggs, the wings that are
// free twice a day, and the subscriptions.
#pragma once

namespace ShopIds {

constexpr int NormalChest = 1201, SpecialChest = 1202, SpecialChestEleven = 1203, AccessoryChestEleven = 1901;
constexpr int LuckyChest = 1501;
constexpr int NormalEgg = 1601, SpecialEgg = 1602, SpecialEggEleven = 1603;
constexpr int FreeWings = 1301;

// The monthly gem subscription is no longer sold; the premium one is sold under two ids.
constexpr int GemSubscription = 2101, PremiumSubscription = 2102, PremiumSubscriptionOther = 3102;

// How many days a subscription runs from its purchase, a gift each day.
constexpr int SubscriptionDays = 30;

constexpr bool IsPremiumSubscription(int pid) {
    return pid == PremiumSubscription || pid == PremiumSubscriptionOther;
}

constexpr bool IsSubscription(int pid) {
    return pid == GemSubscription || IsPremiumSubscription(pid);
}

} // namespace ShopIds
