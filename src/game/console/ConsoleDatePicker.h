// The operator console's day picker: a year typed as digits, a month drop-down whose options are "1" to "12", and a
// day drop-down rebuilt for the chosen month. Its value is that day at midnight on the device's clock.
#pragma once

#include "base/time/DateTime.h"
#include "engine/scene/Ref.h"

class Component;
class Dropdown;
class InputField;

struct ConsoleDatePicker {
    Ref<InputField> Year;
    Ref<Dropdown> Month, Day;

    // The days of the month in that year of the Gregorian calendar.
    static int GetMaxDaysInMonth(int year, int month);

    // Opens on today plus the offset in whole days, and rebuilds the days whenever the month changes. The handler
    // belongs to the owner.
    void SetUp(Component& owner, int offsetDays) const;
    // Refills the days for month option monthIndex and the typed year; the chosen day index stays as it was.
    void RebuildDays(int monthIndex) const;
    // The chosen day at 00:00, without a zone.
    DateTime Value() const;
};
