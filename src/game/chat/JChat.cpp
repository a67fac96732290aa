/*
 * Runs the chat: it keeps the channel and the ban list on the device, listens to the database for
 * messages and announcements, and sends the player's own. Init loads the stored choice first, then
 * sets the connect time, then listens, since listening needs both. The channel list must be there
 * before that, because Load looks the stored channel up in it. What arrives passes through
 * ListenMessagesCallback into a common list and into one for its kind. The ban list and the toggle
 * are applied when text is shown, not when it arrives.
 */
#include "game/chat/JChat.h"

#include "base/data/Bounds.h"
#include "base/data/Lists.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "base/text/Regex.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/RichText.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JAuth.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "rules/items/PetRules.h"
#include "services/BackendService.h"
#include "services/RealtimeDatabase.h"

#include <algorithm>

COMPONENT(JChat, Component)

using Common::JData;

namespace {

using Messages = std::vector<Shared<ChatData>>;

constexpr const char* SystemNode = "system";
constexpr const char* DefaultChannel = "global";

int64_t Now() {
    return JServerTime::Instance->Now();
}

std::string PathOf(const std::string& node) {
    return "messages/" + node;
}

// A line that the server's full or unreadable storage refused tells the player so, as every call does.
void LogFailure(const std::string& error) {
    Log::Warning("[Chat] " + error);
    BackendPopups::TellStorageFailure(error);
}

// The database may hold records of any shape. Those without the four fields in the right types are
// passed over in Listen before they are converted.
bool IsMessage(const Value& record) {
    return record.IsObject() && record["uid"].IsText() && record["nick"].IsText() && record["text"].IsText() &&
           record["send_time"].IsInteger();
}

// Drops from the front, which holds the oldest message because the lists are sorted after each
// arrival.
void Remember(Messages& messages, const Shared<ChatData>& message) {
    messages.push_back(message);
    while (Count(messages) > JChat::MaxMessage)
        RemoveAt(messages, 0);
}

// Joins two callbacks into the one that the database calls: an empty error text means that the
// write succeeded.
RealtimeDatabase::Written Either(const Action<>& callback, const JChat::Failed& fallback) {
    return [callback, fallback](const std::string& error) { error.empty() ? callback() : fallback(error); };
}

} // namespace

ChatData::ChatData(std::string t) : ChatData(JAuth::Instance->Uid(), JUser::Instance->Nickname, std::move(t)) {}

ChatData::ChatData(std::string u, std::string s, std::string t)
    : uid(std::move(u)), nick(std::move(s)), text(std::move(t)), send_time(Now()) {}

// The listeners' callbacks refer to this object, so both must end with it.
void JChat::OnDestroy() {
    SingletonAllTime::OnDestroy();
    StopListeningForMessages();
    if (systemMessageListener) listenedTo->StopListening(*systemMessageListener);
}

RealtimeDatabase& JChat::Database() {
    const JConfig& config = *JConfig::Instance;
    return config.DefaultApp().Database(
        Settings::Text(config.IsDev ? "backend.chat_database_dev" : "backend.chat_database"));
}

// A channel's position in this list is its number elsewhere in the class, so the order of the rows
// matters. The third text is a flag, set by "1".
void JChat::ApplyData(const Value& data) {
    for (const Value& channel : data.Items())
        ChatServer.push_back({channel[0].AsText(), channel[1].AsText(), channel[2].AsText() == "1"});
}

// Adds to the words that InitServer reads from the table and does not replace them.
void JChat::ApplyBadwords(const Value& data) {
    Append(badwordList, data.AsList<std::string>());
}

void JChat::Init() {
    Load();
    InitServer();
    InitListenMessages();
}

std::string JChat::GetSaveFilePath() {
    return JData::PathOf("/chb");
}

// A ban as the chat writes it: of a player's message that the database gave, at a time from 1970 on.
bool JChat::IsBan(const ChatData& ban) {
    return JAuth::IsUserId(ban.uid) && ban.uid != SystemId && ban.nick.size() <= LongestValueBytes &&
           ban.text.size() <= LongestValueBytes && JServerTime::IsStoredInstant(ban.send_time);
}

// What Save writes: a channel of the login's list, or the one that stands for none of them. A channel that the list
// has moved is found again by its name. The bans are held one by one (Load).
bool JChat::IsSound(const ChatOptionData& stored) const {
    const bool isChannel =
        stored.servername.empty() || stored.servername == DefaultChannel || FindChannel(stored.servername) >= 0;
    // The number has no upper limit here, because Load replaces it with the position found by
    // name.
    return isChannel && stored.servernum >= 0;
}

