#pragma once

// Adds a line "name value" to the end of the report. Any file in this folder may register one:
//
//     double MeasureLoadTime() { ... }
//     FIGURE(scene_load_ms, MeasureLoadTime)
//
// Each is measured in an empty scene with fresh statics.
#define FIGURE(name, measure) static const Figure name##Figure(#name, measure);

#include <cstdint>

struct Figure {
    Figure(const char* name, double (*measure)());
};

// How often operator new has been called on this thread.
int64_t AllocationCount();
