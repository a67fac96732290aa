/*
 * Fills a chat line and a row of the ban list, and leads the player through the questions behind
 * them. A touch on a line asks the server for the sender's record; the reply fills a profile,
 * whose ban button leads to AskToBan. Bans and unbans are made when the player presses OK on the
 * closing notice, through JChat::AddRemoveBan, and the popup's callback then rebuilds the lines.
 * That rebuild destroys the lines, so the callbacks work on copies of the message and not on the
 * line.
 */
#include "game/social/chat/ChatBox.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/text/RichText.h"
#include "game/backend/JAuth.h"
#include "game/backend/requests/SupportRequests.h"
#include "game/chat/JChat.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeEquipData.h"
#include "game/player/equipment/EquipData.h"
#include "game/social/profile/UI_UserProfile.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/items/CostumeRules.h"

COMPONENT(ChatBox, Component, TextChat, ButtonBan, TextBan, ResProfile)
COMPONENT(ChatBan, Component, ObjectBan, TextBanUid, ButtonUnBan, TextBanFree)

namespace {

// A player chose the name, so it is escaped; otherwise tags in it would be read as markup.
std::string Nickname(const ChatData& message) {
    return "<color=lime>" + EscapeRichText(message.nick) + "</color>";
}

// The close button is taken away, so the question is answered through its own buttons.
Ref<JPopup> Ask(const std::string& name, bool useOkButton, const std::string& contents, bool front = false) {
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(name, useOkButton, contents, false, false, front);
    popup->SetUseCloseButton(false);
    return popup;
}

// A field that is missing or is no integer counts as 0, so an incomplete record still opens a
// profile.
int IntOf(const Value& value) {
    return value.IsInteger() ? value.AsInt() : 0;
}

void AskToBan(const ChatData& newchat, const Action<>& callback) {
    const std::string ensure = "\n" + Nickname(newchat) + "\n\n" + OrvikTrans::Str("차단하시겠습니까?");
    Ask("ban_ensure", false, ensure, true)
        ->AddListenerYesButton(
            {nullptr, [newchat, callback] {
                 // Tested at the moment of the answer. When the list is full the player only gets
                 // a notice, and neither the ban nor the callback runs.
                 if (int(JChat::Instance->BanDic.size()) >= JChat::MaxBanCnt) {
                     Ask("ban_max", true,
                         "\n" + OrvikTrans::Str("차단은 최대 {0}명까지 가능합니다.", JChat::MaxBanCnt) + "\n");
                     return;
                 }
                 Ask("banned", true, "\n" + OrvikTrans::Str("차단되었습니다.") + "\n", true)
                     ->AddListenerOkButton({nullptr, [newchat, callback] {
                                                // Must come before the callback, which rebuilds the
                                                // chat from the changed ban list.
                                                JChat::Instance->AddRemoveBan(newchat, true);
                                                // The lobby's strip may show the sender's last line.
                                                JChat::Instance->isNewMessage = true;
                                                callback();
                                            }});
             }});
}

// The record says where the world-boss rank goes: on the line that a board's arcade rank takes. The line that asked
// may be gone by now, since the popup remakes its lines for every message; the profile does not need it.
void ShowSendersProfile(const ChatData& message, const Ref<UI_UserProfile>& res, const Action<>& afterBan,
                        const Value& reply) {
    // Takes away the cover that OpenProfile put up, and does so before the return below, so it
    // goes even when there is no root to show a profile in.
    if (UI_Root::Instance) UI_Root::Instance->ShowNetBackImage(false);
    if (!UI_Root::Root) return;
    // A profile that is already under the root is filled again, so there is no second one on top
    // of it.
    Ref<UI_UserProfile> profile = UI_Root::Root->FindInChildren<UI_UserProfile>();
    if (!profile) profile = Instantiate(res, UI_Root::Root);

    const Value infos = reply["user_infos"];
    const Value events = infos["events"];
    // The record lives only until this function returns, and UpdateValues gets its address, so
    // nothing may hold on to that pointer.
    RankingBaseData record;
    record.Init();
    record.uid = message.uid;
    record.level = IntOf(infos["user"]["ulv"]);
    record.nickName = message.nick;
    record.monsterCnt = IntOf(events["mcnt"]);
    record.bossCnt = IntOf(events["bcnt"]);
    record.skillUpgradeCnt = IntOf(events["lsps"]);
    record.tlogin = IntOf(events["tlogin"]);
    // The server counts ranks from 0 and the profile from 1, with 0 for no rank: a reply of 0
    // shows as 1, while a missing or negative rank becomes -1 and then 0.
    const int infiniteRank = infos["infinite_rank"].IsInteger() ? infos["infinite_rank"].AsInt() : -1;
    const int bossRank = infos["wboss_rank"].IsInteger() ? infos["wboss_rank"].AsInt() : -1;
    record.hardcoreRank = infiniteRank < 0 ? 0 : infiniteRank + 1;
    record.arcadeRank = bossRank < 0 ? 0 : bossRank + 1;

    // An item or a costume that this copy of the game does not know is left out.
    EquipList items;
    for (const auto& [id, worn] : infos["equipments"].Members()) {
        const Shared<EquipData> item = EquipData::Create(IntOf(worn["eid"]), IntOf(worn["grade"]), false);
        if (!item) continue;
        item->lv = IntOf(worn["lv"]);
        items.push_back(item);
    }
    CostumeList costumes;
    // One number holds both the costume and its step, and CostumeRules takes them apart.
    for (const Value& code : infos["costumes"].Items())
        if (code.IsInteger())
            costumes.push_back(
                CostumeEquipData::Create(CostumeRules::CostumeOf(code.AsInt()), CostumeRules::StepOf(code.AsInt())));

    profile->UpdateValues(&record, nullptr, items, costumes, true);
    // A profile that is reused would otherwise ban the sender of every line that opened it.
    profile->ButtonBan->OnClick.RemoveAll();
    const Ref<UI_UserProfile> shown = profile;
    profile->ButtonBan->OnClick.Add({shown, [message, afterBan, shown] {
                                         JSoundMgr::Instance()->PlayButtonClick();
                                         AskToBan(message,
                                                  {nullptr, [afterBan, shown] {
                                                       afterBan();
                                                       // The profile may have been closed while the
                                                       // questions were open; the ban stands all the same.
                                                       if (!shown) return;
                                                       if (const Ref<JPopup> popup = shown->GetComponent<JPopup>())
                                                           if (popup->ButtonClose) popup->ButtonClose->OnClick();
                                                   }});
                                     }});
}

} // namespace