// Of the stored bans, those that the chat writes stay: each player's first, up to MaxBanCnt. Another costs only itself.
void JChat::Load() {
    const auto isSound = [this](const ChatOptionData& stored) { return IsSound(stored); };
    // A file that is absent, unreadable or not sound gives empty options, which lead to no bans
    // and a channel chosen by language.
    Option = JData::TryLoadJsonFile<ChatOptionData>(GetSaveFilePath(), true, true, isSound).value_or(ChatOptionData());
    BanDic.clear();
    for (const ChatData& banned : Option.banlist)
        if (IsBan(banned) && !BanDic.contains(banned.uid) && Count(BanDic) < MaxBanCnt) BanDic[banned.uid] = banned;
    // The name decides, not the stored number: a channel saved as 2 that now stands at 4 is opened
    // as 4.
    if (const int listed = FindChannel(Option.servername); listed >= 0)
        Option.servernum = listed;
    else
        ChooseChannelByLanguage();
    nowChannelName = Option.servername;
    nowChannelCnt = Option.servernum;
    isNewMessageforbox = isNewMessage = true;
}

// Channels are named by language code, with the default for a language that has none. If the list
// lacks the default too, the search gives -1 and the number becomes 0.
void JChat::ChooseChannelByLanguage() {
    const std::string& language = JOption::Instance->Option.lang;
    Option.servername = FindChannel(language) >= 0 ? language : DefaultChannel;
    Option.servernum = Max(FindChannel(Option.servername), 0);
}

// Builds the options anew from the live fields, so a change must reach BanDic or the current
// channel before this is called.
void JChat::Save() {
    Option = {BanDic.Values(), nowChannelName, nowChannelCnt};
    JData::_SaveJsonFile(GetSaveFilePath(), Option, true, true);
}

void JChat::InitServer() {
    Tables::InitTable("badwords", "Table/badwords");
    // By their numbers, 1 and on. A number that the table lacks adds no word, as an empty one would refuse every text.
    const int count = Tables::Get("badwords").Count();
    for (int n = 1; n <= count; ++n)
        if (const std::string word = Tables::GetAsString("badwords", n, "word"); !word.empty())
            badwordList.push_back(word);
    // Messages up to this moment are not shown. The wait before a change of channel also starts
    // now, not just after a change.
    ServerConnectTime = LastServerChange = Now();
    NormalChannelDatas.clear();
    SystemChannelDatas.clear();
}

JChat::Received JChat::Receiver() {
    return {this, [this](const ChatData& message, const std::string&, const std::string&) {
                ListenMessagesCallback(message);
            }};
}

void JChat::InitListenMessages() {
    ListenMessage(nowChannelName, Receiver(), &LogFailure);
    ListenSystemMessage(Receiver(), &LogFailure);
}

// Overwrites the stored listener, so an earlier one must be stopped first or it can no longer be
// reached. ChangeServer keeps to this order.
void JChat::ListenMessage(const std::string& server, const Received& callback, const Failed& fallback) {
    newMessageListener = Listen(server, callback, fallback);
}

void JChat::ListenSystemMessage(const Received& callback, const Failed& fallback) {
    systemMessageListener = Listen(SystemNode, callback, fallback);
}

// Asks for the messages by send_time, beginning with the connect time. The callbacks are captured
// by value because they are called long after this method has returned. An error goes to fallback
// and ends that call.
int JChat::Listen(const std::string& node, const Received& callback, const Failed& fallback) {
    listenedTo = &Database();
    return listenedTo->Listen({PathOf(node), "send_time", ServerConnectTime}, [=](const DatabaseChild& child) {
        if (!child.Error.empty()) return fallback(child.Error);
        if (IsMessage(child.Data)) callback(FromValue<ChatData>(child.Data), child.Key, node);
    });
}

void JChat::StopListeningForMessages() {
    // The stored listener is emptied in the same step, so a second call does nothing.
    if (const std::optional<int> listener = std::exchange(newMessageListener, {})) listenedTo->StopListening(*listener);
}

void JChat::ListenMessagesCallback(const ChatData& message) {
    const bool isAnnouncement = message.uid == SystemId;
    // A message dated exactly at the connect time is dropped as well. After a change of channel
    // this also holds back announcements older than the change.
    if (message.send_time <= ServerConnectTime) return;
    // An announcement that cannot be translated would show as an empty line, so it is not kept.
    if (isAnnouncement && SystemCodeTranslate(message.text).empty()) return;

    // Both lists share this one object, which lets ChangeServer find a message of one list in the
    // other.
    const Shared<ChatData> kept = MakeShared<ChatData>(message);
    Remember(ChannelDatas, kept);
    Remember(isAnnouncement ? SystemChannelDatas : NormalChannelDatas, kept);
    SortChatDatas();
    isNewMessageforbox = isNewMessage = true;
}

// Messages need not arrive in the order of their times. The sort is stable, so those with equal
// times keep the order of arrival.
void JChat::SortChatDatas() {
    for (Messages* messages : {&ChannelDatas, &NormalChannelDatas, &SystemChannelDatas})
        std::ranges::stable_sort(*messages, {}, [](const Shared<ChatData>& message) { return message->send_time; });
}

// Strips the tags for bold, italic, color and size, with or without a value, and keeps the text
// between them. Nothing is added to the lists here: they are filled by the listener.
void JChat::SendMessaging(const std::string& text) {
    static const Regex markup(R"(<\/?(b|color|i|size)(=.*?)?>)");
    SendMessageToServer(ChatData(markup.Replace(text, "")), nullptr, &LogFailure);
}

