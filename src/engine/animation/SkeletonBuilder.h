#pragma once

#include "engine/animation/SkeletonDefinition.h"
#include "engine/animation/SkeletonLine.h"

#include <string>
#include <vector>

// Turns the lines of a skeleton, after those of the skeletons it builds on, into a definition. A bone, slot or
// animation that is named again replaces the earlier one in its place. docs/figures.md describes the lines.
class SkeletonBuilder {
public:
    explicit SkeletonBuilder(std::string name);

    // The line must outlive the builder.
    void Read(const SkeletonLine& line);
    SkeletonDefinition Finish();

private:
    // Animations are resolved last, so that one which is `like` another follows a later version of it.
    struct ClipLines {
        std::string Name;
        const SkeletonLine* Heading = nullptr;
        std::vector<const SkeletonLine*> Timelines;
    };

    void ReadBone(WordReader& words);
    void ReadSlot(WordReader& words);
    void ReadSlotOptions(WordReader& words, Slot& slot);
    void ReadAttachment(WordReader& words);
    void ReadPicture(WordReader& words);
    void ReadAnimation(WordReader& words);
    int Attach(int slot, const std::string& name, WordReader& words);

    SkeletonClip BuildClip(const ClipLines& lines, size_t depth) const;
    Timeline ReadTimeline(const SkeletonLine& line) const;
    void ReadKeys(WordReader& words, Timeline& timeline) const;
    KeyValue ReadValue(WordReader& words, const Timeline& timeline) const;

    SkeletonDefinition skeleton;
    std::string palette;
    std::vector<ClipLines> clips;
    int openClip = -1;
};
