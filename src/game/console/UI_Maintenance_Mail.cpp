/*
 * Turns an operator's form into one in-game mail and sends it once it passes the checks and is
 * confirmed. OnStart wires the controls; a submit then runs through AddMail, CheckMail, CheckFinal
 * and, on Yes, RunAddMail. These steps pass along one MailData record taken from the form, while
 * the recipient ids live apart in Uids, refilled when the id field's edit ends. The Rewards table
 * ties input, record field, cap and label together, and drives the capping, the reading and the
 * summary. Preview makes a record of its own and skips the checks.
 */
#include "game/console/UI_Maintenance_Mail.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "base/time/Clock.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/requests/OperatorRequests.h"
#include "game/console/ConsoleDatePicker.h"
#include "game/console/ConsoleForms.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/ui/icons/UI_IconMail.h"
#include "rules/items/RewardCodes.h"

// Names the members that the engine's reflection handles. CurLang and Uids are not among them:
// they are working state that the handlers in OnStart keep up to date.
COMPONENT(UI_Maintenance_Mail, Component, InputExpiredYear, DropExpiredMonth, DropExpiredDay, InputCash, InputGold,
          InputEnergy, InputSkillStone, InputMagicStone_1, InputMagicStone_2, InputMagicStone_3, InputMagicStone_4,
          InputMagicStone_5, InputMagicPowerStone, InputEssence_1, InputEssence_2, InputEssence_3, InputEssence_4,
          InputEssence_5, InputMythic, InputElixir, InputExchange, InputGoldHotTime, InputPetId, InputPetCount,
          InputContents_ko, InputContents_en, InputContents_ja, InputContents_zh_cn, InputContents_zh_tw,
          InputContents_vi, InputContents_th, InputContents_de, InputContents_fr, InputContents_es, InputContents_pt,
          InputContents_ru, InputContents_tr, Toggle_ko, Toggle_en, Toggle_ja, Toggle_de, Toggle_fr, Toggle_es,
          Toggle_pt, Toggle_ru, Toggle_tr, Toggle_zh_cn, Toggle_zh_tw, Toggle_vi, Toggle_th, ToggleIsToAll,
          InputLoginYear, DropLoginMonth, DropLoginDay, InputCreatedYear, DropCreatedMonth, DropCreatedDay, InputKey,
          ToggleOnlyOneStore, InputUids, MailPreview, ButtonPreview, ButtonSubmit, ObjToAll, ObjToIndividual)

namespace {

using ConsoleForms::IntOf;

// Day offsets that OnStart hands to the date pickers, negative for the past. Eight days ahead and
// fourteen back both clear the one-day margins of CheckMail; the creation date has no such check.
constexpr int ExpiryOffsetDays = 8, LoginOffsetDays = -14, CreatedOffsetDays = 0;
// Lengths in UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
// two. The two texts are held to them in either kind of mail, the key just in a trigger mail.
constexpr int ShortestKorean = 3, ShortestEnglish = 6, ShortestKey = 6;
// The pieces travel as the last two digits of "pet", so 99 is the most that keeps the pet's id.
constexpr int MostPetPieces = 99;

// A day stands for its midnight on the device's clock, the earliest one too ("no condition").
int64_t Milliseconds(DateTime time) {
    return JServerTime::DateTimeToMilliSeconds(time);
}

std::string ShortDate(DateTime time) {
    return ToText(time, Application::ShortDatePattern());
}

} // namespace

