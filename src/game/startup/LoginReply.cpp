/*
 * Spreads the reply of "login" over the game's records, then starts what relies on them.
 * ApplySnapshot takes the key and the clock first, then belongings, profile and world data, and
 * checks the version last. BeginSession reads those records back for analytics, the greeting and
 * the quest counter, so it must come second. Both work on the singletons' shared state and return
 * nothing; a failure leaves as an exception.
 */
#include "game/startup/LoginReply.h"

#include "base/data/Value.h"
#include "base/files/Settings.h"
#include "engine/templates/Templates.h"
#include "game/ads/JAdMob.h"
#include "game/backend/JMaintenanceData.h"
#include "game/chat/JChat.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JSecurity.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_RootFront.h"
#include "services/AnalyticsService.h"
#include "services/Services.h"

namespace LoginReply {
namespace {

// The local files can be read only with the server's pass phrase.
void UnlockLocalFiles(const Value& reply) {
    // The key has to be in place before the two loads below, which read local files.
    Common::JSecurity::Instance->Key = reply["key"].AsText();
    JEquipmentData::Instance->LoadNewEquipmentState();
    JEquipmentData::Instance->LoadLockEquipmentState();
}

void SetClock(const Value& reply) {
    // A reply without "tomorrow" or "now" gives 0 for that time instead of failing.
    JServerTime::Instance->DayChangedAt = reply["tomorrow"].Or(0).AsInt64();
    JServerTime::Instance->Init(reply["now"].Or(0).AsInt64());
}

void ApplyBelongings(const Value& reply) {
    JEquipmentData::Instance->ApplyData(reply["equipments"], false);
    PetData::Instance->ApplyData(reply["pets"]);
    CostumeData::Instance->ApplyData(reply["costumes"], false);

    // The store's two Init calls come after its purchases and package times are applied, so that
    // they work on this login's data and not on what was there before.
    JPurchase& purchases = *JPurchase::Instance;
    purchases.ApplyData(reply["purchase"]);
    purchases.ApplyPackageLimitTimeData(reply["package_time"]);
    purchases.Init();
    purchases.InitPackageEnableAt();
}

void ApplyProfile(const Value& reply) {
    // Runs ahead of ApplyData, so that resetting temporary values cannot undo what the reply fills
    // in.
    JUser::Instance->InitTempData();
    JUser::Instance->ApplyData(reply["user"]);
    JDungeonData::Instance->ApplyData(reply["dungeon"]);
    JSkillData::Instance->ApplyData(reply["skills"]);
    // Both mail lists go into the same record; the flag tells "tmails" from "mails".
    JMailData::Instance->ApplyData(reply["mails"], false);
    JMailData::Instance->ApplyData(reply["tmails"], true);
}

void ApplyWorld(const Value& reply) {
    JMaintenanceData::Instance->ApplyNoticeData(reply["notice"]);
    JMaintenanceData::Instance->ApplyVerData(reply["ver"]);
    JEventData::Instance->ApplyData(reply["events"]);
    JEventData::Instance->ApplyAlramsData(reply["alrams"]);
    InfiniteData::Instance->ApplyData(reply["infinite"]);
    DodgeData::Instance->ApplyData(reply["dimension"]);
    LimitedEventData::Instance->ApplyData(reply["limited_event_data"], true);
    LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    JChat::Instance->ApplyData(reply["chats"]);
    JChat::Instance->ApplyBadwords(reply["BadWords"]);
    BossBattleData::Instance->ApplyData(reply["bosses"]);
    // A reply without "trans" leaves the present texts untouched.
    if (!reply["trans"].IsNull()) OrvikTrans::ApplyData(reply["trans"]);
}

void DescribePlayerToAnalytics() {
    // Needs the clock and the user's record from ApplySnapshot. The date is sent as year and month
    // in one number: an account made in March 2025 gives 2025 * 100 + 3 = 202503.
    const DateTime created = JServerTime::Instance->MilliSecondsToDateTime(JUser::Instance->CreatedAt);
    AnalyticsService& analytics = Services::Analytics();
    analytics.SetUserProperty("language", OrvikTrans::Language);
    analytics.SetUserProperty("subscription", JPurchase::Instance->IsSubscribing ? "yes" : "no");
    analytics.SetUserProperty("creation_date", ToText(created.Year() * 100 + created.Month()));
}

void GreetNewPlayer() {
    Common::OrvikLogger::Event(Settings::Text("title.new_user_event_key"), "EventLogin");
    // The terms popup is shown to new players only when the game's language is Korean.
    if (OrvikTrans::Language == "ko") Instantiate(Templates::Load("UI/Popup/popup_terms"), UI_RootFront::Root);
}

// The server hears of what the hero has put on only with the next battle, so this device counts it meanwhile.
void CountUnreportedEquipping() {
    constexpr const char* Counter = "pge";
    // The counter is raised to 1 at most: with 0 on it and two changed pieces it becomes 1, and a
    // further call stops here. It reads the quest values and the equipment, so both must have been
    // applied.
    if (JEventData::Instance->GetQuestValue(Counter) >= 1) return;
    const auto worn = JEquipmentData::Instance->GetChangedEquippedList(JUser::MainHeroId, false);
    if (worn && !worn->empty()) JEventData::Instance->AddQuestValueForced(Counter, 1);
}

} // namespace

// Nothing is rolled back when a step throws: the records filled before it keep their new values.
// The caller must therefore not carry on as if the old state still held.
void ApplySnapshot(const Value& reply) {
    UnlockLocalFiles(reply);
    SetClock(reply);
    ApplyBelongings(reply);
    ApplyProfile(reply);
    ApplyWorld(reply);
    // Compares versions only after ApplyWorld has stored the reply's "ver".
    JMaintenanceData::Instance->CheckVer();
}

void BeginSession(const Value& reply) {
    DescribePlayerToAnalytics();
    // A missing flag counts as 0. The two flags are tested apart, so one login can report both the
    // new player and the day's first login.
    if (reply["is_new_user"].Or(0).AsInt() == 1) GreetNewPlayer();
    if (reply["first_login"].Or(0).AsInt() == 1) {
        JUser::Instance->IsFirstLoginToday = true;
        Common::OrvikLogger::Event(Settings::Text("title.login_event_key"), "login");
    }
    CountUnreportedEquipping();
    JAdMob::Instance->LoadAds();
    JChat::Instance->Init();
}

} // namespace LoginReply
