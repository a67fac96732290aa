/*
 * Answers questions about the account from the fields that replies fill: whether it can pay, how
 * far it has come, and which modes are open. It also keeps the list of menus already seen, which
 * is read from the device once by InitTempData, checked in memory and written back whole when a
 * menu is added.
 */
#include "game/player/profile/JUser.h"

#include "base/Log.h"
#include "base/StaticReset.h"
#include "base/data/Bounds.h"
#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "rules/items/CurrencyKeys.h"

#include <algorithm>

RECORD(LocalUserData, NewMenuNotifications)
COMPONENT(JUser, Component)

Event<> JUser::DataApplied;
STATIC_RESET(JUser::DataApplied.RemoveAll())

using Common::JData;

namespace {

using namespace CurrencyKeys;

// What IsEnoughCurrency counts, under the keys of the server's user record.
bool IsCurrency(std::string_view key) {
    constexpr const char* Others[] = {"gold", "ss", "mps", "mts"};
    const auto names = [key](const auto& keys) { return std::ranges::find(keys, key) != std::end(keys); };
    return names(Others) || names(MagicStones) || names(Essences);
}

// What the menus write as they open: each a menu of the game, once. Another entry costs only itself.
bool IsMenu(int type) {
    return IsWithin(type, 0, static_cast<int>(MenuNotificationType::NONE));
}

} // namespace

void JUser::InitTempData() {
    // Left at 0, the instant would mean 1970, and the research income would seem untaken since
    // then.
    AutoRewardedAt = JServerTime::Instance->Now();
    LoadLockEquipmentState();
}

void JUser::FailSync() const {
    Log::Info("[JUser] sync fail!!");
}

bool JUser::IsEnoughCurrency(std::string_view currencyType, int currencyValue) const {
    if (currencyType == "dia") return Cash() >= currencyValue;
    // IntField also knows counters that are not currencies, so the key is tested first. An unknown
    // key counts as 0 held, which covers only a price of 0 or less.
    const auto held = IsCurrency(currencyType) ? IntField(currencyType) : nullptr;
    return (held ? this->*held : 0) >= currencyValue;
}

// Goes negative once the hot time is over.
int64_t JUser::GetRemainGoldHotTime() const {
    return GoldHotTime - JServerTime::Instance->Now();
}

int JUser::MaxStage() const {
    return GetMaxClearedChapterByDiff(JDungeonData::Instance->CurDiff);
}

// Any difficulty other than 2 or 3 reads the normal progress.
int JUser::GetMaxClearedChapterByDiff(int diff) const {
    return diff == 3 ? MaxStage_Inferno : diff == 2 ? MaxStage_Hard : MaxStage_Normal;
}

// The hardest difficulty with at least one cleared chapter, or 1 when nothing has been cleared
// yet.
int JUser::LastCleardDiff() const {
    return MaxStage_Inferno >= 1 ? 3 : MaxStage_Hard >= 1 ? 2 : 1;
}

bool JUser::IsHardModeOpen() const {
    return MaxStage_Normal >= JDungeonData::UNLOCK_DIFF_STAGE;
}

bool JUser::IsInfernoModeOpen() const {
    return MaxStage_Hard >= JDungeonData::UNLOCK_INFERNO_STAGE;
}

bool JUser::IsCostumeOpen() const {
    return JEventData::Instance->GetCheckQuest("skill_shoppackage_costume") || LumenPassData::Instance->IsPremium;
}

std::vector<std::string> JUser::GetPotentialSkillIds() const {
    std::vector<std::string> ids;
    for (const std::string& id : PotentialSkills)
        ids.push_back(ToText(ParseInt(id)));
    return ids;
}

int JUser::SeedOrDefault(int seed) const {
    // 0 means that no seed was given. Dividing by 100,000 brings the milliseconds into the range
    // of an int: 1,700,000,000,000 becomes 17,000,000. The result is the same at each call, so
    // draws from it can be repeated.
    return seed != 0 ? seed : static_cast<int>(CreatedAt / 100'000);
}

void JUser::SetMenuNotification(MenuNotificationType type) {
    // A menu already in the list causes no file write when it opens again.
    if (!CheckMenuNotification(type)) SaveLockEquipmentState(type);
}

bool JUser::CheckMenuNotification(MenuNotificationType type) const {
    return Contains(LocalUserData.NewMenuNotifications, static_cast<int>(type));
}

void JUser::LoadLockEquipmentState() {
    // The member hides the type of the same name, hence the leading "::". Without a readable file
    // the list starts empty, and every menu counts as unseen.
    LocalUserData = JData::TryLoadJsonFile<::LocalUserData>(GetMenuNotificationSaveFilePath(), true, false)
                        .value_or(::LocalUserData());
    LocalUserData.NewMenuNotifications = SoundEntries(LocalUserData.NewMenuNotifications, IsMenu);
}

void JUser::SaveLockEquipmentState(MenuNotificationType type) {
    // The check keeps the list free of repeats for direct callers too; the file is written either
    // way.
    if (!CheckMenuNotification(type)) LocalUserData.NewMenuNotifications.push_back(static_cast<int>(type));
    JData::_SaveJsonFile(GetMenuNotificationSaveFilePath(), LocalUserData, true, false, false);
}

std::string JUser::GetMenuNotificationSaveFilePath() {
    return JData::PathOf("/mnn");
}
