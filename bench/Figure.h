#pragma once

// Adds a line "name value" to the end of the report. Any file in this folder may register one, with the most that
// the figure may come to, its mark, where it has one:
//
//     double MeasureLoadTime() { ... }
//     FIGURE(scene_load_ms, MeasureLoadTime, 20)
//
// Each is measured in an empty scene with fresh statics. A figure beyond its mark fails the program.
#define FIGURE(name, ...) static const Figure name##Figure(#name, __VA_ARGS__);

#include <cstdint>
#include <limits>

struct Figure {
    Figure(const char* name, double (*measure)(), double mark = std::numeric_limits<double>::infinity());
};

// How often operator new has been called on this thread.
int64_t AllocationCount();
