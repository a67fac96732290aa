#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Table;

// The CSV dialects of the data and text tables. Header cells and row keys are taken as they stand; other cells lose
// the quotes around them. A doubled quote inside a cell stays doubled.
namespace Csv {

// Cuts at CR LF, LF CR, LF or CR and keeps empty lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// Cuts at every comma that has an even number of quotes after it, and keeps empty cells.
std::vector<std::string_view> SplitCells(std::string_view line);

// Trims the quotes and turns backslash-n into a line break.
std::string CleanQuoted(std::string_view cell);

// Trims the quotes and deletes every backslash.
std::string CleanPlain(std::string_view cell);

// Reads a table whose cells may hold quoted commas and escaped line breaks. Rows are keyed by the column `headerKey`,
// or by the first when there is no such column. `name` is for error messages. Throws TableError on a repeated key, a
// line with more cells than the header, or a line without a key.
Table ReadQuoted(std::string_view text, std::string_view headerKey = {}, std::string name = {});

// The same for a table in which every comma separates; blank lines are dropped.
Table ReadFaster(std::string_view text, std::string_view headerKey = {}, std::string name = {});

// The first two cells of every line that has two, the first line included. Of a repeated key the first is kept.
std::vector<std::pair<std::string, std::string>> ReadShallow(std::string_view text);

// The distinct texts of the "t_" columns, in order of appearance.
std::vector<std::string> GetWords(std::string_view text);

} // namespace Csv