// Returns whether the find is worth announcing. The answer is true even if there is no chat at the
// moment and nothing is sent.
bool JChat::AnnouncePetPieces(std::string_view where, int pet, int pieces) {
    if (Tables::GetAsInt("pet", pet, "rare") != PetRules::HighestRarity || pieces < PetRules::AnnouncedPieces)
        return false;
    if (Instance)
        Instance->SendSystemMessaging(SystemChatCode::get_pet_10,
                                      Format("/{0}/{1}/{2}/{3}", where, pet, PetRules::HighestRarity, pieces));
    return true;
}

// The text is a code and its parts, divided by slashes, which each receiver translates for itself.
// No slash is put before addInfo, so it must bring its own, as the one from AnnouncePetPieces
// does.
void JChat::SendSystemMessaging(SystemChatCode systemCode, const std::string& addInfo) {
    const std::string text =
        Format("{0}/{1}/{2}{3}", systemCode, JAuth::Instance->Uid(), JUser::Instance->Nickname, addInfo);
    SendSystemMessageToServer(ChatData(SystemId, "시스템", text), nullptr, &LogFailure);
}

void JChat::SendMessageToServer(const ChatData& message, const Action<>& callback, const Failed& fallback) {
    Database().Push(PathOf(nowChannelName), ToValue(message), Either(callback, fallback));
}

void JChat::SendSystemMessageToServer(const ChatData& message, const Action<>& callback, const Failed& fallback) {
    Database().Push(PathOf(SystemNode), ToValue(message), Either(callback, fallback));
}

// Finds a word inside longer ones too, so a short entry can refuse many texts.
bool JChat::FindBadWords(std::string_view words) const {
    return std::ranges::any_of(badwordList, [&](const std::string& badWord) { return Contains(words, badWord); });
}

bool JChat::IsChangeServer() const {
    return Now() >= LastServerChange + ServerChangeTime;
}

// The remainder is dropped: 1999 left gives 1, and 999 gives 0 while IsChangeServer still says no.
// Once the wait is well over, the result is negative.
int64_t JChat::RemainServerChangeTime() const {
    return (ServerChangeTime + LastServerChange - Now()) / 1000;
}

// Does not test the waiting time, which is up to the caller through IsChangeServer. The new
// connect time is set before listening, so the new channel starts without its earlier messages.
// The old listener is stopped before the new one takes its place.
void JChat::ChangeServer(int servernum) {
    nowChannelName = FindDocName(servernum);
    nowChannelCnt = servernum;
    ServerConnectTime = LastServerChange = Now();
    // Removes the players' messages of the old channel from the common list. Announcements stay,
    // since they belong to no channel.
    for (const Shared<ChatData>& message : std::exchange(NormalChannelDatas, {}))
        RemoveFirst(ChannelDatas, message);
    SortChatDatas();
    StopListeningForMessages();
    Save();
    ListenMessage(nowChannelName, Receiver(), &LogFailure);
}

int JChat::FindChannel(const std::string& doc_name) const {
    return FindIndex(ChatServer, [&](const ChatChannel& channel) { return channel.doc_name == doc_name; });
}

std::string JChat::FindDocName(int servernum) const {
    return At(ChatServer, servernum).doc_name;
}

std::string JChat::FindServerName(int servernum) const {
    return At(ChatServer, servernum).server;
}

// Gives no value for a name that is not in the list, where the lookup by number expects a valid
// position.
std::optional<std::string> JChat::FindServerName(const std::string& doc_name) const {
    const int index = FindChannel(doc_name);
    return index < 0 ? std::nullopt : std::optional(FindServerName(index));
}

// A request that would change nothing ends here without a save, and the player cannot ban
// themselves. The entry kept is a copy of the message with the time of the ban in place of its
// own.
void JChat::AddRemoveBan(const ChatData& ban_uid, bool isadd) {
    if (ContainBan(ban_uid) == isadd || (isadd && ban_uid.uid == JAuth::Instance->Uid())) return;
    if (isadd)
        BanDic.Add(ban_uid.uid, ban_uid).send_time = Now();
    else
        RemoveBan(ban_uid);
    Save();
}

// Announcements are hidden only by the toggle, while a player's message must pass the toggle and
// the ban list.
bool JChat::PassesFilter(const ChatData& message) const {
    if (message.uid == SystemId) return ChatToggleNum != ShowChannel;
    return ChatToggleNum != ShowAnnouncements && !ContainBan(message);
}

std::optional<std::string> JChat::GetLastChatText() const {
    // Walks back from the newest, which is last because the lists are kept sorted, and stops at
    // the first message that passes. If none does, there is no value.
    for (int i = Count(ChannelDatas) - 1; i >= 0; --i) {
        const ChatData& message = *ChannelDatas[i];
        if (!PassesFilter(message)) continue;
        if (message.uid == SystemId) return SystemCodeTranslate(message.text);
        return "<color=lime>" + EscapeRichText(message.nick) + "</color> : " + EscapeRichText(message.text);
    }
    return std::nullopt;
}
