/*
 * Lets an operator set a maintenance window and its notice texts, and sends them once confirmed.
 * OnStart fills the year, hour and minute lists and ties the day lists to the months, which has to
 * happen before Refresh can find the loaded values in them. A submit runs through CheckNotice and
 * CheckFinal to RunAddNotice. No copy of the form is kept between these steps: the dropdowns and
 * text fields are the state, and they are read anew when needed.
 */
#include "game/console/UI_Maintenance_Notice.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/time/Clock.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/requests/OperatorRequests.h"
#include "game/console/ConsoleDatePicker.h"
#include "game/console/ConsoleForms.h"
#include "game/framework/JServerTime.h"

COMPONENT(UI_Maintenance_Notice, Component, DropStartYear, DropStartMonth, DropStartDay, DropStartHour, DropStartMin,
          DropEndYear, DropEndMonth, DropEndDay, DropEndHour, DropEndMin, InputContents_ko, InputContents_en,
          InputContents_ja, InputContents_de, InputContents_fr, InputContents_es, InputContents_zh_cn,
          InputContents_zh_tw, ButtonSubmit)

namespace {

// Takes the number from the entry's label, since the index differs from it: day 1 sits at index 0,
// and this year at index 1 of a list that starts with last year. An index outside the list throws
// from at().
int Chosen(const Dropdown& drop) {
    return ParseInt(drop.Options().at(drop.GetValue()));
}

// The first entry that reads as the number, or else the first entry.
void Choose(Dropdown& drop, int number) {
    const std::vector<std::string> options = drop.Options();
    const std::string text = std::to_string(number);
    int index = 0;
    // Labels are compared as plain text, so 5 matches "5" but not "05". Numbers writes them
    // without leading zeros for that match. A year outside the list falls back to the first entry.
    for (size_t i = 0; i < options.size(); ++i) {
        if (options[i] == text) {
            index = static_cast<int>(i);
            break;
        }
    }
    drop.SetValue(index);
}

std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> numbers;
    for (int number = from; number <= to; ++number)
        numbers.push_back(std::to_string(number));
    return numbers;
}

// Refills the days of one side for month entry index and the side's chosen year.
void RebuildDays(const Dropdown& year, const Dropdown& month, Dropdown& day, int index) {
    // An index, not a day number, read before the list is replaced. Index 14 is day 15 before and
    // after the refill.
    const int kept = day.GetValue();
    day.SetOptions(Numbers(1, ConsoleDatePicker::GetMaxDaysInMonth(Chosen(year), ParseInt(month.Options().at(index)))));
    day.SetValueSilently(kept);
}

DateTime Compose(const Dropdown& year, const Dropdown& month, const Dropdown& day, const Dropdown& hour,
                 const Dropdown& minute) {
    return DateTime(Chosen(year), Chosen(month), Chosen(day), Chosen(hour), Chosen(minute));
}

// Pads all but the year to two digits: 5 March 2024, 9:07 becomes 2024/03/05 09:07.
std::string Written(DateTime time) {
    return Format("{0}/{1:00}/{2:00} {3:00}:{4:00}", time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute());
}

// The order matters. Choosing the month can set off RebuildDays, which needs the year already in
// place, and the day must be looked up in the refilled list. For 29 February, the leap year has to
// be chosen before the month.
void Show(Dropdown& year, Dropdown& month, Dropdown& day, Dropdown& hour, Dropdown& minute, DateTime time) {
    Choose(year, time.Year());
    Choose(month, time.Month());
    Choose(day, time.Day());
    Choose(hour, time.Hour());
    Choose(minute, time.Minute());
}

} // namespace

void UI_Maintenance_Notice::OnStart() {
    InitStartEndAt();
    InitSubmitButton();
}

// The month handlers pass on the index they receive, and RebuildDays looks up the month's label
// with it. The year lists are appended to, while the hour and minute lists are replaced.
void UI_Maintenance_Notice::InitStartEndAt() {
    DropStartMonth->OnValueChanged.Add(
        {this, [this](int index) { RebuildDays(*DropStartYear, *DropStartMonth, *DropStartDay, index); }});
    DropEndMonth->OnValueChanged.Add(
        {this, [this](int index) { RebuildDays(*DropEndYear, *DropEndMonth, *DropEndDay, index); }});
    // Last year, this year and next year, so a window across New Year can be picked from either
    // side of it.
    const int year = Clock::Now().Year();
    for (const Ref<Dropdown>& drop : {DropStartYear, DropEndYear})
        for (int y = year - 1; y <= year + 1; ++y)
            drop->AddOption(std::to_string(y));
    for (const Ref<Dropdown>& drop : {DropStartHour, DropEndHour})
        drop->SetOptions(Numbers(0, 23));
    for (const Ref<Dropdown>& drop : {DropStartMin, DropEndMin})
        drop->SetOptions(Numbers(0, 59));
}

