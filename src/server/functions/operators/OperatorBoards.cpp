// What the operator console reads and removes on the seasonal boards: one player's record as the ranking replies
// write it, and a player's entry.
#include "base/text/Format.h"
#include "server/storage/Database.h"
#include "server/world/Board.h"
#include "server/world/Standings.h"

namespace Server {
namespace {

enum class Kind { Infinite, Dimension, WorldBoss };

Board BoardOf(const Profile& viewer, Kind kind, int seasonsAgo) {
    switch (kind) {
    case Kind::Infinite: return Board::Infinite(viewer, viewer.Call.Flag("is_arcade"), seasonsAgo);
    case Kind::Dimension: return Board::Dimension(viewer, seasonsAgo);
    case Kind::WorldBoss: return Board::WorldBoss(viewer, seasonsAgo);
    }
    throw std::logic_error("no such board");
}

Account Named(const Call& call) {
    const std::optional<Account> account = call.FindPlayer(call.Request.At("uid").AsText());
    Require(account.has_value(), JNetResult::NoUser);
    return *account;
}

// "level|nickname", the boss level on the boards that keep one, then the gear of the player's entry.
void ReplyWithInfo(Call& call, Kind kind) {
    const Account account = Named(call);
    const Profile viewer(call, call.Caller);
    const Profile player(call, account);
    const std::optional<Board::Entry> entry = BoardOf(viewer, kind, 0).EntryOf(account.Id);
    std::string info = Format("{0}|{1}", player.User["ulv"].Or(1).AsInt(), ToText(player.User["nick"]));
    if (kind != Kind::Infinite) info += Format("|{0}", entry ? entry->BossLevel : 0);
    if (entry) info += entry->Gear;
    call.Reply.Set("info", info);
}

// A player named by id or e-mail, or a rival by its uid. Refuses one who has no entry there, so that the operator hears
// of a slip.
void Remove(Call& call, Kind kind) {
    const std::string named = call.Request.At("uid").AsText();
    const std::optional<Account> account = call.FindPlayer(named);
    const Profile viewer(call, call.Caller);
    Require(BoardOf(viewer, kind, call.Flag("last_season") ? 1 : 0).Remove(account ? account->Id : named),
            JNetResult::NoUser, "not on that board");
}

} // namespace

SERVER_FUNCTION(redis_get_user_info, Operator) {
    ReplyWithInfo(call, Kind::Infinite);
}

SERVER_FUNCTION(redis_get_user_dimension_info, Operator) {
    ReplyWithInfo(call, Kind::Dimension);
}

SERVER_FUNCTION(redis_get_user_world_boss_info, Operator) {
    ReplyWithInfo(call, Kind::WorldBoss);
}

SERVER_FUNCTION(redis_del_infinite_rank, Operator) {
    Remove(call, Kind::Infinite);
}

SERVER_FUNCTION(redis_del_dimension_rank, Operator) {
    Remove(call, Kind::Dimension);
}

SERVER_FUNCTION(redis_del_world_boss_rank, Operator) {
    Remove(call, Kind::WorldBoss);
}

// Whether the boards answer: the number of entries of each this season.
SERVER_FUNCTION(redis_test, Operator) {
    const Profile viewer(call, call.Caller);
    call.Reply.Set("hardcore", Board::Infinite(viewer, false).Total())
        .Set("arcade", Board::Infinite(viewer, true).Total())
        .Set("dimension", Board::Dimension(viewer).Total())
        .Set("world_boss", Board::WorldBoss(viewer).Total());
}

} // namespace Server
