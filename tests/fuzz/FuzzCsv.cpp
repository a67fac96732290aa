// The data and text tables, and the table assets that are enciphered with the table key. A table that is not well
// formed throws TableError; every cell of one that is can be read as text, and as a number or fails to.
#include "base/bytes/Cipher.h"
#include "rules/tables/Csv.h"
#include "rules/tables/Table.h"
#include "rules/tables/TableSet.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace {

void ReadEveryCell(const Table& table) {
    for (const TableRow& row : table) {
        if (table.Find(row.Key()) != row) throw std::logic_error("a row is not found by its key");
        try {
            (void)row.Id();
        } catch (const TableError&) {
        }
        for (const std::string& column : table.Columns()) {
            if (!row.Has(column)) continue;
            // A failed read throws, which is slow: try numbers only where one may stand.
            const std::string& text = row.Text(column);
            if (text.empty() || text.find_first_of("-0123456789") == text.npos) continue;
            try {
                (void)row.Int(column);
            } catch (const TableError&) {
            }
            try {
                (void)row.Int64(column);
            } catch (const TableError&) {
            }
            try {
                (void)row.Float(column);
            } catch (const TableError&) {
            }
            try {
                (void)row.Ints(column);
            } catch (const TableError&) {
            }
        }
    }
}

void ReadTable(Table (*read)(std::string_view, std::string_view, std::string), std::string_view text,
               std::string_view key) {
    try {
        ReadEveryCell(read(text, key, "fuzz"));
    } catch (const TableError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadTable(Csv::ReadQuoted, text, {});
    ReadTable(Csv::ReadQuoted, text, "id");
    ReadTable(Csv::ReadFaster, text, {});
    ReadTable(Csv::ReadFaster, text, "id");
    (void)Csv::ReadShallow(text);
    (void)Csv::GetWords(text);
    for (const TableSource& source : TableSet::Sources()) {
        if (source.Name.size() % 7 != size % 7) continue;
        try {
            ReadEveryCell(TableSet::Parse(source.Name, text, source.KeyColumn));
        } catch (const TableError&) {
        }
        break;
    }
    // A table asset: DES with the table key, which must refuse what does not decipher.
    try {
        (void)DesDecrypt(text, "fuzzkey!", "fuzzkey!");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
