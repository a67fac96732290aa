/*
 * Lists a window of twenty places from one of three ranking boards and lets an operator inspect or
 * remove the players on it. RequestRanking sends the window to the backend, and ShowRows fills one
 * row per place and binds that row's two buttons to its player. The detail button shows the record
 * that came with the list, while a search by uid fetches one with a new request. The board and
 * season toggles are shared state: listing, search and removal each read them at their own moment.
 * The second component just sends a test request and logs the reply.
 */
#include "game/console/UI_Maintenance_Ranking.h"

#include "base/Log.h"
#include "base/data/Value.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/JAuth.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/requests/OperatorRequests.h"
#include "game/backend/requests/battle/BossRequests.h"
#include "game/backend/requests/battle/DimensionRequests.h"
#include "game/backend/requests/battle/InfiniteRequests.h"
#include "game/console/ConsoleForms.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/endless/DodgeData.h"
#include "rules/modes/ModeRules.h"

COMPONENT(UI_Maintenance_Ranking, Component, TextRank, InputRankUids, ButtonsRankRemove, ButtonsRankDetail,
          ToggleInfinite, ToggleWorldBoss, ToggleDimension, ToggleLastSeason, InputRankMin, InputRankMax,
          ButtonFindRank, InputUserUid, ButtonUserFind, TextUserLevel, TextUserNickname, InputUserNickname,
          InputUserItem, TextUserItem)
COMPONENT(UI_RedisTest, Component, ButtonRequest)

namespace {

// The distance between the first and last place, both of which are listed: 1 to 20 makes 20 rows,
// the header's RowCount. The two have to change together.
constexpr int WindowSpan = 19;
constexpr int64_t WaveUnit = ModeRules::InfiniteScoreUnit;
constexpr int64_t ItemCodeUnit = 100'000;
// Gear whose "pos_num" is above this is left out of a player's item list.
constexpr int MostArmourPart = 3;

} // namespace

void UI_Maintenance_Ranking::OnStart() {
    Tables::IsInit = false;
    ClearRankText();
    TextUserNickname->SetText(OrvikTrans::Str("닉네임"));
    // The last place follows the first as it is typed: 21 gives 40. Text that is no integer leaves
    // the last place as it stood.
    InputRankMin->OnValueChanged.Add({this, [this](const std::string& text) {
                                          if (const std::optional<int> first = TryParseInt(text))
                                              InputRankMax->SetText(std::to_string(*first + WindowSpan));
                                      }});
    // The operator can't widen the window by hand; the handler above is what sets the last place.
    InputRankMax->ReadOnly = true;
    ButtonFindRank->OnClick.Add({this, [this] { RequestRanking(); }});
    ButtonUserFind->OnClick.Add({this, [this] { RequestUserInfo(InputUserUid->Text()); }});
}

// Infinite is tested first, then dimension; the world boss is what remains when neither of those
// toggles is on.
UI_Maintenance_Ranking::Board UI_Maintenance_Ranking::Chosen() const {
    if (ToggleInfinite->IsOn()) return Board::Infinite;
    return ToggleDimension->IsOn() ? Board::Dimension : Board::WorldBoss;
}

int UI_Maintenance_Ranking::LastSeason() const {
    return ToggleLastSeason->IsOn() ? 1 : 0;
}

// Also locks the buttons of each row, so that a place which the next reply doesn't fill offers no
// action. The details of a player shown beside the list stay.
void UI_Maintenance_Ranking::ClearRankText() {
    for (const Ref<Text>& text : TextRank)
        text->SetText("");
    for (const Ref<InputField>& uid : InputRankUids)
        uid->SetText("");
    for (const Ref<Button>& button : ButtonsRankRemove)
        button->Interactable = false;
    for (const Ref<Button>& button : ButtonsRankDetail)
        button->Interactable = false;
}

void UI_Maintenance_Ranking::RequestRanking() {
    const Board board = Chosen();
    const std::optional<int> first = TryParseInt(InputRankMin->Text()), last = TryParseInt(InputRankMax->Text());
    // Leaves before the clearing, so a window that doesn't parse keeps the old list on screen.
    if (!first || !last) return;
    ClearRankText();
    // Board and first place are captured with the request. Toggles moved while the reply is under
    // way therefore don't change how its scores are read or its places numbered.
    const ReplyCallback shown{this, [this, board, from = *first](const Value& reply) { ShowRows(reply, board, from); }};
    switch (board) {
    case Board::Infinite:
        // The console counts places from 1 and the request from 0: places 1 to 20 go out as 0 to
        // 19. The other two boards do the same.
        return Common::JNet::InfiniteRanking(0, *first - 1, *last - 1, 0, LastSeason(), shown, nullptr);
    case Board::Dimension:
        return Common::JNet::DimensionRanking(*first - 1, *last - 1, 0, LastSeason(), shown, nullptr);
    case Board::WorldBoss:
        return Common::JNet::WorldBossRanking(*first - 1, *last - 1, 0, LastSeason(), shown, nullptr);
    }
}

