// Measures the function definitions of a C++ source, for the check that keeps functions short.
//
// A function's length is the count of lines from the line of its body's opening brace to the line of its closing
// brace, both counted, blank and comment lines too; the lines from a "clang-format off" comment to its
// "clang-format on" are hand-set tables, data, and do not count. A lambda or local class inside a function is part of
// that function; a lambda outside any function (in a table or a variable's initialiser) is a function of its own. A
// brace initialiser, an enum and a class are not functions. Braces in strings, characters, comments and preprocessor
// lines are not braces.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Lengths {

struct Function {
    std::string Name; // as written, with the classes that it is defined inside: "UI_Shop::Refresh", "Row::Cost"
    int Line = 0;     // of the opening brace, from 1
    int Length = 0;
};

// Every function defined in the source, in the order of their opening braces.
std::vector<Function> FunctionsIn(std::string_view source);

} // namespace Lengths
