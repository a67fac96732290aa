// Commands that reach behind the game: the server, the clock and the other services.

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/time/Clock.h"
#include "drive/Command.h"
#include "drive/ServerCalls.h"
#include "game/framework/JServerTime.h"
#include "rules/JNetResult.h"
#include "services/local/LocalServices.h"

#include <climits>
#include <cstdio>

// Gives scripts a hand on the local services: calls to the backend as an operator, shifts of the
// clock, and courier calls that fail, are refused or come late. The log is written on both sides
// of a call, so one that never returns leaves only its first line. The commands keep no state of
// their own; what they set lives in LocalServices, Clock and JServerTime.
Value CallAsOperator(const std::string& name, const Value& request) {
    Log::Info("[drive] calling " + name);
    const Value reply = LocalServices::Current().Backend.CallAsOperator(name, request);
    Log::Info("[drive] called " + name);
    return reply;
}

namespace {

void Call(Driver&, const ScriptLine& line) {
    const Value request = line.Count() > 1 ? Value::Parse(line.Rest(1)) : Value::Object();
    const Value reply = CallAsOperator(line.Text(0), request);
    // Printed before the result code is checked, so the script's output shows the whole reply even
    // when the command then fails.
    std::puts(reply.ToJson().c_str());
    const auto code = static_cast<JNetResult>(reply["fc_result"].AsInt());
    if (code != JNetResult::Success) Fail("{0} answered {1}", line.Text(0), code);
}

// Back, the wall clocks move as a player sets them, and the time that the frames count goes on.
void MoveClock(Driver&, const ScriptLine& line) {
    const TimeSpan span = TimeSpan::FromHours(ParseDouble(line.Text(0)));
    // For -1.5 hours the clock is fixed 5,400,000 milliseconds earlier, with the present UTC
    // offset kept; zero or more advances it.
    if (span.TotalMilliseconds() < 0)
        Clock::Fix(Clock::NowMs() + int64_t(span.TotalMilliseconds()), Clock::UtcOffset(Clock::NowMs()));
    else
        Clock::Advance(span.TotalSeconds());
    // The server time is set separately, and only if a scene has created it.
    if (const Ref<JServerTime> time = JServerTime::Instance) time->Init(time->Now() + span.TotalMilliseconds());
}

void MakeFail(Driver&, const ScriptLine& line) {
    // Without a count, one call is affected.
    LocalServices::Current().Courier.Fail(line.Text(0), line.Count() > 1 ? line.Int(1) : 1);
}

void MakeRefuse(Driver&, const ScriptLine& line) {
    LocalServices::Current().Courier.Refuse(line.Text(0), line.Count() > 1 ? line.Int(1) : 1);
}

void Delay(Driver&, const ScriptLine& line) {
    LocalServices::Current().Courier.Delay(line.Text(0), line.Float(1));
}

} // namespace

DRIVER_COMMAND("call", "FUNCTION [JSON]", 1, INT_MAX, Call);
DRIVER_COMMAND("clock", "HOURS", 1, 1, MoveClock);
DRIVER_COMMAND("fail", "FUNCTION [COUNT]", 1, 2, MakeFail);
DRIVER_COMMAND("refuse", "FUNCTION [COUNT]", 1, 2, MakeRefuse);
DRIVER_COMMAND("delay", "FUNCTION SECONDS", 2, 2, Delay);