// The test for an empty id keeps a line without a sender from passing as an announcement if
// SystemId were empty too.
bool ChatBox::IsSystem() const {
    return !BoxChatData.uid.empty() && BoxChatData.uid == JChat::SystemId;
}

// Adds a click handler, so it is called once for each new line. An announcement's text is a code
// to translate and has no name in front; a player's text is escaped like the name.
void ChatBox::Init(const ChatData& newchat, const Action<>& callback) {
    BoxChatData = newchat;
    afterBan = callback;
    if (IsSystem()) {
        TextChat->SetText(JChat::SystemCodeTranslate(newchat.text));
    } else {
        TextChat->SetText(Nickname(newchat) + " : " + EscapeRichText(newchat.text));
        TextBan->SetText(newchat.nick);
    }
    ButtonBan->OnClick.Add({this, [this] { OpenProfile(); }});
}

void ChatBox::OpenProfile() {
    // Announcements have no profile, and the player's own lines do not open one, so players cannot
    // ban themselves from here.
    if (IsSystem() || (JAuth::Instance && BoxChatData.uid == JAuth::Instance->Uid())) return;
    if (UI_Root::Instance) UI_Root::Instance->ShowNetBackImage(true);
    // The message, the prefab and the callback are copied into the reply's callback, since this
    // line may be destroyed before the reply comes.
    Common::JNet::GetUserInfo(BoxChatData.uid,
                              {nullptr, [message = BoxChatData, res = ResProfile, after = afterBan](
                                            const Value& reply) { ShowSendersProfile(message, res, after, reply); }},
                              {});
}

void ChatBox::BanUser(const ChatData& newchat, const Action<>& callback) {
    AskToBan(newchat, callback);
}

// Must run before the first AddBan: it sizes BanChatData to the slots and hides them all, so a row
// that is only partly filled shows no empty ones.
void ChatBan::Init() {
    count = 0;
    BanChatData.assign(ObjectBan.size(), ChatData());
    for (const Ref<Text>& caption : TextBanFree)
        caption->SetText(OrvikTrans::Str("차단 해제"));
    for (const Ref<SceneObject>& slot : ObjectBan)
        slot->SetActive(false);
}

void ChatBan::AddBan(const ChatData& newchat, const Action<>& callback) {
    // A full row ignores further bans; the caller starts a new row in time.
    if (count >= int(ObjectBan.size())) return;
    ObjectBan[count]->SetActive(true);
    BanChatData[count] = newchat;
    TextBanUid[count]->SetText(newchat.nick);
    // The slot's button keeps its own copy of the sender, so it does not depend on `count`, which
    // moves on to the next slot.
    ButtonUnBan[count]->OnClick.Add(
        {nullptr, [newchat, callback] {
             JSoundMgr::Instance()->PlayButtonClick();
             const std::string ensure = "\n" + Nickname(newchat) + "\n\n" + OrvikTrans::Str("차단 해제 하시겠습니까?");
             Ask("ban_free_ensure", false, ensure)
                 ->AddListenerYesButton(
                     {nullptr, [newchat, callback] {
                          Ask("banned_free", true, "\n" + OrvikTrans::Str("차단 해제 되었습니다.") + "\n")
                              ->AddListenerOkButton({nullptr, [newchat, callback] {
                                                         // As with a ban, the list changes first and the
                                                         // callback then rebuilds the rows from it.
                                                         JChat::Instance->AddRemoveBan(newchat, false);
                                                         JChat::Instance->isNewMessage = true;
                                                         callback();
                                                     }});
                      }});
         }});
    ++count;
}
