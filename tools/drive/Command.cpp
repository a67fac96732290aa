/*
 * Keeps the commands by name: DRIVER_COMMAND registers them during static initialisation, and For
 * hands one out only once the line's argument count fits it.
 */
#include "drive/Command.h"

#include "base/text/Format.h"

#include <map>

namespace {

// The map is built on first use, because registrations in other files may run before a global of
// this file would exist.
std::map<std::string_view, Command>& Commands() {
    static std::map<std::string_view, Command> commands;
    return commands;
}

} // namespace

bool Command::Register(const Command& command) {
    if (!Commands().emplace(command.Name, command).second) Fail("two commands are called {0}", command.Name);
    return true;
}

const Command& Command::For(const ScriptLine& line) {
    auto found = Commands().find(line.Name());
    if (found == Commands().end()) Fail("there is no command {0}", line.Name());
    const Command& command = found->second;
    if (line.Count() < command.FewestArguments || line.Count() > command.MostArguments)
        Fail("usage: {0} {1}", command.Name, command.Usage);
    return command;
}

std::string Command::DescribeAll() {
    std::string text;
    // The map keeps its keys sorted, so the list is alphabetical whatever the order of
    // registration.
    for (const auto& [name, command] : Commands())
        text += Format("  {0} {1}\n", name, command.Usage);
    return text;
}
