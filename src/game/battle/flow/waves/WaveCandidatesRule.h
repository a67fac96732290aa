// How many maps there are for each chapter and wave level.
#pragma once

#include "engine/scene/Component.h"

struct WaveCandidatesByGroup {
    int Group = 0; // a wave level
    int Count = 0;
    bool UseCommonPath = false; // the maps lie in a shared folder, not in the chapter's
};

struct WaveCandidatesByChapter {
    int chapter = 0;
    std::vector<WaveCandidatesByGroup> Groups;
};

class WaveCandidatesRule : public Component {
public:
    // The first entry also serves every chapter that has none.
    std::vector<WaveCandidatesByChapter> Chapters;
};
