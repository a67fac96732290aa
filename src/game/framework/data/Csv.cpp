/*
 * Passes text, given directly or read from an asset, to the table parsers of the rules, and fails
 * on a missing asset except in ReadShallow.
 */
#include "game/framework/data/Csv.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/assets/Assets.h"
#include "rules/tables/Csv.h"

Table Entity::Csv::ReadForEncription(std::string_view fileText, std::string_view headerKey) {
    return ::Csv::ReadQuoted(fileText, headerKey);
}

// The leading :: matters: a plain Csv here would name this class, and the call would recurse.
Table Entity::Csv::ReadFaster(std::string_view fileText, std::string_view headerKey) {
    return ::Csv::ReadFaster(fileText, headerKey);
}

Table Entity::Csv::Read(std::string_view filename, std::string_view headerKey) {
    return ::Csv::ReadQuoted(ReadText(filename), headerKey, std::string(filename));
}

OrderedMap<std::string, std::string> Entity::Csv::ReadShallow(std::string_view filename) {
    OrderedMap<std::string, std::string> cells;
    // Checked first because ReadText fails on a missing asset.
    if (!Assets::Find(filename)) return cells;
    for (auto& [first, second] : ::Csv::ReadShallow(ReadText(filename)))
        cells.TryAdd(first, std::move(second));
    return cells;
}

std::vector<std::string> Entity::Csv::GetWords(std::string_view filename) {
    return ::Csv::GetWords(ReadText(filename));
}

std::string Entity::Csv::ReadText(std::string_view filename) {
    const std::optional<std::string> text = Assets::Read(filename);
    if (!text) Fail("there is no asset {0}", filename);
    // A byte-order mark left in place would become part of the first cell, and so of the first
    // column's name.
    return TrimEnd(WithoutByteOrderMark(*text), "\r\n");
}
