// The chat's client. It listens to one channel and to the announcements, keeps the latest messages for the chat screens
// to poll, and sends the player's own. There is no history and no local echo: a message shows when it comes back from
// the database, if it was written after connecting.
#pragma once

#include "base/data/Enum.h"
#include "base/data/OrderedMap.h"
#include "game/chat/ChatData.h"
#include "game/framework/Singleton.h"

class RealtimeDatabase;

// The kinds of announcement.
ENUM(SystemChatCode, none, upgradell = 1001, awake, ranking, infinite_ranking, dimension_ranking, wboss_ranking,
     get_pet = 1010, get_pet_10, make_costume = 1015, get_equip = 1020)

struct ChatChannel {
    std::string server;   // the name shown
    std::string doc_name; // its node in the database
    bool istrans = false; // the name is a text to translate
};

class JChat : public SingletonAllTime<JChat> {
public:
    using Received = Action<const ChatData&, const std::string&, const std::string&>; // message, its id, its channel
    using Failed = Action<const std::string&>;
    enum Filter { ShowAll, ShowChannel, ShowAnnouncements };

    // The sender of every announcement.
    static constexpr const char* SystemId = "RoRcFoEeZxChCwM";
    static constexpr int64_t ServerChangeTime = 300'000;
    static constexpr int MaxMessage = 50, MaxBanCnt = 50;
    // The most that a line of the database holds, and so each text of a message.
    static constexpr size_t LongestValueBytes = 4096;

    ChatOptionData Option;
    int64_t LastServerChange = 0;
    int64_t ServerConnectTime = INT64_MAX;
    // Raised for the chat popup and for the lobby's chat line, which each lower their own.
    bool isNewMessageforbox = false, isNewMessage = false;
    int ChatToggleNum = ShowAll;
    int nowChannelCnt = 0;
    std::string nowChannelName = "global";
    // Oldest first: everything, the channel's messages, and the announcements.
    std::vector<Shared<ChatData>> ChannelDatas, NormalChannelDatas, SystemChannelDatas;
    std::vector<ChatChannel> ChatServer;
    OrderedMap<std::string, ChatData> BanDic;
    std::vector<std::string> badwordList;

    // The login gives its "chats" and "BadWords", and then starts the chat.
    void ApplyData(const Value& data);
    void ApplyBadwords(const Value& data);
    void Init();

    // The caller looks for bad words first.
    void SendMessaging(const std::string& text);
    // Announces a feat of the player's to everyone. `addInfo` is the code's fields, each after a "/".
    void SendSystemMessaging(SystemChatCode systemCode, const std::string& addInfo);
    // Announces pieces of a pet of the highest rarity, when they are enough, from the place `where` (a text key).
    // Says whether they were enough, also when the chat is not running.
    static bool AnnouncePetPieces(std::string_view where, int pet, int pieces);
    bool FindBadWords(std::string_view words) const;

    bool IsChangeServer() const;
    // In whole seconds.
    int64_t RemainServerChangeTime() const;
    void ChangeServer(int servernum);
    std::string FindDocName(int servernum) const;
    std::string FindServerName(int servernum) const;
    std::optional<std::string> FindServerName(const std::string& doc_name) const;

    // The caller keeps to MaxBanCnt.
    void AddRemoveBan(const ChatData& ban_uid, bool isadd);
    bool ContainBan(const ChatData& ban_uid) const { return BanDic.contains(ban_uid.uid); }
    // Does not save.
    void RemoveBan(const ChatData& ban_uid) { BanDic.erase(ban_uid.uid); }

    // The newest line that the filter shows, as rich text.
    std::optional<std::string> GetLastChatText() const;
    // An announcement as rich text; empty for one that cannot be read, which is never kept.
    static std::string SystemCodeTranslate(const std::string& systemChat);
    static std::string SystemCodeToString(SystemChatCode code);

    static std::string GetSaveFilePath();
    void Load();
    void Save();
    void InitServer();
    void InitListenMessages();
    void ListenMessage(const std::string& server, const Received& callback, const Failed& fallback);
    void ListenSystemMessage(const Received& callback, const Failed& fallback);
    void ListenMessagesCallback(const ChatData& message);
    void StopListeningForMessages();
    void SortChatDatas();
    void SendMessageToServer(const ChatData& message, const Action<>& callback, const Failed& fallback);
    void SendSystemMessageToServer(const ChatData& message, const Action<>& callback, const Failed& fallback);

private:
    void OnDestroy() override;

    static RealtimeDatabase& Database();
    int Listen(const std::string& node, const Received& callback, const Failed& fallback);
    Received Receiver();
    int FindChannel(const std::string& doc_name) const;
    static bool IsBan(const ChatData& ban);
    bool IsSound(const ChatOptionData& stored) const;
    void ChooseChannelByLanguage();
    bool PassesFilter(const ChatData& message) const;

    RealtimeDatabase* listenedTo = nullptr;
    std::optional<int> newMessageListener, systemMessageListener;
};
