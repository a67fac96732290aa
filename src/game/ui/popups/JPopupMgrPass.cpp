// The confirmation of buying the season pass.
#include "base/files/Settings.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LumenPassData.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/popups/CostumePreview.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

// Fills the season pass purchase popup with texts, taps and a reward preview. The enum values are
// the popup's slot numbers, counted on from Title = 1, so inserting or moving an entry shifts the
// later ones away from their widgets. MakeBuyLumenPassPopup opens the popup and hands it to
// ShowCostumeReward and ShowOtherRewards, which go through Write and OnTap. The season, the end
// date and the rewards come from LumenPassData, which must exist by then.
enum PassSlot {
    Title = 1,
    Notice,
    CostumeName,
    EquipmentName,
    WeaponName,
    PetsName,
    HelpButton,
    DaysLeft,
    Hero,
    Season,
    CostumeTag,
    RefundTerms,
    TermsButton,
    TermsCaption,
    CostumeTicket,
    CostumeTicketButton,
    EquipmentButton,
    WeaponButton,
    CostumeHeading,
};

constexpr float HeroScale = 0.8f;
constexpr float HelpDrop = 1.15f, TicketHelpDrop = 1.5f;
// After this season, a player who owns every costume gets a choice of equipment in place of a draw.
constexpr int LastSeasonOfDraws = 17;

// A slot that the popup lacks is skipped, so a layout may leave out a text.
void Write(const JPopup& popup, PassSlot slot, const std::string& text) {
    if (popup.Slot(slot)) popup.SetSlotText(slot, text);
}

// Does nothing when the slot is absent or has no Button. Listeners add up, so hooking the same
// slot twice would run both actions on one tap.
void OnTap(const JPopup& popup, PassSlot slot, const Action<>& action) {
    const Ref<Button> button = popup.Slot(slot) ? popup.Slot(slot)->GetComponent<Button>() : nullptr;
    if (!button) return;
    button->OnClick.Add([] { JSoundMgr::Instance()->PlayButtonClick(); });
    button->OnClick.Add(action);
}

// Measured from the popup manager's position, so a larger drop puts the help lower.
Vec3 BelowCenter(float drop) {
    return JPopupMgr::Instance->Position() - Vec3(0, drop);
}

void ShowPassHelp() {
    std::string text;
    // The text is empty only for the first paragraph, which gets one line break before it; each
    // later one gets two, leaving a blank line between paragraphs.
    for (const char* paragraph :
         {"- 게임을 플레이 하면서 여러가지 일일 퀘스트와 시즌 퀘스트를 완료하여 루멘 패스의 레벨이 오를 때마다 보상을 "
          "획득할 수 있습니다.",
          "- 유료 패스를 구매하게 되면, 기본 보상 외에 특별 보상을 추가적으로 획득할 수 있습니다.",
          "- 루멘 패스의 한 시즌은 28일이며, 28일이 지나면 루멘 패스의 레벨 및 진행 상태는 초기화되고 다시 처음부터 "
          "시작하게 됩니다."})
        text += (text.empty() ? "\n" : "\n\n") + OrvikTrans::Str(paragraph);
    UI_PopupHelp::Instance->Show(true, BelowCenter(HelpDrop),
                                 OrvikTrans::Str("한정 코스튬은 퀘스트 경험치를 모아서 획득할 수 있습니다."), text,
                                 false, true);
}

// The item is a row key of the item_desc table, which gives both title and description.
void ShowTicketHelp(const char* item) {
    UI_PopupHelp::Instance->ShowWithConvertStr(true, BelowCenter(TicketHelpDrop),
                                               Tables::GetAsString("item_desc", item, "t_title"),
                                               Tables::GetAsString("item_desc", item, "t_desc"), false, true);
}

void OpenTerms() {
    // Korean has its own address setting; every other language shares the second one.
    JPopupMgr::OpenPage(Settings::Text(OrvikTrans::Language == "ko" ? "support.terms_url_ko" : "support.terms_url"));
}