// In the order of the summary. The pet pieces come last, with their own line.
const UI_Maintenance_Mail::RewardInput UI_Maintenance_Mail::Rewards[] = {
    {&UI_Maintenance_Mail::InputCash, &MailData::cash, 10'000, "보석 + "},                    // untranslated
    {&UI_Maintenance_Mail::InputGold, &MailData::gold, 1'000'000, "골드 + "},                 // untranslated
    {&UI_Maintenance_Mail::InputEnergy, &MailData::st, 100, "에너지 + "},                     // untranslated
    {&UI_Maintenance_Mail::InputSkillStone, &MailData::ss, 5'000, "영혼석 + "},               // untranslated
    {&UI_Maintenance_Mail::InputMagicStone_1, &MailData::ms_1, 20'000, "마법석-투구 + "},     // untranslated
    {&UI_Maintenance_Mail::InputMagicStone_2, &MailData::ms_2, 20'000, "마법석-갑옷 + "},     // untranslated
    {&UI_Maintenance_Mail::InputMagicStone_3, &MailData::ms_3, 20'000, "마법석-무기 + "},     // untranslated
    {&UI_Maintenance_Mail::InputMagicStone_4, &MailData::ms_4, 20'000, "마법석-날개 + "},     // untranslated
    {&UI_Maintenance_Mail::InputMagicStone_5, &MailData::ms_5, 20'000, "마법석-악세사리 + "}, // untranslated
    {&UI_Maintenance_Mail::InputMagicPowerStone, &MailData::mps, 1'000, "마력석 + "},         // untranslated
    {&UI_Maintenance_Mail::InputEssence_1, &MailData::mc_1, 10'000, "정수-투구 + "},          // untranslated
    {&UI_Maintenance_Mail::InputEssence_2, &MailData::mc_2, 10'000, "정수-갑옷 + "},          // untranslated
    {&UI_Maintenance_Mail::InputEssence_3, &MailData::mc_3, 10'000, "정수-무기 + "},          // untranslated
    {&UI_Maintenance_Mail::InputEssence_4, &MailData::mc_4, 10'000, "정수-날개 + "},          // untranslated
    {&UI_Maintenance_Mail::InputEssence_5, &MailData::mc_5, 10'000, "정수-악세사리 + "},      // untranslated
    {&UI_Maintenance_Mail::InputMythic, &MailData::mts, 10'000, "신화석 + "},                 // untranslated
    {&UI_Maintenance_Mail::InputElixir, &MailData::el, 10'000, "엘릭서 + "},                  // untranslated
    {&UI_Maintenance_Mail::InputExchange, &MailData::echange, 1, "반지변환권 + "},            // untranslated
    {&UI_Maintenance_Mail::InputGoldHotTime, &MailData::ght, 3, "골드 핫타임 + "},            // untranslated
};

int UI_Maintenance_Mail::GetMaxDaysInMonth(int year, int month) {
    return ConsoleDatePicker::GetMaxDaysInMonth(year, month);
}

void UI_Maintenance_Mail::OnStart() {
    ConsoleDatePicker{InputExpiredYear, DropExpiredMonth, DropExpiredDay}.SetUp(*this, ExpiryOffsetDays);
    // A new reward needs its row in the table to be capped here, read by ToMailData and listed by
    // CheckFinal.
    for (const RewardInput& reward : Rewards)
        ConsoleForms::CapWhenEdited(*this, this->*reward.Input, reward.Cap);
    // The pieces have no row in the table, so their cap is set apart. Pet 12 with 5 pieces travels
    // as 1205; 100 pieces would carry over into the id and read as pet 13 with none.
    ConsoleForms::CapWhenEdited(*this, InputPetCount, MostPetPieces);
    InputPetId->OnEndEdit.Add({this, [this](const std::string&) { OnPetIdEdited(); }});
    ConsoleDatePicker{InputLoginYear, DropLoginMonth, DropLoginDay}.SetUp(*this, LoginOffsetDays);
    ConsoleDatePicker{InputCreatedYear, DropCreatedMonth, DropCreatedDay}.SetUp(*this, CreatedOffsetDays);
    const std::pair<Ref<Toggle>, const char*> languages[] = {
        {Toggle_ko, "ko"},       {Toggle_en, "en"}, {Toggle_ja, "ja"}, {Toggle_de, "de"}, {Toggle_fr, "fr"},
        {Toggle_es, "es"},       {Toggle_pt, "pt"}, {Toggle_ru, "ru"}, {Toggle_tr, "tr"}, {Toggle_zh_cn, "zh_cn"},
        {Toggle_zh_tw, "zh_tw"}, {Toggle_vi, "vi"}, {Toggle_th, "th"}};
    // The array ends with OnStart, so each handler keeps its own copy of the language code.
    for (const auto& [toggle, code] : languages)
        toggle->OnValueChanged.Add({this, [this, code = std::string(code)](bool on) {
                                        // A toggle that goes off reports as well. Ignoring it
                                        // keeps the new language, whichever of the two toggles
                                        // reports first.
                                        if (on) CurLang = code;
                                    }});
    // Runs on a change of the toggle, so the state in which the two panels start is not set here.
    // ToMailData reads the toggle itself, not the panels.
    ToggleIsToAll->OnValueChanged.Add({this, [this](bool on) {
                                           ObjToAll->SetActive(on);
                                           ObjToIndividual->SetActive(!on);
                                       }});
    ButtonPreview->OnClick.Add({this, [this] { Preview(); }});
    ButtonSubmit->OnClick.Add({this, [this] { AddMail(); }});
    InputUids->OnEndEdit.Add({this, [this](const std::string&) { OnUidsEdited(); }});
}

// The sign test comes first, so a zero or negative id never reaches the table. A pet counts as
// known when its row has a value under "rare".
bool UI_Maintenance_Mail::IsKnownPet(int petId) const {
    return petId > 0 && Tables::HasValue("pet", petId, "rare");
}

// The pet table is read afresh, and an id that it lacks is cleared at once.
void UI_Maintenance_Mail::OnPetIdEdited() {
    Tables::InitTable("pet", "Table/pet");
    if (!IsKnownPet(IntOf(*InputPetId))) InputPetId->SetTextSilently("");
}

// Blank lines and a closing line feed leave empty pieces after the split, and these are dropped:
// "11", a blank line and "12" give two ids. An empty text gives an empty list, which CheckMail
// refuses for a mail to listed players.
std::vector<std::string> UI_Maintenance_Mail::ReadUids(const std::string& text) {
    std::vector<std::string> uids;
    for (const std::string& uid : Split(ConsoleForms::PlainList(text), '\n'))
        if (!uid.empty()) uids.push_back(uid);
    return uids;
}

// Uids is what gets sent; the field is rewritten to show the operator the cleaned text. The ids
// are taken from the typed text before the field changes.
void UI_Maintenance_Mail::OnUidsEdited() {
    Uids = ReadUids(InputUids->Text());
    InputUids->SetTextSilently(ConsoleForms::PlainList(InputUids->Text()));
}

// Reads the controls without changing them, so AddMail and Preview can share it. The caps are not
// applied again here; that happened when the inputs were edited.
MailData UI_Maintenance_Mail::ToMailData() const {
    MailData mail;
    mail.contents_ko = InputContents_ko->Text();
    mail.contents_en = InputContents_en->Text();
    mail.contents_ja = InputContents_ja->Text();
    mail.contents_zh_cn = InputContents_zh_cn->Text();
    mail.contents_zh_tw = InputContents_zh_tw->Text();
    mail.contents_vi = InputContents_vi->Text();
    mail.contents_th = InputContents_th->Text();
    mail.contents_de = InputContents_de->Text();
    mail.contents_fr = InputContents_fr->Text();
    mail.contents_es = InputContents_es->Text();
    mail.contents_pt = InputContents_pt->Text();
    mail.contents_ru = InputContents_ru->Text();
    mail.contents_tr = InputContents_tr->Text();
    mail.expired_at = ConsoleDatePicker{InputExpiredYear, DropExpiredMonth, DropExpiredDay}.Value();
    for (const RewardInput& reward : Rewards)
        mail.*reward.Field = IntOf(*(this->*reward.Input));
    mail.pet = PackPet(IntOf(*InputPetId), IntOf(*InputPetCount));
    mail.is_tmail = ToggleIsToAll->IsOn() ? 1 : 0;
    // For listed players these members keep the values of a new record. The hidden panel may still
    // hold earlier entries, and they must not become conditions of such a mail.
    if (mail.is_tmail == 1) {
        mail.login_at = ConsoleDatePicker{InputLoginYear, DropLoginMonth, DropLoginDay}.Value();
        mail.created_at = ConsoleDatePicker{InputCreatedYear, DropCreatedMonth, DropCreatedDay}.Value();
        mail.key = InputKey->Text();
        mail.only_onestore = ToggleOnlyOneStore->IsOn() ? 1 : 0;
    }
    // Names the same fields as the Rewards table, by hand. A new row there needs its field here
    // too, or a mail with just that reward would be announced as one without a reward.
    for (const int amount :
         {mail.cash, mail.gold, mail.st, mail.ss, mail.ms_1, mail.ms_2, mail.ms_3, mail.ms_4, mail.ms_5, mail.mps,
          mail.ght, mail.mc_1, mail.mc_2, mail.mc_3, mail.mc_4, mail.mc_5, mail.mts, mail.el, mail.echange})
        if (amount >= 1) mail.has_reward = 1;
    return mail;
}

// The handler holds a copy of the record, so edits made after the submit change neither the
// summary's amounts nor the texts that go out.
void UI_Maintenance_Mail::AddMail() {
    const MailData mail = ToMailData();
    ConsoleForms::Submit(CheckMail(mail), {this, [this, mail] { CheckFinal(mail); }});
}

// The checks do not stop at a failure, and a later one overwrites the message. With a short Korean
// text and a past expiry date, the operator reads about the date first and about the text on the
// next try.
std::string UI_Maintenance_Mail::CheckMail(const MailData& mail) const {
    const DateTime now = Clock::Now();
    std::string message;
    if (Utf16Length(mail.contents_ko) < ShortestKorean)
        message = "한국어 메시지를 3자 이상 입력하세요.";                                                // untranslated
    if (Utf16Length(mail.contents_en) < ShortestEnglish) message = "영어 메시지를 6자 이상 입력하세요."; // untranslated
    // The picked day counts from its midnight. At 15:00 on the 10th, the 11th is 9 hours away and
    // is refused, while the 12th is 33 hours away and passes.
    if ((mail.expired_at - now).Days() < 1) message = "유효 기간이 1일도 되지 않습니다.";                // untranslated
    if (mail.is_tmail == 1) {
        // The same margin backwards: at 15:00 today's midnight is 15 hours ago and fails,
        // yesterday's is 39 hours ago and passes. A future day gives a negative span and fails
        // too.
        if ((now - mail.login_at).Days() < 1) message = "최근 로그인 조건이 하루도 되지 않습니다."; // untranslated
        if (Utf16Length(mail.key) < ShortestKey)
            message =
                "반드시 키 값을 설정해야합니다. key값은 유니크한 값으로 이전 값과 중복되지 않도록 날짜를 " // untranslated
                "넣어주세요."; // untranslated
    } else if (Uids.empty()) {
        // The ids come from the member, not from the record, so the result depends on the last
        // finished edit of the id field.
        message = "받을 대상 uid를 입력하세요."; // untranslated
    }
    // Zero means no pet and passes. Half an entry does not: 5 pieces without an id pack to 5,
    // whose id is 0, and pet 12 without pieces packs to 1200, whose detail is 0.
    if (mail.pet >= 1) {
        if (!IsKnownPet(RewardCodes::IdOf(mail.pet))) message = "올바른 소환수 id를 입력하세요."; // untranslated
        if (RewardCodes::DetailOf(mail.pet) < 1)
            message = "소환수 조각을 1~99개 사이로 지급이 가능합니다."; // untranslated
    }
    return message;
}

// Works from the record rather than the form, so the operator confirms the very amounts, dates and
// conditions that RunAddMail sends.
void UI_Maintenance_Mail::CheckFinal(const MailData& mail) {
    std::string text = "보관 기한 = " + ShortDate(mail.expired_at) + "\n"; // untranslated
    for (const RewardInput& reward : Rewards) {
        const int amount = mail.*reward.Field;
        if (amount <= 0) continue;
        text += reward.Label + std::to_string(amount);
        // This reward is a duration, so its number gets the Korean word for hours as its unit.
        if (reward.Field == &MailData::ght) text += "시간"; // untranslated
        text += "\n";
    }
    if (mail.only_onestore > 0) text += "원스토어 유저에게만 지급\n"; // untranslated
    if (mail.has_reward == 0) text += "보상 없는 메일\n";             // untranslated
    if (mail.pet > 0) {
        // The name lets the operator see whether the typed number is the pet that was meant.
        // CheckMail has already made sure that the id is in the table.
        const std::string name = Tables::GetAsString("pet", RewardCodes::IdOf(mail.pet), "t_name");
        text += Format("소환수 {0} {1}개\n", name, RewardCodes::DetailOf(mail.pet)); // untranslated
    }
    if (mail.is_tmail == 1)
        text += "모든 유저 지급 로그인 조건 = " + ShortDate(mail.login_at) + "\n"; // untranslated
    else
        text += Format("총 {0}명 유저에게 지급\n", Uids.size()); // untranslated
    text += "보내시겠습니까?";                                   // untranslated
    ConsoleForms::Confirm(text, {this, [this, mail] { RunAddMail(mail); }});
}

// The ids are those of the moment of Yes; everything else is the record of the submit.
void UI_Maintenance_Mail::RunAddMail(const MailData& mail) {
    const Common::JNet::MailDelivery delivery{.created_at = Milliseconds(mail.created_at),
                                              .expired_at = Milliseconds(mail.expired_at),
                                              .login_at = Milliseconds(mail.login_at),
                                              .uids = Uids};
    Common::JNet::AddMail(mail, delivery, {this, [this](const Value& reply) { AddMailResult(reply); }}, nullptr);
}

// The reply's content is not read; its arrival brings up the message.
void UI_Maintenance_Mail::AddMailResult(const Value&) {
    ConsoleForms::ShowResult("메일 지급 완료"); // untranslated
}

// Hands over a new record at each press, so later typing shows after the next press. With no check
// before it, a half-written mail can be looked at too.
void UI_Maintenance_Mail::Preview() {
    MailPreview->Refresh(MakeShared<MailData>(ToMailData()), true, CurLang);
}
