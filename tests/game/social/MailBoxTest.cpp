#include "engine/input/Key.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/equipment/workshop/UI_PageEquipExchange.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/profile/JUser.h"
#include "game/social/mail/UI_MailBox.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconMail.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupChoiceItem.h"

namespace {

constexpr int64_t Day = 86'400'000;

class MailBoxTest : public AccountTest {
protected:
    MailBoxTest() { EnterLobby(); }

    // The account is sent a mail, which the game learns of as at its next login.
    void Receive(const Value& mail) {
        Call("add_mail", mail.Clone().Set("expired_at", StartMs + Day));
        JMailData::Instance->ApplyData(Call("login")["mails"]);
    }

    static Ref<UI_MailBox> OpenBox() {
        UI_LobbyMain::Instance->ButtonMail->OnClick();
        RunFrames();
        return UI_LobbyMain::Instance->Object().FindInChildren<UI_MailBox>();
    }

    static void ClickFirstRow(const Ref<UI_MailBox>& box) {
        box->Contents->Child(0).GetComponent<UI_IconMail>()->ButtonMail->OnClick();
        RunFrames();
    }
};

// A ticket that also carries wings (or a hot time) is asked about as a wing mail first, and then spent as a ticket.
TEST_F(MailBoxTest, AWingMailThatIsAlsoAChoiceTicketPaysBothOnceTheItemIsChosen) {
    Receive(Value::Object({{"st", 5}, {"eselect", 3}}));
    const int wings = JUser::Instance->Stamina;
    const size_t items = JEquipmentData::Instance->Equipments.size();
    const Ref<UI_MailBox> box = OpenBox();
    ClickFirstRow(box);
    const Ref<UI_PopupChoiceItem> choice = UI_RootFront::Root->FindInChildren<UI_PopupChoiceItem>();
    ASSERT_TRUE(choice);
    const Ref<UI_IconEquipment> first = choice->Contents->Child(0).GetComponent<UI_IconEquipment>();
    first->ButtonClick->OnClick();
    RunFrames();
    JPopupMgr::Instance->Popups.at("warning_choice")->ButtonYes->OnClick();
    Settle();

    EXPECT_EQ(JUser::Instance->Stamina, wings + 5);
    ASSERT_EQ(JEquipmentData::Instance->Equipments.size(), items + 1);
    EXPECT_EQ(JEquipmentData::Instance->Equipments.back()->grade, 3);
    EXPECT_EQ(JMailData::Instance->Mails.front()->read, 1);
}

// The ring exchange that a ticket opens stands over the mail box, and the back key closes it first: the box beneath
// stays, and with it the mail that the exchange will read once a ring is chosen.
TEST_F(MailBoxTest, TheBackKeyClosesATicketsExchangeBeforeTheBox) {
    JMailData::Instance->Mails.clear();
    Receive(Value::Object({{"echange", 5}}));
    const Ref<UI_MailBox> box = OpenBox();
    ClickFirstRow(box);
    const Ref<UI_PageEquipExchange> exchange = UI_RootFront::Root->FindInChildren<UI_PageEquipExchange>();
    ASSERT_TRUE(exchange);
    RunSeconds(0.5f);
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(exchange);
    EXPECT_TRUE(box);
    EXPECT_EQ(JMailData::Instance->Mails.front()->read, 0);
}

TEST_F(MailBoxTest, AnEmptyBoxSaysSoAndListsNothing) {
    JMailData::Instance->Mails.clear();
    const Ref<UI_MailBox> box = OpenBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->ObjEmpty->IsActiveSelf());
    EXPECT_EQ(box->TextEmpty->GetText(), OrvikTrans::Str("우편이 없습니다."));
    EXPECT_EQ(box->Contents->ChildCount(), 0);
}

// Wings past the stack stay in their mail, which says why; with room they are claimed at once, the row fades and the
// lobby's mark goes once the box is closed.
TEST_F(MailBoxTest, WingsThatWouldPassTheStackStayInTheirMail) {
    JMailData::Instance->Mails.clear();
    Receive(Value::Object({{"st", 5}}));
    JUser::Instance->Stamina = JUser::MaxStaminaStack - 4;
    const Ref<UI_MailBox> box = OpenBox();
    EXPECT_FALSE(box->ObjEmpty->IsActiveSelf());
    ClickFirstRow(box);
    Settle();
    const Ref<JPopup> refused = JPopupMgr::Instance->GetPopup("ask_cash_shop");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->TextContents->GetText(),
              OrvikTrans::Str("최대 날개 수량 {0}개를 초과하여 수령할 수 없습니다.", JUser::MaxStaminaStack));
    EXPECT_EQ(JMailData::Instance->Mails.front()->read, 0);
    refused->ButtonOk->OnClick();
    RunFrames();

    JUser::Instance->Stamina = JUser::MaxStaminaStack - 5;
    ClickFirstRow(box);
    Settle();
    EXPECT_EQ(JMailData::Instance->Mails.front()->read, 1);
    EXPECT_FALSE(box->Contents->Child(0).GetComponent<UI_IconMail>()->ButtonMail->Interactable);
    box->ButtonClose->OnClick();
    RunFrames();
    EXPECT_FALSE(UI_LobbyMain::Instance->ObjNewMail->IsActiveSelf());
}

} // namespace
