// Checks every cell against the description of its column in tables/columns.txt.
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "content/tables/TableCheck.h"

#include <algorithm>

namespace {

struct CellRule {
    std::string Kind;
    // The table of a "ref", or the choices of "words".
    std::string Argument;
    // A cell equal to this is accepted unchecked. While unset it equals no cell.
    std::optional<std::string> None;
    std::optional<float> Least;
    int FormatArguments = 0;
    bool IsList = false;
};

using ColumnRules = std::map<std::string, CellRule>;

// "int min=1 none=-" yields kind int, least 1 and none "-". A word without '=' has one side, so
// name and value are the same; any name not listed here becomes the kind, and a mistyped one
// surfaces only in Expectation.
CellRule ParseRule(std::string_view text) {
    CellRule rule;
    for (const std::string& word : SplitNonEmpty(text, ' ')) {
        const std::vector<std::string> sides = Split(word, '=');
        const std::string &name = sides.front(), &value = sides.back();
        if (name == "list") {
            rule.IsList = true;
        } else if (name == "none") {
            rule.None = value;
        } else if (name == "min") {
            rule.Least = ParseFloat(value);
        } else if (name == "args") {
            rule.FormatArguments = ParseInt(value);
        } else {
            rule.Kind = name;
            rule.Argument = value;
        }
    }
    return rule;
}

// "1..3" or "a,b".
std::vector<std::string> Alternatives(const std::string& text) {
    const std::vector<std::string> ends = Split(text, "..");
    if (ends.size() != 2) return Split(text, ',');
    std::vector<std::string> numbers;
    for (int number = ParseInt(ends[0]); number <= ParseInt(ends[1]); ++number)
        numbers.push_back(ToText(number));
    return numbers;
}

// Expands the first pair of braces and recurses for the rest: "Drop{1..2}{Id,Count}" sets Drop1Id,
// Drop1Count, Drop2Id and Drop2Count. A later rule for the same column replaces the earlier one.
void AddColumns(ColumnRules& rules, const std::string& pattern, const CellRule& rule) {
    const size_t open = pattern.find('{'), close = pattern.find('}');
    // A missing '{' is npos, the largest size_t, so the first test catches it; the second catches
    // a missing '}'.
    if (open >= close || close == std::string::npos) {
        rules[pattern] = rule;
        return;
    }
    for (const std::string& choice : Alternatives(pattern.substr(open + 1, close - open - 1)))
        AddColumns(rules, pattern.substr(0, open) + choice + pattern.substr(close + 1), rule);
}

// A "[name]" line switches the table that the following lines describe, so order matters. Every
// other line needs exactly one ':', with several patterns allowed before it.
std::map<std::string, ColumnRules> ReadRules(const TableCheck& check) {
    std::map<std::string, ColumnRules> rules;
    std::string table;
    for (const std::string& line : check.ReadLines("columns.txt")) {
        if (line.starts_with('[')) {
            table = Trim(line, "[]");
            continue;
        }
        const std::vector<std::string> sides = Split(line, ':');
        if (sides.size() != 2) Fail("columns.txt: expected \"columns: rule\" in \"{0}\"", line);
        for (const std::string& pattern : SplitNonEmpty(sides[0], ' '))
            AddColumns(rules[table], pattern, ParseRule(sides[1]));
    }
    return rules;
}

// Tries the format with that many empty strings and takes a std::runtime_error to mean that it
// does not fit.
bool CanFormat(const std::string& text, int argumentCount) {
    try {
        FormatList(text, std::vector<std::string>(argumentCount));
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

// What the value should have been, or nothing when it is in order.
std::optional<std::string> Expectation(const TableSet& tables, const CellRule& rule, const std::string& value) {
    // The wanted text is built even when the value holds, which is why the minimum below falls
    // back to 0 instead of being dereferenced.
    const auto unless = [](bool holds, std::string wanted) { return holds ? std::nullopt : std::optional(wanted); };
    const std::string& kind = rule.Kind;
    if (kind == "int" && !TryParseInt(value)) return "an integer";
    if (kind == "float" && !TryParseFloat(value)) return "a number";
    if (kind == "int" || kind == "float")
        return unless(!rule.Least || ParseFloat(value) >= *rule.Least, Format("{0} or more", rule.Least.value_or(0)));
    // For text, min is a length in UTF-16 units, not a value.
    if (kind == "text") return unless(Utf16Length(value) >= rule.Least.value_or(0), "long enough");
    if (kind == "flag") return unless(value == "0" || value == "1", "0 or 1");
    if (kind == "words")
        return unless(std::ranges::count(Split(rule.Argument, ','), value) > 0, "one of " + rule.Argument);
    if (kind == "ref") return unless(bool(tables[rule.Argument].Find(value)), "a key of " + rule.Argument);
    if (kind == "picture" || kind == "template") return unless(Contains(value, "/"), "a path");
    // All other kinds have returned by now, so what remains must be "korean".
    if (kind != "korean") Fail("columns.txt: unknown kind \"{0}\"", kind);
    if (!ContainsHangul(value)) return "Korean";
    return unless(CanFormat(value, rule.FormatArguments), Format("a format of {0} values", rule.FormatArguments));
}

void CheckCell(TableCheck& check, const Table& table, const TableRow& row, const std::string& column,
               const CellRule& rule) {
    if (!row.Has(column)) return check.Error(table.Name(), row, column, "the cell is missing");
    const std::string& cell = row[column];
    // Compared before a list is split, so the exemption holds for the whole cell and not for
    // single entries.
    if (cell == rule.None) return;
    for (const std::string& value : rule.IsList ? Split(cell, ';') : std::vector{cell}) {
        // Only the first bad value of a cell is reported, and its path is then not collected.
        if (const auto wanted = Expectation(check.Tables, rule, value))
            return check.Error(table.Name(), row, column, Format("\"{0}\" is not {1}", value, *wanted));
    }
    if (rule.Kind == "picture" || rule.Kind == "template")
        check.Paths.push_back({table.Name(), row, column, rule.Kind == "picture"});
}

// Checks both directions, columns without a rule and rules without a column. Cells are looked at
// only when their column occurs exactly once.
void CheckTable(TableCheck& check, const Table& table, const ColumnRules& rules) {
    for (const std::string& column : table.Columns()) {
        if (!rules.contains(column)) check.Error(table.Name(), Format("column {0} is not in columns.txt", column));
    }
    for (const auto& [column, rule] : rules) {
        if (std::ranges::count(table.Columns(), column) != 1) {
            check.Error(table.Name(), Format("column {0} is missing or repeated", column));
            continue;
        }
        for (const TableRow& row : table)
            CheckCell(check, table, row, column, rule);
    }
}

} // namespace

void CheckColumns(TableCheck& check) {
    std::map<std::string, ColumnRules> rules = ReadRules(check);
    for (const TableSource& source : TableSet::Sources()) {
        // A table without a section gets an empty rule set from operator[], so all of its columns
        // are reported as undescribed.
        if (source.Name == source.File) CheckTable(check, check.Tables[source.Name], rules[std::string(source.Name)]);
    }
}
