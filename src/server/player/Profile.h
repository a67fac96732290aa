#pragma once

#include "server/core/Call.h"

namespace Server {

// One player's progress for the length of a call. It is a JSON document whose sections mostly have the form in which
// the game reads them; docs/server.md lists them. Loading brings it up to date: a first call makes it, and pools,
// days and seasons move on by the time that has passed.
class Profile {
public:
    static constexpr int HeroId = 1001;

    Profile(Server::Call& call, Account owner);
    Profile(const Profile&) = delete;

    // A section of the document, which is made empty when it is not there yet.
    Value Section(std::string_view name) const;
    int Get(std::string_view userKey) const { return User[userKey].Or(0).AsInt(); }
    int64_t Get64(std::string_view userKey) const { return User[userKey].Or(0).AsInt64(); }
    int NewSeed() const;

    // Stores the document and adds to the reply what every screen applies: the user, the quest counters, the pass,
    // the event values, and the items, pets and costumes that changed. What the function has set there stays.
    void SaveAndReply();

    Server::Call& Call;
    const Account Owner;
    Value State;
    Value User;

    Value ChangedItems = Value::Object(), ChangedPets = Value::Object(), ChangedCostumes = Value::Object();
    // A few replies carry the quest counters under "event".
    std::string_view QuestsKey = "events";
    // The reply to the previous call if that ended a run. It is not stored again unless it is put back.
    Value Receipt;

private:
    void Create();
    void StartDay(int64_t day);
};

// A nickname's length in UTF-16 units, as the game counts it, and its letters: Latin letters, digits, Hangul,
// ideographs and kana. A new account's "Hero" and five digits has that shape too.
constexpr int ShortestNickname = 2, LongestNickname = 12;
bool HasNicknameShape(std::string_view nickname);

// Small edits of a JSON object. A missing member counts as 0 or as empty.
Value ChildObject(const Value& object, std::string_view key);
Value ChildList(const Value& object, std::string_view key);
int64_t AddTo(const Value& object, std::string_view key, int64_t amount, int64_t limit = INT32_MAX);
void RaiseTo(const Value& object, std::string_view key, int64_t number);
void Merge(const Value& object, const Value& members);
bool Holds(const Value& list, const Value& item);
void AddOnce(const Value& list, const Value& item);

} // namespace Server

// Defines a function on the caller's profile. Its body sees `call` and `player`, which is saved afterwards.
#define PLAYER_FUNCTION(name) PROFILE_FUNCTION(name, Player, call.Caller)

#define PROFILE_FUNCTION(name, access, owner)                                                                          \
    static void Play_##name(::Server::Call& call, ::Server::Profile& player);                                          \
    SERVER_FUNCTION(name, access) {                                                                                    \
        ::Server::Profile player(call, owner);                                                                         \
        Play_##name(call, player);                                                                                     \
        player.SaveAndReply();                                                                                         \
    }                                                                                                                  \
    static void Play_##name([[maybe_unused]] ::Server::Call& call, [[maybe_unused]] ::Server::Profile& player)
