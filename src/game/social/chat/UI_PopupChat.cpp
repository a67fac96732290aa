/*
 * Shows the chat with its filters, channels and ban list, and the lobby's strip with the last
 * line. JChat holds the messages, the bans, the filter and the channel; Init throws all lines away
 * and makes them again from there, after a new message, a ban, or a change of filter or channel.
 * JChat raises a flag for each view: the popup answers to isNewMessageforbox and the strip to
 * isNewMessage, and each clears its own when it redraws. The popup sets the strip's flag when a
 * choice made here may change the last line.
 */
#include "game/social/chat/UI_PopupChat.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "game/chat/JChat.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/social/chat/ChatBox.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

COMPONENT(UI_PopupChat, Component, ButtonClose, ButtonSend, ButtonBanList, DropdownChanel, ButtonChanel, ButtonBanClose,
          ToggleTotal, ToggleNormal, ToggleSystem, TextTransTitle, TextTransTotal, TextTransNormal, TextTransSystem,
          TextTransBanList, TextTransSend, TextTransInitText, TextTransBanTitleText, TextTransChatInfo, ResChatBox,
          TextSendText, TransformContent, ObjectBanList, TransformBanContent, ResChatBan, OPTIONAL(TextTransNoMessage))
COMPONENT(WindowChat, Component, ResChat, OPTIONAL(TextChat), OPTIONAL(ButtonPopupChat))

namespace {

// Must not exceed the slots in the ResChatBan prefab, since ChatBan::AddBan drops what does not
// fit.
constexpr int SlotsPerBanRow = 3;

void Inform(const std::string& name, const std::string& contents) {
    JPopupMgr::Instance->MakePopup(name, true, "\n" + contents + "\n", false)->SetUseCloseButton(false);
}

// A banned sender's line passes neither the full view nor the channel view. Announcements pass the
// full view and their own, and in their own the ban list is not asked.
bool PassesFilter(const ChatData& message, int filter) {
    const bool isAnnouncement = message.uid == JChat::SystemId;
    const bool isBanned = JChat::Instance->ContainBan(message);
    return (!isBanned && filter == JChat::ShowAll) || (!isAnnouncement && !isBanned && filter == JChat::ShowChannel) ||
           (isAnnouncement && filter == JChat::ShowAnnouncements);
}

} // namespace

void UI_PopupChat::OnStart() {
    // While this is false, the handlers that Init sets off by putting the toggles and the
    // drop-down in place make no click sound and do not call Init again.
    initPopup = false;
    InitTextTrans();
    InitButtonCallback();
    Init();
    initPopup = true;
}

void UI_PopupChat::OnUpdate() {
    if (!JChat::Instance) return;
    if (JChat::Instance->isNewMessageforbox) {
        Init();
        JChat::Instance->isNewMessageforbox = false;
    }
    // Only ever lifts the lock; ChangeChannel puts it on.
    if (JChat::Instance->IsChangeServer()) SetChannelButton(true);
}

// The ban list over the chat takes the back key while it is open.
void UI_PopupChat::OnCreate() {
    UI_BackKey::Attach(*this, "ui_chat", ButtonClose);
    // Goes through the close button's click, so the back key and a touch take the same path.
    UI_BackKey::Attach(*ObjectBanList, "ui_banlist", {this, [this] { ButtonBanClose->OnClick(); }});
}

void UI_PopupChat::InitTextTrans() {
    TextTransTitle->SetText(OrvikTrans::Str("채팅"));
    TextTransTotal->SetText(OrvikTrans::Str("전체"));
    TextTransNormal->SetText(OrvikTrans::Str("일반"));
    TextTransSystem->SetText(OrvikTrans::Str("시스템"));
    TextTransBanList->SetText(OrvikTrans::Str("차단 목록"));
    TextTransSend->SetText(OrvikTrans::Str("전송"));
    TextTransInitText->SetText(OrvikTrans::Str("이곳을 터치하여 메세지를 입력하세요."));
    TextTransBanTitleText->SetText(
        Format("{0} ({1}/{2})", OrvikTrans::Str("차단 목록"), JChat::Instance->BanDic.size(), JChat::MaxBanCnt));
    TextTransChatInfo->SetText(OrvikTrans::Str("비방/욕설/음란/광고 등 불건전 행위는 운영 정책에 의거 제재 대상이 "
                                               "됩니다.\n결제정보 및 개인정보는 절대 타인에게 공개하지 마시기 "
                                               "바랍니다."));
}

