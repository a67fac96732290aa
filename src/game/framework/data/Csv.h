// Reads tables from deciphered text or from plain text assets. The dialects are described in rules/tables/Csv.h.
// An empty or unknown `headerKey` keys the rows by the first column.
#pragma once

#include "base/data/OrderedMap.h"
#include "rules/tables/Table.h"

namespace Entity {

class Csv {
public:
    static Table ReadForEncription(std::string_view fileText, std::string_view headerKey = {});
    static Table ReadFaster(std::string_view fileText, std::string_view headerKey = {});

    // These take an asset's path with its extension. Only ReadShallow accepts a missing asset, and then gives nothing.
    static Table Read(std::string_view filename, std::string_view headerKey = {});
    static OrderedMap<std::string, std::string> ReadShallow(std::string_view filename);
    static std::vector<std::string> GetWords(std::string_view filename);
    // The asset's text without a byte-order mark and without the line break that ends the file.
    static std::string ReadText(std::string_view filename);
};

} // namespace Entity
