#pragma once

#include "core/common/text.h"
#include "core/output/ansi_code_page.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace tarvio::test {

// What a reader of a BIFF record stream finds in it: the code page its code page record names
// and every cell, a text decoded through that code page or a number, by (column, row).
struct XlsCells {
    std::optional<uint16_t> codePage;
    std::map<std::pair<int, int>, std::variant<Text, double>> cells;
};

inline XlsCells ReadXlsCells(const std::string& xls) {
    const auto word = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<unsigned char>(xls[at]) |
                                     static_cast<unsigned char>(xls[at + 1]) << 8);
    };
    XlsCells read;
    for (size_t at = 0; at + 4 <= xls.size(); at += 4 + word(at + 2)) {
        const uint16_t record = word(at);
        const size_t data = at + 4;
        if (record == 0x0042)
            read.codePage = word(data);
        const std::pair<int, int> cell{word(data + 2), word(data)};
        if (record == 0x0203) {
            double number = 0;
            std::memcpy(&number, xls.data() + data + 6, sizeof number);
            read.cells[cell] = number;
        }
        if (record == 0x0204) {
            const AnsiCodePage page = static_cast<AnsiCodePage>(read.codePage.value_or(1252));
            read.cells[cell] = FromAnsiCodePage(xls.substr(data + 8, word(data + 6)), page);
        }
    }
    return read;
}

} // namespace tarvio::test
