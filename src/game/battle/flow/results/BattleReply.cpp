/*
 * Hands each part of one server reply to the player data that owns it, and reports the gear and
 * pets in it to the analytics and the chat. The stored reply is only read, so one object can serve
 * several calls, and callers choose the order. Only the variant that takes a record depends on
 * timing, as it must read the account before the reply changes it. Announce and Track serve the
 * other result code too.
 */
#include "game/battle/flow/results/BattleReply.h"

#include "base/text/Format.h"
#include "game/chat/JChat.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/util/OrvikConverter.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/modes/BattleData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "rules/items/PetRules.h"

void BattleReply::ApplyToAccount() const {
    JUser::Instance->ApplyData(reply["user"]);
    JEventData::Instance->ApplyData(reply["events"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"]);
    PetData::Instance->ApplyData(reply["pets"]);
    LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
}

void BattleReply::ApplyStartToAccount() const {
    JUser::Instance->ApplyData(reply["user"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    JEventData::Instance->ApplyData(reply["events"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
}

void BattleReply::ApplyToAccount(BattleData& record) const {
    const JUser& user = *JUser::Instance;
    // The user is a reference to the live profile, so these four copies must come before
    // ApplyToAccount() below. Taken after it, they would equal the new values, and a level-up or
    // gained experience worked out from them would vanish.
    record.OldUserLv = user.Level;
    record.OldUserExp = user.Exp;
    record.OldUserStamina = user.Stamina;
    record.OldBossPoint = user.BossPoint;
    ApplyToAccount();
}

void BattleReply::TrackDroppedGear() const {
    // One event for the whole reply, however many pieces it holds.
    if (!reply["equipments"].IsEmpty()) Track("EventDropGear");
}

void BattleReply::AnnounceRarePets(std::string_view place) const {
    for (const std::string& pet : reply["pets"].Keys())
        if (Tables::GetAsInt("pet", pet, "rare") == PetRules::HighestRarity)
            Announce(SystemChatCode::get_pet, Format("/{0}/{1}/{2}", place, pet, PetRules::HighestRarity));
}

OrderedMap<int, int> BattleReply::DroppedPets() const {
    return OrvikUtils::OrvikConverter::IListToDictionary(reply["dropped_pets"]);
}

void Announce(SystemChatCode code, const std::string& details) {
    // Without a chat instance the message is dropped quietly, so callers need no check of their
    // own.
    if (JChat::Instance) JChat::Instance->SendSystemMessaging(code, details);
}

void Track(const std::string& eventName) {
    Common::OrvikLogger::Event({}, eventName);
}
