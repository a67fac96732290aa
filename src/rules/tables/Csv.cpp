/*
 * Splits CSV text into tables, key and value pairs or lists of words. ReadQuoted and ReadFaster
 * share Read and differ only in the Dialect they hand it: the quoted one keeps commas inside
 * quotes and blank lines, the plain one splits at every comma and drops blank lines. The pieces
 * are views into the caller's text, which must outlive them; cleaning a cell makes a string of its
 * own.
 */
#include "rules/tables/Csv.h"

#include "rules/tables/Table.h"

#include <algorithm>
#include <unordered_set>

namespace {

using Pieces = std::vector<std::string_view>;

// The three steps in which the formats differ, called by Read in this order: text to lines, line
// to cells, cell to its final text.
struct Dialect {
    Pieces (*Lines)(std::string_view);
    Pieces (*Cells)(std::string_view);
    std::string (*Clean)(std::string_view);
};

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Strips every quote at both ends, so a cell of nothing but quotes becomes empty; quotes inside
// the text stay.
std::string_view TrimQuotes(std::string_view cell) {
    const size_t first = cell.find_first_not_of('"');
    if (first == std::string_view::npos) return {};
    return cell.substr(first, cell.find_last_not_of('"') - first + 1);
}

Pieces SplitAt(std::string_view text, char separator) {
    Pieces pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is a piece too, so empty text gives one empty piece and
    // "a," gives two.
    pieces.push_back(text);
    return pieces;
}

Pieces SplitPlainLines(std::string_view text) {
    Pieces lines = SplitAt(text, '\n');
    // The last piece is left out because no '\n' follows it, so a '\r' there does not belong to a
    // line end.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].ends_with('\r')) lines[i].remove_suffix(1);
    }
    std::erase(lines, std::string_view());
    return lines;
}

Pieces SplitPlainCells(std::string_view line) {
    return SplitAt(line, ',');
}

Table Read(const Dialect& dialect, std::string_view text, std::string_view headerKey, std::string name) {
    const Pieces lines = dialect.Lines(text);
    if (lines.empty()) throw TableError("table " + name + " has no header");

    const Pieces header = dialect.Cells(lines.front());
    // An empty or unknown `headerKey` falls back to the first column. The names are compared as
    // split, with any quotes still on them.
    const auto named = headerKey.empty() ? header.end() : std::ranges::find(header, headerKey);
    const size_t keyColumn = named == header.end() ? 0 : named - header.begin();

    std::vector<Table::Line> rows;
    rows.reserve(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        const Pieces cells = dialect.Cells(lines[i]);
        if (keyColumn >= cells.size()) throw TableError("table " + name + ": no key in line " + std::to_string(i + 1));
        Table::Line& row = rows.emplace_back();
        // The key is stored as split, while the same cell in `Cells` goes through Clean.
        row.Key = cells[keyColumn];
        row.Cells.reserve(cells.size());
        for (std::string_view cell : cells)
            row.Cells.push_back(dialect.Clean(cell));
    }
    return Table(std::move(name), {header.begin(), header.end()}, std::move(rows));
}

} // namespace

namespace Csv {

std::vector<std::string_view> SplitLines(std::string_view text) {
    Pieces lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!IsLineEnd(text[i])) continue;
        lines.push_back(text.substr(start, i - start));
        // Two different line end characters in a row, as in "\r\n", are one break; two equal ones
        // are two breaks with an empty line between.
        if (i + 1 < text.size() && IsLineEnd(text[i + 1]) && text[i + 1] != text[i]) ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
    Pieces cells;
    // A comma splits only when an even number of quotes lies ahead of it. In a,"b,c",d the commas
    // have 2, 1 and 0 ahead, so the middle one stays in its cell.
    auto quotesAhead = std::ranges::count(line, '"');
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string CleanQuoted(std::string_view cell) {
    std::string text(TrimQuotes(cell));
    // Turns a written backslash and n into a real line break, one character in place of two; the
    // search goes on right after it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string CleanPlain(std::string_view cell) {
    std::string text(TrimQuotes(cell));
    // Every backslash goes, so a written \n leaves the letter n here.
    std::erase(text, '\\');
    return text;
}

Table ReadQuoted(std::string_view text, std::string_view headerKey, std::string name) {
    return Read({SplitLines, SplitCells, CleanQuoted}, text, headerKey, std::move(name));
}

Table ReadFaster(std::string_view text, std::string_view headerKey, std::string name) {
    return Read({SplitPlainLines, SplitPlainCells, CleanPlain}, text, headerKey, std::move(name));
}

std::vector<std::pair<std::string, std::string>> ReadShallow(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::unordered_set<std::string> seen;
    for (std::string_view line : SplitLines(text)) {
        const Pieces cells = SplitCells(line);
        if (cells.size() < 2) continue;
        std::string key = CleanQuoted(cells[0]);
        // The first line with a key wins and later ones are dropped. The set takes a copy of the
        // key, so it can be moved into the pair afterwards.
        if (seen.insert(key).second) pairs.emplace_back(std::move(key), CleanQuoted(cells[1]));
    }
    return pairs;
}

std::vector<std::string> GetWords(std::string_view text) {
    const Pieces lines = SplitLines(text);
    // SplitLines returns at least one line even for empty text, so front() has something to read.
    const Pieces header = SplitCells(lines.front());
    std::vector<std::string> words;
    std::unordered_set<std::string> seen;
    for (size_t i = 1; i < lines.size(); ++i) {
        const Pieces cells = SplitCells(lines[i]);
        // Cells beyond the header have no column name to test, and a short row simply ends early.
        for (size_t column = 0; column < std::min(cells.size(), header.size()); ++column) {
            if (!header[column].starts_with("t_")) continue;
            std::string word = CleanPlain(cells[column]);
            // Words keep the order in which they first appear, row by row; an empty cell counts as
            // a word, once.
            if (seen.insert(word).second) words.push_back(std::move(word));
        }
    }
    return words;
}

} // namespace Csv
