#include "core/output/table_copy.h"

#include "core/output/html_writer.h"

#include <set>

namespace tarvio {

namespace {

bool NeedsQuotes(const Text& cell) {
    return cell.find_first_of(u"\t\r\n\"") != Text::npos;
}

void AppendQuoted(Text& text, const Text& cell) {
    text += u'"';
    for (const char16_t unit : cell) {
        if (unit == u'"')
            text += u'"';
        text += unit;
    }
    text += u'"';
}

} // namespace

std::vector<std::vector<Text>> CopiedCells(const TextTable& table,
                                           const std::vector<int>& shownRows,
                                           const std::vector<ShownCell>& selected) {
    const auto shown = [&](const ShownCell& cell) {
        return cell.position >= 0 && cell.position < static_cast<int>(shownRows.size()) &&
               cell.column >= 0 && cell.column < table.ColumnCount();
    };
    std::set<int> positions;
    std::set<int> columns;
    std::set<std::pair<int, int>> chosen;
    for (const ShownCell& cell : selected) {
        if (!shown(cell))
            continue;
        positions.insert(cell.position);
        columns.insert(cell.column);
        chosen.insert({cell.position, cell.column});
    }
    if (chosen.empty())
        return {};
    std::vector<std::vector<Text>> cells;
    std::vector<Text>& heading = cells.emplace_back();
    for (const int column : columns)
        heading.push_back(table.Cell(column, 0));
    for (const int position : positions) {
        std::vector<Text>& row = cells.emplace_back();
        const int tableRow = shownRows[static_cast<size_t>(position)];
        for (const int column : columns)
            row.push_back(chosen.count({position, column}) ? table.Cell(column, tableRow) : Text());
    }
    return cells;
}

Text TabSeparatedText(const std::vector<std::vector<Text>>& cells) {
    Text text;
    for (const std::vector<Text>& row : cells) {
        for (size_t column = 0; column < row.size(); ++column) {
            if (column > 0)
                text += u'\t';
            if (NeedsQuotes(row[column]))
                AppendQuoted(text, row[column]);
            else
                text += row[column];
        }
        text += u'\n';
    }
    return text;
}

Text HtmlTableText(const std::vector<std::vector<Text>>& cells) {
    Text text = u"<table>\n";
    for (size_t row = 0; row < cells.size(); ++row) {
        const std::u16string_view open = row == 0 ? u"<th>" : u"<td>";
        const std::u16string_view close = row == 0 ? u"</th>" : u"</td>";
        text += u"<tr>";
        for (const Text& cell : cells[row]) {
            text += open;
            AppendHtmlText(text, cell);
            text += close;
        }
        text += u"</tr>\n";
    }
    text += u"</table>\n";
    return text;
}

} // namespace tarvio
