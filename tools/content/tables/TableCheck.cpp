/*
 * Runs the table checks as one build step and gives them their way to report. A single TableCheck
 * passes through them all: CheckColumns fills its list of paths, which CheckPaths reads, so the
 * columns must come first. Errors go to the build under the table's csv file.
 */
#include "content/tables/TableCheck.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "content/ContentBuild.h"

namespace {

void CheckTables(ContentBuild& build) {
    TableCheck check{build, TableSet::LoadFolder(build.SourcePath("tables")), {}};
    // Only errors that CheckColumns adds hold back the rules; those counted before it do not.
    const int earlierErrors = build.ErrorCount();
    CheckColumns(check);
    if (build.ErrorCount() == earlierErrors) CheckRules(check);
    CheckPaths(check);
}

std::string SourceOf(std::string_view table) {
    return Format("tables/{0}.csv", table);
}

} // namespace

CONTENT_STEP(CheckTables)

void TableCheck::Error(std::string_view table, std::string_view message) const {
    Build.Error(SourceOf(table), 0, message);
}

void TableCheck::Error(std::string_view table, const TableRow& row, std::string_view column,
                       std::string_view message) const {
    constexpr int FirstRowLine = 2;
    Build.Error(SourceOf(table), FirstRowLine + row.Index(),
                Format("row {0}, column {1}: {2}", row.Key(), column, message));
}

std::vector<std::string> TableCheck::ReadLines(std::string_view file) const {
    std::vector<std::string> lines = SplitAny(Build.Read(Format("tables/{0}", file)), "\r\n");
    std::erase_if(lines, [](const std::string& line) { return IsBlank(line) || line.starts_with('#'); });
    return lines;
}