// "ranking" is a flat list of uid, score, uid, score, while "user_info" holds one record per
// player. Row r thus takes entries 2r and 2r + 1 of the first and entry r of the second: row 2
// reads 4, 5 and 2. Places beyond the rows of the layout are dropped.
void UI_Maintenance_Ranking::ShowRows(const Value& reply, Board board, int first) {
    const Value ranking = reply["ranking"], infos = reply["user_info"];
    for (int r = 0; 2 * r < ranking.Size() && r < static_cast<int>(TextRank.size()); ++r) {
        const std::string uid = ToText(ranking[2 * r]);
        // A player with a missing or null record is still listed, with the placeholder and so with
        // level 0.
        const std::string info = r < infos.Size() && !infos[r].IsNull() ? ToText(infos[r]) : UnknownRow;
        const int64_t score = ParseInt64(ToText(ranking[2 * r + 1]));
        const int level = GetLvFromUserInfo(info);
        // Places are numbered from the requested start, so row 0 of a window that starts at 21
        // shows 21.
        const int rank = first + r;

        ButtonsRankDetail[r]->Interactable = true;
        // The rows are reused by each search. Without the removal, a click would also run the
        // handlers bound to players listed there before.
        ButtonsRankDetail[r]->OnClick.RemoveAll();
        // The record is captured by value, so the details come from this reply and need no further
        // request.
        ButtonsRankDetail[r]->OnClick.Add({this, [this, uid, info, board] {
                                               InputUserUid->SetText(uid);
                                               SetUserInfo(info, board != Board::Infinite);
                                           }});
        ButtonsRankRemove[r]->Interactable = true;
        ButtonsRankRemove[r]->OnClick.RemoveAll();
        ButtonsRankRemove[r]->OnClick.Add({this, [this, uid] { RequestRemoveUser(uid); }});

        switch (board) {
        case Board::Infinite: TextRank[r]->SetText(InfiniteRow(rank, score, level)); break;
        case Board::Dimension: TextRank[r]->SetText(DimensionRow(rank, score, level)); break;
        case Board::WorldBoss: TextRank[r]->SetText(WorldBossRow(rank, score, level)); break;
        }
        InputRankUids[r]->SetText(uid);
    }
}

// A score packs wave and time as (wave + 1) * unit - time, so that within a wave a shorter time
// ranks higher. If the unit were 1000, a score of 12940 would be wave 12 with a time of 13000 -
// 12940 = 60. An exact multiple of the unit reads as a time of one whole unit.
std::string UI_Maintenance_Ranking::InfiniteRow(int rank, int64_t score, int level) {
    const int64_t wave = score / WaveUnit;
    const int64_t time = (wave + 1) * WaveUnit - score;
    Log::Info(Format("timeRecord = {0}", time));
    return Format("{0}/{1}w/{2}/Lv{3}", rank, wave, JServerTime::GetTimeMinutesSeconds(time), level);
}

// The score above the unit is cut by a further ten for display, and its last digit appears only in
// the log. If the unit were 1000, 253940 would log 253 and show 25 with 1000 - 940 = 60 seconds.
std::string UI_Maintenance_Ranking::DimensionRow(int rank, int64_t score, int level) {
    const int64_t unit = DodgeData::MaxTime;
    Log::Info(Format("realScore = {0}", score / unit));
    return Format("{0}/{1}/{2}s/Lv{3}", rank, score / unit / 10, unit - score % unit, level);
}

// This board shows the score whole; the time held in its remainder goes to the log alone.
std::string UI_Maintenance_Ranking::WorldBossRow(int rank, int64_t score, int level) {
    Log::Info(Format("timeRecord = {0}", WaveUnit - score % WaveUnit));
    return Format("{0}/{1:N0}/Lv{2}", rank, score, level);
}

// A record without a level, the placeholder's, shows level 0.
int UI_Maintenance_Ranking::GetLvFromUserInfo(const std::string& info) {
    return TryParseInt(Split(info, '|').front()).value_or(0);
}

