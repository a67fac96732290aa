/*
 * Gathers the lines of skeleton files under the skeleton that declares them, and builds a
 * definition at its first lookup. Adding a file does not look up bases, so the order of files does
 * not matter. A build replays the ancestors' lines from the oldest down and the skeleton's own
 * last, which lets an heir override what it inherits.
 */
#include "engine/animation/SkeletonLibrary.h"

#include "base/text/Strings.h"
#include "engine/animation/SkeletonBuilder.h"

void SkeletonLibrary::AddFile(std::string_view text, std::string_view fileName) {
    Entry* open = nullptr;
    for (SkeletonLine& line : SkeletonLine::Split(text, fileName)) {
        // Only an unindented "skeleton" opens a new entry, so one file can declare several.
        if (!line.Indented && line.Words.front() == "skeleton")
            open = &Declare(std::move(line));
        else if (open)
            open->Lines.push_back(std::move(line));
        else
            line.Fail("a file begins with \"skeleton NAME\"");
    }
}

SkeletonLibrary::Entry& SkeletonLibrary::Declare(SkeletonLine heading) {
    auto entry = std::make_unique<Entry>();
    entry->Heading = std::move(heading);
    // The reader keeps a reference to its line, so it is given the heading in its final home, not
    // the parameter that was moved from.
    WordReader words(entry->Heading);
    words.Accept("skeleton");
    entry->Name = words.Word();
    if (words.Accept("from")) entry->Base = words.Word();
    words.ExpectEnd();

    // The key is in lower case, so names that differ only in case clash. The check comes before
    // the move, which leaves the first declaration untouched.
    std::unique_ptr<Entry>& place = entries[ToLower(entry->Name)];
    if (place) entry->Heading.Fail("\"" + entry->Name + "\" is also declared at " + place->Heading.Place);
    place = std::move(entry);
    return *place;
}

SkeletonData SkeletonLibrary::Find(std::string_view name) {
    const auto found = entries.find(ToLower(name));
    if (found == entries.end()) return {};
    Entry& entry = *found->second;
    if (!entry.Built) {
        SkeletonBuilder builder(entry.Name);
        for (const Entry* ancestor : Lineage(entry))
            for (const SkeletonLine& line : ancestor->Lines)
                builder.Read(line);
        // Stored only once the build has succeeded, so a faulty skeleton throws again at each
        // lookup instead of leaving a half-built one.
        entry.Built = std::make_unique<SkeletonDefinition>(builder.Finish());
    }
    return SkeletonData(entry.Built.get());
}

std::vector<const SkeletonLibrary::Entry*> SkeletonLibrary::Lineage(const Entry& entry) const {
    std::vector<const Entry*> lineage{&entry};
    while (!lineage.front()->Base.empty()) {
        const Entry& heir = *lineage.front();
        const auto base = entries.find(ToLower(heir.Base));
        if (base == entries.end()) heir.Heading.Fail("there is no skeleton \"" + heir.Base + "\"");
        // A lineage without repeats cannot be longer than the number of entries. With just A from
        // B and B from A, it grows to A, B, A, and 3 > 2 ends the loop.
        if (lineage.size() > entries.size()) heir.Heading.Fail("a skeleton cannot build on itself");
        lineage.insert(lineage.begin(), base->second.get());
    }
    return lineage;
}

std::vector<std::string> SkeletonLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [key, entry] : entries)
        names.push_back(entry->Name);
    return names;
}
