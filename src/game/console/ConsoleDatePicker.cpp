#include "game/console/ConsoleDatePicker.h"

#include "base/text/Parse.h"
#include "base/time/Clock.h"
#include "engine/scene/Component.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"

int ConsoleDatePicker::GetMaxDaysInMonth(int year, int month) {
    return DateTime::DaysInMonth(year, month);
}

void ConsoleDatePicker::SetUp(Component& owner, int offsetDays) const {
    Month->OnValueChanged.Add({&owner, [picker = *this](int index) { picker.RebuildDays(index); }});
    const DateTime day = Clock::Now().AddDays(offsetDays);
    Year->SetText(std::to_string(day.Year()));
    Month->SetValueSilently(day.Month() - 1);
    RebuildDays(day.Month() - 1);
    Day->SetValue(day.Day() - 1);
}

// The year is read as typed; a year that is no number is not the picker's to mend.
void ConsoleDatePicker::RebuildDays(int monthIndex) const {
    const int month = ParseInt(Month->Options().at(monthIndex));
    const int year = ParseInt(Year->Text());
    const int kept = Day->GetValue();
    std::vector<std::string> days;
    for (int day = 1; day <= GetMaxDaysInMonth(year, month); ++day)
        days.push_back(std::to_string(day));
    Day->SetOptions(days);
    // The list may have grown shorter under the choice: it then names the month's last day.
    Day->SetValueSilently(kept);
}

DateTime ConsoleDatePicker::Value() const {
    const int year = ParseInt(Year->Text());
    const int month = ParseInt(Month->Options().at(Month->GetValue()));
    const int day = ParseInt(Day->Options().at(Day->GetValue()));
    return DateTime(year, month, day);
}