void UI_Maintenance_Notice::InitSubmitButton() {
    ButtonSubmit->OnClick.Add({this, [this] { Submit(); }});
}

void UI_Maintenance_Notice::Submit() {
    ConsoleForms::Submit(CheckNotice(), {this, [this] { CheckFinal(); }});
}

// Replaces whatever stands in the form with the loaded data, unsent edits included.
void UI_Maintenance_Notice::Refresh() {
    RefreshStartAt();
    RefreshEndAt();
    RefreshContents();
}

void UI_Maintenance_Notice::RefreshStartAt() {
    Show(*DropStartYear, *DropStartMonth, *DropStartDay, *DropStartHour, *DropStartMin,
         JMaintenanceData::Instance->StartAt);
}

void UI_Maintenance_Notice::RefreshEndAt() {
    Show(*DropEndYear, *DropEndMonth, *DropEndDay, *DropEndHour, *DropEndMin, JMaintenanceData::Instance->EndAt);
}

void UI_Maintenance_Notice::RefreshContents() {
    const JMaintenanceData& data = *JMaintenanceData::Instance;
    InputContents_ko->SetText(data.Contents_ko);
    InputContents_en->SetText(data.Contents_en);
    InputContents_ja->SetText(data.Contents_ja);
    InputContents_de->SetText(data.Contents_de);
    InputContents_fr->SetText(data.Contents_fr);
    InputContents_es->SetText(data.Contents_es);
    InputContents_zh_cn->SetText(data.Contents_zh_cn);
    InputContents_zh_tw->SetText(data.Contents_zh_tw);
}

DateTime UI_Maintenance_Notice::GetStartAt() const {
    return Compose(*DropStartYear, *DropStartMonth, *DropStartDay, *DropStartHour, *DropStartMin);
}

DateTime UI_Maintenance_Notice::GetEndAt() const {
    return Compose(*DropEndYear, *DropEndMonth, *DropEndDay, *DropEndHour, *DropEndMin);
}

// Equal times fail as well, so a window lasts at least one minute. The texts are not checked, and
// an empty one passes.
std::string UI_Maintenance_Notice::CheckNotice() const {
    return GetStartAt() < GetEndAt() ? "" : "점검 시작/종료 시간을 다시 확인해주세요."; // untranslated
}

void UI_Maintenance_Notice::CheckFinal() {
    const std::string text =
        Format("점검 시작 = {0}\n점검 종료 = {1}\n\n이대로 점검 공지를 세팅하시겠습니까?", // untranslated
               Written(GetStartAt()), Written(GetEndAt()));
    // The handler carries no values: RunAddNotice reads the form again at the moment of Yes.
    ConsoleForms::Confirm(text, {this, [this] { RunAddNotice(); }});
}

void UI_Maintenance_Notice::RunAddNotice() {
    // Designated initializers must follow the order in which Notice declares its members, so a new
    // language goes in at its declared place.
    Common::JNet::Notice notice{.start_at = JServerTime::DateTimeToMilliSeconds(GetStartAt()),
                                .end_at = JServerTime::DateTimeToMilliSeconds(GetEndAt()),
                                .contents_ko = InputContents_ko->Text(),
                                .contents_en = InputContents_en->Text(),
                                .contents_ja = InputContents_ja->Text(),
                                .contents_de = InputContents_de->Text(),
                                .contents_fr = InputContents_fr->Text(),
                                .contents_es = InputContents_es->Text(),
                                .contents_zh_cn = InputContents_zh_cn->Text(),
                                .contents_zh_tw = InputContents_zh_tw->Text()};
    Common::JNet::AddNotice(notice, {this, [this](const Value& reply) { AddNoticeResult(reply); }}, nullptr);
}

// The reply's content plays no part in the message.
void UI_Maintenance_Notice::AddNoticeResult(const Value&) {
    ConsoleForms::ShowResult("공지 세팅 완료"); // untranslated
}
