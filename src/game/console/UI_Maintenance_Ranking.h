// The console's ranking tab: twenty places of the infinite, dimension or world-boss board of this season or the last,
// a ranked player's level, nickname and gear, and the removal of a player's entry. Beside it, a one-button panel that
// asks the ranking store whether it answers.
#pragma once

#include "engine/scene/Component.h"

class Button;
class InputField;
class Text;
class Toggle;
class Value;

class UI_Maintenance_Ranking : public Component {
public:
    static constexpr int RowCount = 20;
    static constexpr const char* DevelopmentPrefix = "zdev_";
    // What a ranked player without a record of his own shows.
    static constexpr const char* UnknownRow = "?|??|0|0|0|0";
    static constexpr const char* UnknownUser = "?|???|0|0|0|0";

    std::vector<Ref<Text>> TextRank;
    std::vector<Ref<InputField>> InputRankUids;
    std::vector<Ref<Button>> ButtonsRankRemove, ButtonsRankDetail;
    Ref<Toggle> ToggleInfinite, ToggleWorldBoss, ToggleDimension, ToggleLastSeason;
    Ref<InputField> InputRankMin, InputRankMax;
    Ref<Button> ButtonFindRank;
    Ref<InputField> InputUserUid;
    Ref<Button> ButtonUserFind;
    Ref<Text> TextUserLevel, TextUserNickname;
    Ref<InputField> InputUserNickname;
    std::vector<Ref<InputField>> InputUserItem;
    std::vector<Ref<Text>> TextUserItem;

    void ClearRankText();
    void RequestRanking();
    void RequestUserInfo(std::string uid);
    // Items start at field 3 with `isWorldBoss`, else at field 2.
    void SetUserInfo(const std::string& info, bool isWorldBoss);
    static int GetLvFromUserInfo(const std::string& info);
    void RequestRemoveUser(std::string uid);

    // The line of one listed place on each board.
    static std::string InfiniteRow(int rank, int64_t score, int level);
    static std::string DimensionRow(int rank, int64_t score, int level);
    static std::string WorldBossRow(int rank, int64_t score, int level);
    static std::string WithoutDevelopmentPrefix(std::string uid);

private:
    enum class Board { Infinite, Dimension, WorldBoss };

    void OnStart() override;

    Board Chosen() const;
    int LastSeason() const;
    void ShowRows(const Value& reply, Board board, int first);
};

class UI_RedisTest : public Component {
public:
    Ref<Button> ButtonRequest;

private:
    void OnStart() override;
};
