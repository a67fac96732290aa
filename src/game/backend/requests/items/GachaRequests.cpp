/*
 * Sends the requests for chests, pet draws and presents. Equipment is drawn on the client through
 * Gacha and sent as item parameters, while the lucky box and the pet draws send only a count and
 * flags. Where a present includes equipment, the item is drawn here too, by day or reward type.
 * Each call draws anew, so calling one of these again sends different loot.
 */
#include "game/backend/requests/items/GachaRequests.h"

#include "game/backend/requests/items/ItemParams.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipType.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/events/Quests.h"
#include "game/player/profile/JUser.h"
#include "rules/events/BeginnerQuests.h"

namespace Common::JNet {
namespace {

// The beginner quest that teaches the chest always finds the same item in it.
constexpr int LastBeginnerDay = 7;

} // namespace

void GachaNormal(int isFree, int passAd, int count, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value items = Value::Array();
    // While this quest is current, `count` is ignored and nothing is random: a call for 10 still
    // sends the one fixed item. Otherwise `count` items are drawn, and 0 gives an empty list.
    if (Quests::GetCurrentNewbieQid(false) == BeginnerQuests::OpenChest) {
        items.Push(ItemToParam(*EquipData::Create(BeginnerQuests::FirstChestItem, 1)));
    } else {
        for (int i = 0; i < count; ++i)
            items.Push(ItemToParam(*Gacha::GachaNormal()));
    }
    const Value request = Value::Object({{"equipments", items}, {"is_free", isFree}, {"pass_ad", passAd}});
    Send("gacha_normal_new", request, callback, errorCallback);
}

void GachaSpecial(int isFree, int passAd, int again, const ReplyCallback& callback,
                  const ErrorCallback& errorCallback) {
    const Shared<EquipData> item = Gacha::GachaSpecial_Lucky(true);
    const Value request =
        Value::Object({{"equipments", Value::Array({ItemToParam(*item)})}, {"is_free", isFree}, {"pass_ad", passAd}});
    // Tested against the grade the item already has, since a drawn item is not promoted as in
    // ItemUpgrade. The key is present only for a legendary weapon.
    if (IsLegendlyWeapon(*item, LegendaryGrade)) request.Add("is_legendly_weapon", 1);
    request.Add("again", again);
    Send("gacha_special", request, callback, errorCallback);
}

// Shares the command "gacha_special" with the single draw, but sends "my_smgc" and no "again",
// "is_free" or "pass_ad".
void GachaSpecial11(bool isLimitAcc, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value items = Value::Array();
    int legendaryWeapons = 0;
    for (const Shared<EquipData>& item : Gacha::GachaSpecial11(isLimitAcc)) {
        items.Push(ItemToParam(*item));
        // In a multiple draw the key carries a number rather than a flag: two legendary weapons
        // give 2, and none gives 0 instead of leaving the key out.
        if (IsLegendlyWeapon(*item, LegendaryGrade)) ++legendaryWeapons;
    }
    const Value request = Value::Object({{"equipments", items},
                                         {"is_legendly_weapon", legendaryWeapons},
                                         {"my_smgc", JUser::Instance->MultiSpecialGachaCount}});
    Send("gacha_special", request, callback, errorCallback);
}

// No item is drawn here, so what the boxes contain must come with the reply.
void GachaLuckyBox(int count, int isFree, int passAd, const ReplyCallback& callback,
                   const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"count", count}, {"is_free", isFree}, {"pass_ad", passAd}});
    Send("gacha_luckybox", request, callback, errorCallback);
}

// The number of draws goes under "cnt" here, not "count" as for the lucky box.
void PetGachaNoraml(int count, int isFree, int passAd, const ReplyCallback& callback,
                    const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"cnt", count}, {"is_free", isFree}, {"pass_ad", passAd}});
    Send("pet_gacha_normal", request, callback, errorCallback);
}

// Adds "again" to what the normal pet draw sends.
void PetGachaSpecial(int count, int isFree, int passAd, int again, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"cnt", count}, {"is_free", isFree}, {"pass_ad", passAd}, {"again", again}});
    Send("pet_gacha_special", request, callback, errorCallback);
}

void WelcomeGacha(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("welcome_gacha", Value::Object(), callback, errorCallback);
}

void NewUserEventPresent(int idx, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"idx", idx}});
    // Days 2 and 4 bring an item of GachaSpecial's default grade, and day 7 one drawn with
    // LegendaryGrade. On other days only the index is sent.
    if (idx == 2 || idx == 4) AddDrawnItem(request, *Gacha::GachaSpecial(false));
    if (idx == LastBeginnerDay) AddDrawnItem(request, *Gacha::GachaSpecial(false, LegendaryGrade));
    Send("new_user_event_present", request, callback, errorCallback);
}

void DailyPresent(int idx, const std::string& rtype, const ReplyCallback& callback,
                  const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"idx", idx}});
    // "sbox" draws with the default grade, "swbox" with LegendaryGrade and limited to weapons. Any
    // other type draws nothing, and since `rtype` itself is not sent, the server sees just the
    // index.
    if (rtype == "sbox") AddDrawnItem(request, *Gacha::GachaSpecial(false));
    if (rtype == "swbox") AddDrawnItem(request, *Gacha::GachaSpecial(false, LegendaryGrade, int(EquipType::weapon)));
    Send("daily_present", request, callback, errorCallback);
}

} // namespace Common::JNet
