#pragma once

#include "server/player/Profile.h"

#include <functional>

namespace Server {

// One season of one leaderboard, as one player sees it. Higher scores come first, and of equal ones the earlier entry.
// A board gets its computer-made rivals when it is first looked at.
class Board {
public:
    // The score of a rival whose strength lies between 0 and 1. `luck`, in the same range, is for the details.
    using RivalScore = int64_t (*)(double strength, double luck);
    // The same with the boss level that the rival shows, which otherwise follows its strength.
    struct RivalResult {
        int64_t Score;
        int BossLevel;
    };
    using RivalResults = std::function<RivalResult(double strength, double luck)>;

    struct Entry {
        std::string Account; // empty for a rival
        int Rival = 0;
        int64_t Score = 0;
        std::string Gear; // item and costume codes, each after a "|"
        int BossLevel = 0;
    };

    static constexpr int RivalCount = 150;

    Board(const Profile& player, std::string name, int season, RivalScore rivalScore);
    Board(const Profile& player, std::string name, int season, const RivalResults& rivalResults);

    static Board Infinite(const Profile& player, bool isArcade, int seasonsAgo = 0);
    static Board Dimension(const Profile& player, int seasonsAgo = 0);
    static Board WorldBoss(const Profile& player, int seasonsAgo = 0);

    int Total() const;
    // Both are 0 for a player who is not on the board.
    int64_t Score() const;
    int Rank() const { return RankOfAccount(player.Owner.Id); }
    int RankOfAccount(const std::string& account) const;
    // The rank that a result would have among the others.
    int RankOf(int64_t score) const;
    // From the position `first`, counted from 0.
    std::vector<Entry> Slice(int first, int count) const;

    // The entry of an account, or none.
    std::optional<Entry> EntryOf(const std::string& account) const;
    // Takes the entry of an account, or of a rival by its uid "rival-N", off the board. Returns whether there was one.
    bool Remove(const std::string& uid);

    // Keeps the score if it is the player's best, with the gear of the request. Returns whether it was.
    bool Submit(int64_t score, int bossLevel = 0);

    // The player's rank until its reward is claimed, and 0 afterwards.
    int UnclaimedRank() const;
    void MarkClaimed();

private:
    void AddRivals(const RivalResults& rivalResults);

    const Profile& player;
    Database& database;
    std::string name;
    int season;
};

} // namespace Server
