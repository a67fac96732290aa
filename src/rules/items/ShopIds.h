// The shop's products that game and server treat apart from the shop table: the chests and eggs, the wings that are
// free twice a day, the packages of fixed equipment, the subscriptions, the season pass and the chapter packages.
#pragma once

#include <string_view>

namespace ShopIds {

// Product ids from here on are rows of the table "package", lower ones of "shop".
constexpr int FirstPackage = 2000;

constexpr bool IsPackage(int pid) {
    return pid >= FirstPackage;
}

// The table whose row the product is.
constexpr const char* TableOf(int pid) {
    return IsPackage(pid) ? "package" : "shop";
}

constexpr int NormalChest = 1201, SpecialChest = 1202, SpecialChestEleven = 1203, AccessoryChestEleven = 1901;
constexpr int LuckyChest = 1501;
constexpr int NormalEgg = 1601, SpecialEgg = 1602, SpecialEggEleven = 1603;
constexpr int FreeWings = 1301;

// The packages whose four pieces of equipment are fixed: the two welcome packages, which stay on sale for at least an
// account's first week, and the ring and necklace packages. Each is sold under a second id too.
constexpr int StarterPackage = 2001, AdvancedPackage = 2002, StarterPackageOther = 3001, AdvancedPackageOther = 3002;
constexpr int RingPackage = 2201, NecklacePackage = 2202, RingPackageOther = 3201, NecklacePackageOther = 3202;

constexpr bool IsWelcomePackage(int pid) {
    return pid == StarterPackage || pid == AdvancedPackage || pid == StarterPackageOther || pid == AdvancedPackageOther;
}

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

// The season pass, sold under two ids; the server has a function of its own for it.
constexpr int LumenPass = 2999, LumenPassOther = 3999;

constexpr bool IsLumenPass(int pid) {
    return pid == LumenPass || pid == LumenPassOther;
}

// A chapter's package, of the shop's category "package_chapter", waits until that chapter is cleared on the normal
// difficulty; the last two digits of its id name the chapter. The shop, its tiles and the server know one by its
// category alone: the ids of the chapter packages' range also hold the season pass (2999).
constexpr std::string_view ChapterPackageCategory = "package_chapter";

constexpr bool IsChapterPackage(std::string_view category) {
    return category == ChapterPackageCategory;
}

constexpr int ChapterOfPackage(int pid) {
    return pid % 100;
}

// A tile shows that its product is sold out, and until when, only for the ids up to this one: the chests, eggs, wings
// and welcome packages. The subscriptions and the later packages keep their tiles as they are.
constexpr int LastShowingSoldOut = 2100;

constexpr bool ShowsSoldOut(int pid) {
    return pid <= LastShowingSoldOut;
}

} // namespace ShopIds
