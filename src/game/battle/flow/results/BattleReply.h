// The server's answer to the start or the end of a battle. Any of its parts may be absent, and is then passed over.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Value.h"

class BattleData;
enum class SystemChatCode : int;

class BattleReply {
public:
    explicit BattleReply(Value reply) : reply(std::move(reply)) {}

    // The profile, the quests, the season pass, the equipment, the pets and the events' counters.
    void ApplyToAccount() const;
    // A battle's start: the profile, the equipment, the quests, the season pass and the events' counters, in this
    // order, and no pets.
    void ApplyStartToAccount() const;
    // The same, after the record has noted the account as it was, for its result screen.
    void ApplyToAccount(BattleData& record) const;

    void TrackDroppedGear() const;
    // Tells the chat of each pet of the highest rarity. The place is a text key.
    void AnnounceRarePets(std::string_view place) const;
    // Pieces by pet.
    OrderedMap<int, int> DroppedPets() const;

private:
    Value reply;
};

// A place among the first ten is announced in the chat.
constexpr bool IsAnnouncedRank(int rank) {
    return rank >= 1 && rank <= 10;
}
void Announce(SystemChatCode code, const std::string& details);
// Reports an event to the analytics.
void Track(const std::string& eventName);
