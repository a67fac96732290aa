#pragma once

#include "base/data/OrderedMap.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonDefinition.h"
#include "engine/animation/SkeletonLine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The skeletons of a set of files. Each is built when it is first asked for, so one may build on another that a later
// file declares.
class SkeletonLibrary {
public:
    void AddFile(std::string_view text, std::string_view fileName);

    // The name ignores case. The handle lives as long as the library.
    SkeletonData Find(std::string_view name);
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::string Name, Base;
        SkeletonLine Heading;
        std::vector<SkeletonLine> Lines;
        std::unique_ptr<SkeletonDefinition> Built;
    };

    Entry& Declare(SkeletonLine heading);
    // The skeleton and those it builds on, the oldest first.
    std::vector<const Entry*> Lineage(const Entry& entry) const;

    OrderedMap<std::string, std::unique_ptr<Entry>> entries;
};
