/*
 * Runs a clock from the server's last reported instant plus the real seconds added each frame, and
 * derives deadlines and countdown texts from it. Init replaces the base instant and measures the
 * device's hour offset anew. Season and day changes are worked out in the Korea frame, where both
 * sides of a subtraction must carry the same shift. Some helpers read the device's clock instead,
 * so the two sources are not interchangeable.
 */
#include "game/framework/JServerTime.h"

#include "base/math/Numeric.h"
#include "base/time/Clock.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/framework/text/OrvikTrans.h"
#include "rules/DateCode.h"
#include "rules/KoreaTime.h"

COMPONENT(JServerTime, Component)

namespace {

constexpr int WorldBossOptionResetHour = 16;

TimeSpan Span(int64_t milliseconds) {
    return TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

int MinutesOfDay(TimeSpan span) {
    return span.Hours() * 60 + span.Minutes();
}

// One added day is enough, as the offsets used here stay above -24: at UTC-5 the difference from
// Korea is -14, which becomes 10.
int WrapBackwards(int hour) {
    return hour < 0 ? hour + 24 : hour;
}

// The shift goes into the number itself, so 00:00 UTC reads 09:00 while the kind still says UTC by
// default.
DateTime OnKoreaClock(int64_t instant, DateTimeKind kind = DateTimeKind::Utc) {
    return DateTime::FromUnixMs(KoreaTime::ToKoreaFrame(instant), kind);
}

} // namespace

void JServerTime::OnCreate() {
    SingletonAllTime::OnCreate();
    // The device's time stands in until Init, so Now() does not count from 1970.
    _now = Clock::NowMs();
}

void JServerTime::OnUpdate() {
    // Unscaled, so slowed or paused game time does not hold the clock back.
    _now_delta += Time::UnscaledDelta;
}

void JServerTime::Init(int64_t serverNow) {
    // Local wall time less the server's UTC. Rounding absorbs a small disagreement of the clocks,
    // so 9 h 20 s becomes 9; a half-hour zone is rounded to a whole hour too.
    GmtOffset = RoundToInt(static_cast<float>((Clock::Now() - DateTime::FromUnixMs(serverNow)).TotalHours()));
    _now = serverNow;
    _now_delta = 0;
}

bool JServerTime::IsStoredInstant(int64_t instant) {
    return instant >= 0;
}

int64_t JServerTime::CountedInstant(int64_t instant) {
    const int64_t server = Instance && Instance->_now > 0 ? Instance->Now() : 0;
    // With the clocks at 100 and 120, an instant of 150 becomes 120 while 110 stays.
    return Min(instant, Max(Clock::NowMs(), server));
}

int64_t JServerTime::Now() const {
    return TruncateToInt64(static_cast<double>(_now) + _now_delta * 1000);
}

DateTime JServerTime::NowDateTime() const {
    return MilliSecondsToDateTime(Now());
}

DateTime JServerTime::GetNowDateTimeForKorea() const {
    return OnKoreaClock(Now());
}

int64_t JServerTime::GetNowForKorea() const {
    return KoreaTime::ToKoreaFrame(Now());
}

int JServerTime::GetDeltaHourFromKorea() const {
    return GmtOffset - KoreaTime::OffsetHours;
}

int JServerTime::GetTomorrowMidNightHour() const {
    return WrapBackwards(GetDeltaHourFromKorea());
}

int JServerTime::GetWorldBossOptionResetHour() const {
    // No wrap at 24 is needed: even UTC+14 gives 5 + 16 = 21. UTC+0 gives -9 + 16 = 7.
    return WrapBackwards(GetDeltaHourFromKorea() + WorldBossOptionResetHour);
}

int64_t JServerTime::DateTimeToMilliSeconds(DateTime date) {
    return date.ToUniversalTime().UnixMs();
}

int64_t JServerTime::DateTimeToMilliSecondsGmtOffset(DateTime date, bool applyGmtOffset) const {
    return DateTimeToMilliSeconds(date.AddHours(applyGmtOffset ? GmtOffset : 0));
}

DateTime JServerTime::MilliSecondsToDateTime(int64_t date, bool applyGmtOffset, bool applyDeltaKorea) const {
    const int hours = applyDeltaKorea ? GetDeltaHourFromKorea() : GmtOffset;
    return DateTime::FromUnixMs(date).AddHours(applyGmtOffset ? hours : 0);
}

TimeSpan JServerTime::GetDelta(int64_t time1, int64_t time2) {
    return Span(time1 - time2);
}

DateTime JServerTime::GetNextDayDateTimeKorea() const {
    // The time left is measured on the server's clock but added to the device's, so the result
    // agrees with what the device itself displays.
    const DateTime midnight = Clock::Now() + GetDelta(KoreaTime::NextDay(Now()), Now());
    return {midnight.Year(), midnight.Month(), midnight.Day(), midnight.Hour(), midnight.Minute()};
}

DateTime JServerTime::GetNextWeekDateTimeKorea() const {
    // The digits are Korea's but the kind is Unspecified, so DateTimeToMilliSeconds would read the
    // result as the device's local time.
    return OnKoreaClock(KoreaTime::NextWeek(Now()), DateTimeKind::Unspecified);
}

DateTime JServerTime::GetNextMonthDateTimeKorea() const {
    return OnKoreaClock(KoreaTime::NextMonth(Now()), DateTimeKind::Unspecified);
}

int64_t JServerTime::SeasonMonday(int hour) const {
    return KoreaTime::ToKoreaFrame(KoreaTime::SeasonMonday(Now(), hour));
}

int64_t JServerTime::GetNextSeasonTime() const {
    return SeasonMonday(KoreaTime::SeasonEndHour);
}

int64_t JServerTime::GetNextSeasonOpenTime() const {
    return SeasonMonday(KoreaTime::SeasonOpenHour);
}

int64_t JServerTime::GetNextWorldDayChangeTime() const {
    return SeasonMonday(KoreaTime::WorldDayChangeHour);
}

int64_t JServerTime::GetRemainNextSeasonDateTimeKorea() const {
    // Both operands carry the Korea shift, which cancels out; with Now() the result would be off
    // by the whole offset.
    return GetNextSeasonTime() - GetNowForKorea();
}

int64_t JServerTime::GetRemainNextSeasonOpenDateTimeKorea() const {
    return GetNextSeasonOpenTime() - GetNowForKorea();
}

int64_t JServerTime::GetRemainNextWorldDayChangeDataTimeKorea() const {
    return GetNextWorldDayChangeTime() - GetNowForKorea();
}

int JServerTime::GetRemainToTomorrow() const {
    return TruncateToInt(static_cast<double>(DayChangedAt - GetNowForKorea()));
}

int64_t JServerTime::GetRemainToFewDays(int64_t startAt, int fewDays) const {
    return CalcRemainToFewDays(startAt, fewDays) - Now();
}

int64_t JServerTime::CalcRemainToFewDays(int64_t startAt, int fewDays) {
    // ONE_DAY makes the product 64-bit: 25 days are 2,160,000,000 ms, more than an int holds.
    return startAt + fewDays * ONE_DAY;
}

int64_t JServerTime::GetNextDayBySameTime(int64_t date) {
    return date + ONE_DAY;
}

bool JServerTime::IsEnableToDDay(DateTime date) {
    return date > Clock::Now();
}

std::string JServerTime::GetRemainTimeStr(int64_t date) const {
    return GetRemainTimeStr(MilliSecondsToDateTime(date) - Clock::Now());
}

std::string JServerTime::GetRemainTimeStr(TimeSpan span) {
    if (span.Days() >= 1) return OrvikTrans::Str("{0}일 남음", span.Days());
    if (span.Hours() >= 1) return OrvikTrans::Str("{0}시간 남음", span.Hours());
    // The floor of 1 also covers the last seconds and a date already past.
    return OrvikTrans::Str("{0}분 남음", Max(span.Minutes(), 1));
}

std::string JServerTime::GetTimeDayHoursMinutesSecondsAuto(int64_t tick) {
    const TimeSpan span = Span(tick);
    return span.Days() < 1 ? ToText(span, R"(hh\:mm\:ss)") : GetRemainTimeStr(span);
}

std::string JServerTime::GetTimeMinutesSeconds(int64_t tick) {
    const TimeSpan span = Span(tick);
    return Format("{0:00}:{1:00}", MinutesOfDay(span), span.Seconds());
}

std::string JServerTime::GetTimeMinutesSecondsMilliSeconds(int64_t tick) {
    // A tick of 3,725,250 gives "62:05.250", as hours are folded into the minutes.
    return Format("{0}.{1:000}", GetTimeMinutesSeconds(tick), Span(tick).Milliseconds());
}

std::string JServerTime::GetTimeHoursMinutesSeconds(int64_t tick) {
    const TimeSpan span = Span(tick);
    return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

std::string JServerTime::GetTimeDaysHoursMinutesSeconds(int64_t tick) {
    return Format("{0:00} {1}", Span(tick).Days(), GetTimeHoursMinutesSeconds(tick));
}

std::string JServerTime::GetDateTimeString(DateTime date) {
    return ToText(date, "yyyy/MM/dd HH:mm");
}

std::string JServerTime::GetTodayDateString() {
    return GetDateTimeString(OnKoreaClock(Clock::NowMs()));
}

int JServerTime::GetTodayDateNumber() {
    const DateTime today = OnKoreaClock(Clock::NowMs());
    return DateCode(today);
}

std::string JServerTime::GetDayTime(int startHour, int endHour) const {
    // SeasonMonday already holds Korea's shift, so only the device's difference from Korea is
    // added: at UTC+0, 13:00 becomes 04:00.
    const auto onDevice = [this](int hour) { return MilliSecondsToDateTime(SeasonMonday(hour), true, true); };
    return Format("{0} {1:h:mm tt}~{2:h:mm tt}", OrvikTrans::Str("월요일"), onDevice(startHour), onDevice(endHour));
}
