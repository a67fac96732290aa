/*
 * Gathers texts together with the place where each stands. C++ code is scanned with one regular
 * expression, XML templates are parsed and walked as a tree, and tables are deciphered and cut
 * into cells. CollectTexts reads the files and hands their contents to the matching scanner; the
 * scanners themselves open no files. It appends tables first, then code, then templates, and a
 * text found twice is listed twice. The table key comes from Settings, which must hold it before
 * CollectTexts runs.
 */
#include "translate/SourceTexts.h"

#include "base/bytes/Cipher.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "base/text/Regex.h"
#include "base/text/Strings.h"
#include "rules/tables/Csv.h"

#include <algorithm>
#include <pugixml.hpp>

namespace {

std::string Place(const std::string& fileName, std::string_view content, size_t offset) {
    return Format("{0}:{1}", fileName, 1 + std::ranges::count(content.substr(0, offset), '\n'));
}

// Of one or more adjacent literals.
std::string LiteralValue(std::string_view literals) {
    // Each bare quote switches between inside and outside, which drops the white space between
    // literals: "ab" "cd" gives abcd. The token pattern admits a backslash only with a character
    // after it, so stepping ahead stays within the text.
    std::string value;
    bool inside = false;
    for (size_t i = 0; i < literals.size(); ++i) {
        if (literals[i] == '"') {
            inside = !inside;
        } else if (literals[i] == '\\') {
            const char escaped = literals[++i];
            value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else if (inside) {
            value += literals[i];
        }
    }
    return value;
}

// Looks from the offset to the end of that line, so a call spread over several lines must carry
// the mark on its first. On a last line without a break, substr cuts the oversized length down.
bool IsMarkedUntranslated(std::string_view code, size_t offset) {
    return Contains(code.substr(offset, code.find('\n', offset) - offset), "// untranslated");
}

// An element with repeat="5" is written five times, with {i} and {n} counting in it and below it.
std::vector<std::string> Repetitions(const std::string& text, pugi::xml_node node) {
    // Climbs to the nearest element with a repeat; one further out is not considered. If there is
    // none, node ends up null and the default of 1 gives the text once. With repeat="2", "Slot
    // {n}" gives "Slot 1" and "Slot 2".
    while (node && !node.attribute("repeat"))
        node = node.parent();
    std::vector<std::string> texts;
    for (int i = 0; i < node.attribute("repeat").as_int(1); ++i)
        texts.push_back(Replace(Replace(text, "{i}", ToText(i)), "{n}", ToText(i + 1)));
    return texts;
}

void CollectBelow(pugi::xml_node node, std::string_view xml, const std::string& fileName,
                  std::vector<SourceText>& texts) {
    // Returning here skips everything below the element as well.
    if (!node.attribute("translate").as_bool(true)) return;
    // In pugixml an element has no value of its own; its text is a child node, which the recursion
    // reaches. So one function serves elements and texts alike.
    std::vector<std::string> values{Trim(node.value())};
    for (pugi::xml_attribute attribute : node.attributes())
        values.push_back(attribute.value());
    for (const std::string& value : Where(values, ContainsHangul))
        for (const std::string& text : Repetitions(Replace(value, "\\n", "\n"), node))
            texts.push_back({text, Place(fileName, xml, node.offset_debug())});
    for (pugi::xml_node child : node)
        CollectBelow(child, xml, fileName, texts);
}

} // namespace

std::vector<SourceText> TextsInCode(std::string_view code, const std::string& fileName) {
    // Comments, raw strings and characters are matched only so that the quotes in them are not taken for literals.
    static const Regex Token(R"re(//[^\n]*|/\*.*?\*/|\bR"(\w*)\(.*?\)\1"|'(?:\\.|[^'\\])')re"
                             R"re(|(OrvikTrans::Str\(\s*)?((?:"(?:\\.|[^"\\\n])*+"\s*)+))re",
                             Regex::DotMatchesNewline);
    // Group 1 is the delimiter of a raw string, which the pattern needs to find its end, so the
    // call and the literals are groups 2 and 3. Comments, raw strings and characters match without
    // either.
    enum Group { Call = 2, Literals };

    std::vector<SourceText> texts;
    // A file with neither can yield no text, so the costlier token search is skipped.
    if (!ContainsHangul(code) && !Contains(code, "OrvikTrans::Str")) return texts;
    for (const Regex::Match& token : Token.FindAll(code)) {
        const std::string text = LiteralValue(token.Groups[Literals]);
        // Inside the call any literal counts, even "OK"; outside it only one with Hangul does.
        const bool isTranslated = !token.Groups[Call].empty() || ContainsHangul(text);
        if (isTranslated && !IsMarkedUntranslated(code, token.Start))
            texts.push_back({text, Place(fileName, code, token.Start)});
    }
    return texts;
}

std::vector<SourceText> TextsInTemplate(std::string_view xml, const std::string& fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) Fail("{0}: {1}", Place(fileName, xml, parsed.offset), parsed.description());
    std::vector<SourceText> texts;
    CollectBelow(document, xml, fileName, texts);
    return texts;
}

std::vector<SourceText> TextsInTable(std::string_view csv, const std::string& tableName) {
    const std::vector<std::string_view> lines = Csv::SplitLines(csv);
    const std::vector<std::string_view> header = Csv::SplitCells(At(lines, 0));
    std::vector<SourceText> texts;
    for (size_t row = 1; row < lines.size(); ++row) {
        const std::vector<std::string_view> cells = Csv::SplitCells(lines[row]);
        // Rows may be shorter or longer than the header; cells beyond either end are left out.
        for (size_t column = 0; column < Min(cells.size(), header.size()); ++column)
            if (header[column].starts_with("t_")) texts.push_back({Csv::CleanQuoted(cells[column]), tableName});
    }
    return texts;
}

std::vector<SourceText> CollectTexts(const std::string& checkout, const std::string& builtContent) {
    std::vector<SourceText> texts;
    const std::string key = Settings::Text("security.table_key");
    // The stem "encrypt_enemy" becomes the source "Table/enemy".
    for (const std::string& path : Files::List(Files::Join(builtContent, "Table"), ".bytes"))
        Append(texts,
               TextsInTable(DesDecrypt(Files::Read(path), key, key), Replace(Files::Stem(path), "encrypt_", "Table/")));
    // No extension is asked for, so every file listed under src/ is scanned.
    for (const std::string& path : Files::ListRecursively(Files::Join(checkout, "src")))
        Append(texts, TextsInCode(Files::Read(path), Files::Relative(path, checkout)));
    for (const char* folder : {"content/templates", "content/scenes", "content/styles"})
        for (const std::string& path : Files::ListRecursively(Files::Join(checkout, folder), ".xml"))
            if (!path.ends_with("Gallery.xml"))
                Append(texts, TextsInTemplate(Files::Read(path), Files::Relative(path, checkout)));
    return texts;
}
