// Commands that let time pass and check what comes of it.

#include "base/Format.h"
#include "drive/Command.h"
#include "drive/Targets.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"

#include <map>

namespace {

using Test = bool (*)(const std::string& wanted);

const std::map<std::string, Test> Tests = {
    {"scene", [](const std::string& name) { return Scenes::CurrentName() == name && !Scenes::IsLoading(); }},
    {"text", [](const std::string& text) { return !Targets::Showing(text).empty(); }},
    {"object", [](const std::string& name) { return !Targets::Named(name).empty(); }},
};

void Wait(Driver& driver, const ScriptLine& line) {
    driver.RunSeconds(line.Float(0));
}

// What is left of the line may only be "within SECONDS".
float PatienceFrom(const ScriptLine& line, int argument) {
    if (line.Count() == argument) return Driver::DefaultPatience;
    if (line.Count() != argument + 2 || line.Text(argument) != "within") Fail("only \"within SECONDS\" may follow");
    return line.Float(argument + 1);
}

void Until(Driver& driver, const ScriptLine& line) {
    if (line.Text(0) == "quit") {
        driver.ExpectsQuit = true;
        if (!driver.RunUntil(Application::IsQuitting, PatienceFrom(line, 1))) Fail("the game did not quit");
        return;
    }
    bool negated = line.Text(0) == "no";
    int first = negated ? 1 : 0;
    auto test = Tests.find(line.Text(first));
    if (test == Tests.end()) Fail("cannot wait for a {0}", line.Text(first));

    const std::string& wanted = line.Text(first + 1);
    if (!driver.RunUntil([&] { return test->second(wanted) != negated; }, PatienceFrom(line, first + 2)))
        Fail("gave up waiting for {0}. {1}", line.Rest(0), Targets::DescribeScreen());
}

void ExpectError(Driver& driver, const ScriptLine& line) {
    driver.Errors.Expect(line.Text(0));
}

} // namespace

DRIVER_COMMAND("wait", "SECONDS", 1, 1, Wait);
DRIVER_COMMAND("until", "([no] scene NAME | [no] text \"TEXT\" | [no] object NAME | quit) [within SECONDS]", 1, 5,
               Until);
DRIVER_COMMAND("expect-error", "\"TEXT\"", 1, 1, ExpectError);
