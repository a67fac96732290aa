#pragma once

// A name for a file-level object that only exists to register something.
#define UNIQUE_NAME(prefix) UNIQUE_NAME_JOIN(prefix, __COUNTER__)
#define UNIQUE_NAME_JOIN(a, b) UNIQUE_NAME_PASTE(a, b)
#define UNIQUE_NAME_PASTE(a, b) a##b

// Expands to macro(argument) for each of up to some 340 arguments.
#define FOR_EACH(macro, ...) __VA_OPT__(FOR_EACH_RESCAN(FOR_EACH_STEP(macro, __VA_ARGS__)))
#define FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(FOR_EACH_AGAIN FOR_EACH_PARENS(macro, __VA_ARGS__))
#define FOR_EACH_AGAIN() FOR_EACH_STEP
#define FOR_EACH_PARENS ()
#define FOR_EACH_RESCAN(...) FOR_EACH_RESCAN3(FOR_EACH_RESCAN3(FOR_EACH_RESCAN3(FOR_EACH_RESCAN3(__VA_ARGS__))))
#define FOR_EACH_RESCAN3(...) FOR_EACH_RESCAN2(FOR_EACH_RESCAN2(FOR_EACH_RESCAN2(FOR_EACH_RESCAN2(__VA_ARGS__))))
#define FOR_EACH_RESCAN2(...) FOR_EACH_RESCAN1(FOR_EACH_RESCAN1(FOR_EACH_RESCAN1(FOR_EACH_RESCAN1(__VA_ARGS__))))
#define FOR_EACH_RESCAN1(...) FOR_EACH_RESCAN0(FOR_EACH_RESCAN0(FOR_EACH_RESCAN0(FOR_EACH_RESCAN0(__VA_ARGS__))))
#define FOR_EACH_RESCAN0(...) __VA_ARGS__
