// The chat window of the lobby: the received messages under a filter, a field to send one, the channels, and the
// player's ban list. Everything it shows lives in JChat; it rebuilds whenever JChat raises its flag.
#pragma once

#include "engine/scene/Component.h"
#include "game/chat/ChatData.h"
#include "game/framework/Singleton.h"

class Button;
class ChatBan;
class ChatBox;
class Dropdown;
class InputField;
class Text;
class Toggle;

class UI_PopupChat : public Component {
public:
    Ref<Button> ButtonClose, ButtonSend, ButtonBanList;
    Ref<Dropdown> DropdownChanel;
    // Lies over the drop-down while a change of channel must wait.
    Ref<Button> ButtonChanel;
    Ref<Button> ButtonBanClose;
    Ref<Toggle> ToggleTotal, ToggleNormal, ToggleSystem;
    Ref<Text> TextTransNoMessage;
    Ref<Text> TextTransTitle, TextTransTotal, TextTransNormal, TextTransSystem, TextTransBanList, TextTransSend,
        TextTransInitText, TextTransBanTitleText, TextTransChatInfo;
    Ref<ChatBox> ResChatBox;
    Ref<InputField> TextSendText;
    Ref<SceneObject> TransformContent, ObjectBanList, TransformBanContent;
    Ref<ChatBan> ResChatBan;
    std::vector<Shared<ChatData>> NowChatDatas;
    std::vector<Ref<ChatBox>> NowChatBox;
    bool initPopup = false;

    void InitTextTrans();
    void InitButtonCallback();
    // Rebuilds the lines.
    void Init();
    void MakeChatBox(const ChatData& newchat);
    void SetMessageEnable();
    void BanInit();
    void SetChannelButton(bool ischange);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnCreate() override;

    void SelectFilter(int filter, bool on);
    void Send();
    void TouchChannelLock();
    void ChangeChannel(int index);
    void OpenBanList();
    void CloseBanList();
    void Close();
};

// The one-line strip of the newest message, which the top bar holds as its chat; a touch opens the chat popup.
class WindowChat : public Singleton<WindowChat> {
public:
    Ref<UI_PopupChat> ResChat;
    Ref<Text> TextChat;
    Ref<Button> ButtonPopupChat;

    void InitTextTrans();
    void InitButtonCallback();
    void Init();

private:
    void OnStart() override;
    void OnShow() override;
    void OnUpdate() override;

    void OpenPopup();
};
