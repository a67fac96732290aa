// Finds the texts that the game translates, in its code, its templates and its tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SourceText {
    std::string Text;
    // Where it stands: "src/game/lobby/UI_Lobby.cpp:41" or "Table/enemy".
    std::string Source;
};

// The literals handed to OrvikTrans::Str, and every other Korean one, as texts often travel in a list or a variable
// first. A line that says "// untranslated" is passed over.
std::vector<SourceText> TextsInCode(std::string_view code, const std::string& fileName);
// The Korean attributes and texts, but for elements marked translate="false".
std::vector<SourceText> TextsInTemplate(std::string_view xml, const std::string& fileName);
// The cells of the "t_" columns.
std::vector<SourceText> TextsInTable(std::string_view csv, const std::string& tableName);

// All of the above: from the src/ and content/ of a checkout, and from the enciphered tables of the built content.
// The gallery scenes, which show both languages side by side to developers, are left out.
std::vector<SourceText> CollectTexts(const std::string& checkout, const std::string& builtContent);