void UI_PopupChat::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
    ButtonSend->OnClick.Add({this, [this] { Send(); }});
    // Enter in the text field sends as well, which is why Send checks the button's state itself.
    TextSendText->OnSubmit.Add({this, [this] { Send(); }});
    ButtonBanList->OnClick.Add({this, [this] { OpenBanList(); }});
    ButtonBanClose->OnClick.Add({this, [this] { CloseBanList(); }});
    ButtonChanel->OnClick.Add({this, [this] { TouchChannelLock(); }});
    DropdownChanel->OnValueChanged.Add({this, [this](int index) { ChangeChannel(index); }});
    ToggleTotal->OnValueChanged.Add({this, [this](bool on) { SelectFilter(JChat::ShowAll, on); }});
    ToggleNormal->OnValueChanged.Add({this, [this](bool on) { SelectFilter(JChat::ShowChannel, on); }});
    ToggleSystem->OnValueChanged.Add({this, [this](bool on) { SelectFilter(JChat::ShowAnnouncements, on); }});
    SetChannelButton(JChat::Instance->IsChangeServer());
}

void UI_PopupChat::Init() {
    JChat& chat = *JChat::Instance;
    // The channel captions and the chosen toggle are set on the first run only; later runs just
    // remake the lines. The drop-down's value is set silently, so that ChangeChannel does not take
    // it for the player's choice.
    if (!initPopup) {
        std::vector<std::string> captions;
        for (const ChatChannel& channel : chat.ChatServer)
            captions.push_back(channel.istrans ? OrvikTrans::Str(channel.server) : channel.server);
        DropdownChanel->SetOptions(captions);
        DropdownChanel->SetValueSilently(chat.nowChannelCnt);
    }
    // The search covers hidden objects too, since the filter hides lines without destroying them.
    for (const Ref<ChatBox>& line : TransformContent->FindAllInChildren<ChatBox>(Search::All))
        Destroy(line->Object());
    NowChatBox.clear();

    // Any other number counts as the full view here, and the clamp below keeps it within the three
    // toggles.
    const int filter = chat.ChatToggleNum;
    NowChatDatas = filter == JChat::ShowChannel         ? chat.NormalChannelDatas
                   : filter == JChat::ShowAnnouncements ? chat.SystemChannelDatas
                                                        : chat.ChannelDatas;
    for (const Shared<ChatData>& message : NowChatDatas)
        MakeChatBox(*message);
    if (!initPopup) {
        // The filter's number is the index, so the order here has to match JChat's numbers.
        const Ref<Toggle> toggles[] = {ToggleTotal, ToggleNormal, ToggleSystem};
        toggles[std::clamp(filter, 0, 2)]->SetIsOn(true);
    }
    SetMessageEnable();
    chat.isNewMessageforbox = false;
}

void UI_PopupChat::MakeChatBox(const ChatData& newchat) {
    const Ref<ChatBox> line = Instantiate(ResChatBox, TransformContent);
    // A ban made from this line rebuilds the whole list, which also hides the sender's other
    // lines.
    line->Init(newchat, {this, [this] { Init(); }});
    if (JChat::Instance->ContainBan(newchat)) line->Object().SetActive(false);
    NowChatBox.push_back(line);
}

// Applies the filter to lines that already exist, and shows the text for an empty chat when none
// of them passes.
void UI_PopupChat::SetMessageEnable() {
    bool any = false;
    for (const Ref<ChatBox>& line : NowChatBox) {
        const bool shown = PassesFilter(line->BoxChatData, JChat::Instance->ChatToggleNum);
        line->Object().SetActive(shown);
        any |= shown;
    }
    if (TextTransNoMessage) {
        const bool announcements = JChat::Instance->ChatToggleNum == JChat::ShowAnnouncements;
        TextTransNoMessage->SetText(announcements
                                        ? OrvikTrans::Str("아직 공지가 없습니다.")
                                        : OrvikTrans::Str("아직 메시지가 없습니다. 첫 메시지를 보내 보세요."));
        TextTransNoMessage->Object().SetActive(!any);
    }
}

void UI_PopupChat::SelectFilter(int filter, bool on) {
    // A toggle that goes off reports as well; only the one that goes on names the new filter.
    if (!on) return;
    if (initPopup) Ui::ClickSound();
    JChat::Instance->ChatToggleNum = filter;
    if (initPopup) Init();
    // Nothing can be sent while only the announcements are shown.
    ButtonSend->Interactable = filter != JChat::ShowAnnouncements;
    JChat::Instance->isNewMessage = true;
}

void UI_PopupChat::Send() {
    Ui::ClickSound();
    const std::string text = TextSendText->Text();
    if (text.empty() || !ButtonSend->Interactable) return;
    // The text stays in the field, so the player can correct it; it is cleared only after it has
    // been sent.
    if (JChat::Instance->FindBadWords(text))
        return Inform("badword_include", OrvikTrans::Str("금지어가 포함되어 있습니다."));
    JChat::Instance->SendMessaging(text);
    TextSendText->SetText("");
}

// ButtonChanel is the lock: it is active while the channel may not be changed, and a touch on it
// tells how many seconds are left.
void UI_PopupChat::SetChannelButton(bool ischange) {
    ButtonChanel->Object().SetActive(!ischange);
}

