// One line of the chat popup, and one row of its ban list. Both change the ban list only through JChat, and then call
// the popup back so that it rebuilds.
#pragma once

#include "engine/scene/Component.h"
#include "game/chat/ChatData.h"

class Button;
class Text;
class UI_UserProfile;

class ChatBox : public Component {
public:
    Ref<Text> TextChat;
    // The whole line: a touch opens the sender's profile.
    Ref<Button> ButtonBan;
    Ref<Text> TextBan;
    ChatData BoxChatData;
    Ref<UI_UserProfile> ResProfile;

    // `callback` runs after a ban made from this line.
    void Init(const ChatData& newchat, const Action<>& callback);
    void BanUser(const ChatData& newchat, const Action<>& callback);
    bool IsSystem() const;

private:
    void OpenProfile();

    Action<> afterBan;
};

class ChatBan : public Component {
public:
    std::vector<Ref<SceneObject>> ObjectBan;
    std::vector<Ref<Text>> TextBanUid;
    std::vector<Ref<Button>> ButtonUnBan;
    std::vector<Ref<Text>> TextBanFree;
    int count = 0;
    std::vector<ChatData> BanChatData;

    void Init();
    // Fills the next slot; `callback` runs after its unban.
    void AddBan(const ChatData& newchat, const Action<>& callback);
};