void UI_Maintenance_Ranking::SetUserInfo(const std::string& info, bool isWorldBoss) {
    // An empty record is replaced by the placeholder, so the level reads "?" instead of staying on
    // the previous player's.
    const std::vector<std::string> fields = Split(info.empty() ? std::string(UnknownUser) : info, '|');
    TextUserLevel->SetText(Format("User Level : {0}", fields.at(0)));
    InputUserNickname->SetText(fields.size() > 1 ? UrlDecode(fields[1]) : "");
    // The lookups in the loop below need this table loaded.
    Tables::InitTable("equipment", "Table/equipment");
    size_t n = 0;
    // i walks the fields and n the display slots. n moves on only after an item is shown, so
    // skipped fields leave no gaps between items.
    for (size_t i = isWorldBoss ? 3 : 2; i < fields.size() && n < InputUserItem.size(); ++i) {
        const std::optional<int64_t> code = TryParseInt64(fields[i]);
        if (!code) continue;
        // A code holds the item id above its last five digits, then two digits and three digits
        // for the label. 1234512007 gives id 12345, then 12007 / 1000 = 12 and 12007 % 1000 = 7,
        // shown as "name/12 +7".
        const int64_t id = *code / ItemCodeUnit;
        // The row's existence is tested first, so "pos_num" is read only for an id that the table
        // has.
        if (!Tables::HasValue("equipment", id, "eid") || Tables::GetAsInt("equipment", id, "pos_num") > MostArmourPart)
            continue;
        InputUserItem[n]->SetText(fields[i]);
        TextUserItem[n]->SetText(Format("{0}/{1} +{2}", Tables::GetAsString("equipment", id, "t_name"),
                                        *code % ItemCodeUnit / 1000, *code % 1000));
        ++n;
    }
}

// "zdev_123" becomes "123"; a uid without the prefix comes back unchanged. Search and removal both
// pass through here, so a uid can be given in either form.
std::string UI_Maintenance_Ranking::WithoutDevelopmentPrefix(std::string uid) {
    return Contains(uid, DevelopmentPrefix) ? uid.substr(std::string_view(DevelopmentPrefix).size()) : uid;
}

void UI_Maintenance_Ranking::RequestUserInfo(std::string uid) {
    uid = WithoutDevelopmentPrefix(std::move(uid));
    // Read once, so that the function called and the reading of its reply belong to the same
    // board.
    const Board board = Chosen();
    const char* function = board == Board::Infinite    ? "redis_get_user_info"
                           : board == Board::Dimension ? "redis_get_user_dimension_info"
                                                       : "redis_get_user_world_boss_info";
    JCloudFunction::Instance->Call(function, Value::Object({{"uid", uid}}),
                                   {this,
                                    [this, board](const Value& reply) {
                                        const Value info = reply["info"];
                                        // A null record goes on as empty text, which SetUserInfo
                                        // turns into the placeholder.
                                        SetUserInfo(info.IsNull() ? "" : ToText(info), board == Board::WorldBoss);
                                    }},
                                   {this, [] {}});
}

void UI_Maintenance_Ranking::RequestRemoveUser(std::string uid) {
    uid = WithoutDevelopmentPrefix(std::move(uid));
    ConsoleForms::Confirm("해당 유저의 랭킹을 삭제하시겠습니까?", // untranslated
                          {this,
                           [this, uid] {
                               // Board and season are read when the operator confirms, not when
                               // the row was listed: the toggles as they stand then decide which
                               // entry is removed. Only the uid is fixed beforehand.
                               const Board board = Chosen();
                               const Value request = Value::Object({{"uid", uid}});
                               if (board == Board::Infinite) request.Set("is_arcade", 0);
                               request.Set("last_season", LastSeason());
                               const char* function = board == Board::Infinite    ? "redis_del_infinite_rank"
                                                      : board == Board::Dimension ? "redis_del_dimension_rank"
                                                                                  : "redis_del_world_boss_rank";
                               // The reply changes nothing on screen, so the removed player stays
                               // listed until the next search.
                               JCloudFunction::Instance->Call(function, request, {this, [](const Value&) {}},
                                                              {this, [] {}});
                           }},
                          "ask_remove");
}

void UI_RedisTest::OnStart() {
    JAuth::Instance->Init();
    // The flag sits on the shared config instance, so it isn't confined to this panel.
    JConfig::Instance->IsDev = true;
    ButtonRequest->OnClick.Add(
        {this, [this] { Common::JNet::RedisTest({this, [](const Value&) { Log::Info("ok!"); }}, nullptr); }});
}
