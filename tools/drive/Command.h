#pragma once

#include "base/Macros.h"
#include "drive/Driver.h"
#include "drive/ScriptLine.h"

// Adds a command to the driver, from any file of tools/drive:
//
//     DRIVER_COMMAND("wait", "SECONDS", 1, 1, Wait);
//
// The numbers are the fewest and the most arguments. The function fails the script by throwing.
#define DRIVER_COMMAND(...) static const bool UNIQUE_NAME(command) = Command::Register({__VA_ARGS__})

struct Command {
    std::string_view Name, Usage;
    int FewestArguments, MostArguments;
    void (*Run)(Driver& driver, const ScriptLine& line);

    static bool Register(const Command& command);
    // Throws when there is no such command, or the line has too few or too many arguments for it.
    static const Command& For(const ScriptLine& line);
    // One line a command.
    static std::string DescribeAll();
};