void ShowCostumeReward(const JPopup& popup, const LumenPassData& pass, const Action<>& chooseCostume) {
    const std::vector<int>& rewards = pass.LumenPassCashRewardsValues;
    // The first reward value decides the whole layout: above DistingNumCostumeSelect it is a
    // limited costume, otherwise a ticket to choose one. The empty test must come first, since
    // front() on an empty vector is undefined; an empty list counts as the ticket.
    const bool isLimited = !rewards.empty() && rewards.front() > LumenPassData::DistingNumCostumeSelect;
    std::string notice = OrvikTrans::Str("루멘 패스를 구매 후에 특별 보상을 획득할 수 있습니다.");
    if (isLimited) {
        MakeCostumePreview(popup.Slot(Hero), rewards, HeroScale);
        Write(popup, CostumeTag, OrvikTrans::Str("한정 코스튬"));
    } else {
        notice += "\n" + OrvikTrans::Str(
                             pass.Season > LastSeasonOfDraws
                                 ? "모든 Lv.1 ~ Lv.3 코스튬 보유 시, 코스튬 선택권이 전설 장비 선택권으로 대체됩니다."
                                 : "모든 코스튬 보유시 코스튬 선택권은 전설 장비 뽑기권으로 대체됩니다.");
        // The tag and the ticket both open the costume choice. With a limited costume neither is
        // hooked, as there is nothing to choose.
        for (PassSlot slot : {CostumeTag, CostumeTicketButton})
            OnTap(popup, slot, chooseCostume);
    }
    // Set in both cases, so the ticket picture is hidden when the hero preview takes its place.
    popup.ShowSlot(CostumeTicket, !isLimited);
    Write(popup, Notice, notice);
    Write(popup, CostumeName, OrvikTrans::Str(isLimited ? "한정 코스튬" : "코스튬 선택권"));
    Write(popup, CostumeHeading, OrvikTrans::Str("코스튬"));
}

void ShowOtherRewards(const JPopup& popup) {
    Write(popup, EquipmentName, OrvikTrans::Str("전설 장비 뽑기권"));
    Write(popup, WeaponName, OrvikTrans::Str("전설 무기 뽑기권"));
    Write(popup, PetsName, "★4, ★5 " + OrvikTrans::Str("소환수"));
    OnTap(popup, EquipmentButton, [] { ShowTicketHelp("gacha_ll"); });
    OnTap(popup, WeaponButton, [] { ShowTicketHelp("gacha_lw"); });
}

} // namespace

Ref<JPopup> JPopupMgr::MakeBuyLumenPassPopup(const std::string& name, const std::string& price, BuyType buyType,
                                             int pid, const Action<>& chooseCostume) {
    const Ref<JPopup> popup = OpenBuyPopup("UI/Shop/buy_pass_new", name, price);
    const LumenPassData& pass = *LumenPassData::Instance;
    const std::string season = Format("{0} {1}", OrvikTrans::Str("시즌"), pass.Season);
    // Whole days only, with the rest cut off: 2 days and 23 hours show as 2, and the last day
    // shows as 0.
    const int64_t daysLeft = (pass.EndAt() - JServerTime::Instance->Now()) / JServerTime::ONE_DAY;

    popup->ShowSlot(Title);
    Write(*popup, Title, OrvikTrans::Str("루멘 패스") + " " + season);
    Write(*popup, Season, season);
    Write(*popup, DaysLeft, OrvikTrans::Str("{0}일 남음", daysLeft));
    OnTap(*popup, HelpButton, ShowPassHelp);
    ShowCostumeReward(*popup, pass, chooseCostume);
    ShowOtherRewards(*popup);
    Write(*popup, RefundTerms,
          OrvikTrans::Str("청약철회는 구매일로부터 7일 이내 가능(단, 사용 시 철회불가) 법정대리인 동의 없는 "
                          "미성년자명의 결제 시 취소가능"));
    Write(*popup, TermsCaption, OrvikTrans::Str("자세히 보기"));
    OnTap(*popup, TermsButton, OpenTerms);
    return popup;
}