void UI_PopupChat::TouchChannelLock() {
    Ui::ClickSound();
    // The wait may have ended since the last update; then the lock is lifted and there is nothing
    // to tell.
    if (JChat::Instance->IsChangeServer()) return SetChannelButton(true);
    Inform("wait_channel_change",
           OrvikTrans::Str("{0}초 뒤 채널이동이 가능합니다.", JChat::Instance->RemainServerChangeTime()));
}

// The drop-down reports real changes only, so choosing the channel that is already chosen does nothing.
void UI_PopupChat::ChangeChannel(int index) {
    if (initPopup) {
        Ui::ClickSound();
        // A change that the lock should have held back waits as the lock says.
        if (!JChat::Instance->IsChangeServer()) {
            // The drop-down already shows the new choice, so it goes back to the current channel,
            // silently, or this handler would run again.
            DropdownChanel->SetValueSilently(JChat::Instance->nowChannelCnt);
            return TouchChannelLock();
        }
        JChat::Instance->ChangeServer(index);
    }
    // A change starts the wait for the next one, so the lock goes on until OnUpdate sees that
    // JChat allows a change.
    SetChannelButton(false);
    Init();
    JChat::Instance->isNewMessage = true;
}

void UI_PopupChat::OpenBanList() {
    Ui::ClickSound();
    ObjectBanList->SetActive(true);
    BanInit();
}

void UI_PopupChat::CloseBanList() {
    // A list that is already closed makes no sound and no rebuild.
    if (!ObjectBanList->IsActiveSelf()) return;
    Ui::ClickSound();
    ObjectBanList->SetActive(false);
    // Unbanning may have made lines visible again, so the chat is rebuilt.
    Init();
}

// Also the callback of each unban, so the rows close up and the count in the title follows.
void UI_PopupChat::BanInit() {
    for (const Ref<ChatBan>& row : TransformBanContent->FindAllInChildren<ChatBan>(Search::All))
        Destroy(row->Object());
    std::vector<ChatData> banned = JChat::Instance->BanDic.Values();
    // The latest `send_time` comes first.
    std::ranges::stable_sort(banned, std::greater{}, &ChatData::send_time);
    Ref<ChatBan> row;
    for (int k = 0; k < int(banned.size()); ++k) {
        // The first ban makes a row, so `row` is set before it is used. Seven bans give rows of 3,
        // 3 and 1.
        if (k % SlotsPerBanRow == 0) {
            row = Instantiate(ResChatBan, TransformBanContent);
            row->Init();
        }
        row->AddBan(banned[k], {this, [this] { BanInit(); }});
    }
    TextTransBanTitleText->SetText(
        Format("{0} ({1}/{2})", OrvikTrans::Str("차단 목록"), banned.size(), JChat::MaxBanCnt));
}

// It stays in the scene, hidden, for the lobby's strip to show again.
void UI_PopupChat::Close() {
    Ui::ClickSound();
    // The ban list is closed first, so the popup does not come back with it open.
    if (ObjectBanList->IsActiveSelf()) CloseBanList();
    Object().SetActive(false);
}

void WindowChat::OnStart() {
    InitTextTrans();
    InitButtonCallback();
    Init();
}

void WindowChat::OnShow() {
    // Redraws on showing only if something came in since the last redraw; otherwise the old text
    // still holds.
    if (JChat::Instance && JChat::Instance->isNewMessage) Init();
}

void WindowChat::OnUpdate() {
    if (JChat::Instance && JChat::Instance->isNewMessage) Init();
}

void WindowChat::InitTextTrans() {
    if (TextChat) TextChat->SetText("");
}

void WindowChat::InitButtonCallback() {
    if (ButtonPopupChat) ButtonPopupChat->OnClick.Add({this, [this] { OpenPopup(); }});
}

// With no last line, the strip tells which channel the player is in. The number is checked against
// the server list before it is looked up; outside it, the channel's stored name is used.
void WindowChat::Init() {
    if (!JChat::Instance) return;
    JChat& chat = *JChat::Instance;
    std::string text = chat.GetLastChatText().value_or("");
    if (text.empty()) {
        const bool known = chat.nowChannelCnt >= 0 && chat.nowChannelCnt < int(chat.ChatServer.size());
        const std::string channel = known ? chat.FindServerName(chat.nowChannelCnt) : chat.nowChannelName;
        text = OrvikTrans::Str("[{0}] 채널에 입장했습니다.", channel);
    }
    if (TextChat) TextChat->SetText(text);
    // Without this, OnUpdate would redraw the strip each time it runs.
    chat.isNewMessage = false;
}

void WindowChat::OpenPopup() {
    Ui::ClickSound();
    if (!UI_Root::Root) return;
    // Search::All is needed to find the popup that Close has hidden; without it each opening would
    // make another one. Only the first opening instantiates the prefab.
    if (const Ref<UI_PopupChat> popup = UI_Root::Root->FindInChildren<UI_PopupChat>(Search::All)) {
        popup->Object().SetAsLastSibling();
        popup->Object().SetActive(true);
        return;
    }
    Instantiate(ResChat, UI_Root::Root);
}
