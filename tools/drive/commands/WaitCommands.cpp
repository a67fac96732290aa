// Commands that let time pass and check what comes of it.

#include "base/text/Format.h"
#include "drive/Command.h"
#include "drive/Targets.h"
#include "drive/autoplay/Autoplay.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"

#include <map>
#include <optional>

namespace {

// Seconds that autoplay may go on when its line has no "within"; Until falls back to
// Driver::DefaultPatience instead.
constexpr float AutoplayPatience = 600;

using Test = bool (*)(const std::string& wanted);

// A scene counts only once loading is over, so "no scene NAME" is also met while anything loads.
const std::map<std::string, Test> Tests = {
    {"scene", [](const std::string& name) { return Scenes::CurrentName() == name && !Scenes::IsLoading(); }},
    {"text", [](const std::string& text) { return !Targets::Showing(text).empty(); }},
    {"object", [](const std::string& name) { return !Targets::Named(name).empty(); }},
};

void Wait(Driver& driver, const ScriptLine& line) {
    driver.RunSeconds(line.Float(0));
}

// What is left of the line may only be "within SECONDS".
std::optional<float> PatienceFrom(const ScriptLine& line, int argument) {
    // `argument` is the number of words already used: "scene Town within 5" arrives with 2, so
    // Count() must be 2 or 4.
    if (line.Count() == argument) return std::nullopt;
    if (line.Count() != argument + 2 || line.Text(argument) != "within") Fail("only \"within SECONDS\" may follow");
    return line.Float(argument + 1);
}

struct Goal {
    std::function<bool()> IsMet;
    std::optional<float> Patience;
};

Goal GoalFrom(const ScriptLine& line, int argument) {
    const bool negated = line.Text(argument) == "no";
    // `negated` adds 0 or 1: in "no text Hello within 5" the kind is word 1, the text word 2, and
    // the patience starts at word 3.
    const int first = argument + negated;
    const auto test = Tests.find(line.Text(first));
    if (test == Tests.end()) Fail("cannot wait for a {0}", line.Text(first));
    // The captures are copies, and the iterator points into the constant Tests, so the goal can
    // outlive this call.
    return {[=, wanted = line.Text(first + 1)] { return test->second(wanted) != negated; },
            PatienceFrom(line, first + 2)};
}

void Until(Driver& driver, const ScriptLine& line) {
    // "quit" takes no name and is not in Tests, so it must be caught before GoalFrom, which would
    // refuse it.
    if (line.Text(0) == "quit") {
        driver.ExpectsQuit = true;
        if (!driver.RunUntil(Application::IsQuitting, PatienceFrom(line, 1).value_or(Driver::DefaultPatience)))
            Fail("the game did not quit");
        return;
    }
    const Goal goal = GoalFrom(line, 0);
    if (!driver.RunUntil(goal.IsMet, goal.Patience.value_or(Driver::DefaultPatience)))
        Fail("gave up waiting for {0}. {1}", line.Rest(0), Targets::DescribeScreen());
}

void PlayUntil(Driver& driver, const ScriptLine& line) {
    // As an index, `isIdle` skips the optional first word: "idly until scene Town" has "until" at
    // 1 and its goal at 2.
    const bool isIdle = line.Text(0) == "idly";
    if (line.Text(isIdle) != "until") Fail("\"until\" must follow");
    const Goal goal = GoalFrom(line, isIdle + 1);
    if (!Autoplay(driver, goal.IsMet, goal.Patience.value_or(AutoplayPatience), isIdle))
        Fail("gave up playing {0}. {1}", line.Rest(0), Targets::DescribeScreen());
}

// PlayRun runs this without first bringing up a scene, so a script can expect errors of the start.
void ExpectError(Driver& driver, const ScriptLine& line) {
    driver.Errors.Expect(line.Text(0));
}

} // namespace

DRIVER_COMMAND("wait", "SECONDS", 1, 1, Wait);
DRIVER_COMMAND("until", "([no] scene NAME | [no] text \"TEXT\" | [no] object NAME | quit) [within SECONDS]", 1, 5,
               Until);
// The longest form, "idly until no text Hello within 5", has 7 words.
DRIVER_COMMAND("autoplay", "[idly] until CONDITION [within SECONDS]", 3, 7, PlayUntil);
DRIVER_COMMAND("expect-error", "\"TEXT\"", 1, 1, ExpectError);
