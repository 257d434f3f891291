#pragma once

#include "core/common/text.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tarvio {

// A page break in the report: a line of one form feed, followed by an empty line.
inline constexpr std::u16string_view kPageBreakLine = u"\f";

// The text of a printed report, line by line, as the print preview shows it and the printing
// reads it back, together with the line under construction that the column helpers fill.
class ReportLines {
public:
    // Label widths in characters: the text padded to 21, then ": ".
    static constexpr size_t kLabelWidth = 21;
    static constexpr size_t kColumnWidth = 18;

    const std::vector<Text>& Lines() const { return lines_; }
    void Clear();

    // Append to the line under construction; a text at or over its width is never cut.
    void AddLabel(std::u16string_view text);
    void AddLeftColumn(std::u16string_view text);
    void AddRightColumn(std::u16string_view text);

    // The line under construction becomes the last line of the report.
    void FlushReportLine();
    // The text becomes the last line; the line under construction is dropped.
    void AddReportLine(std::u16string_view text);
    // The form-feed line and an empty line; the line under construction is dropped.
    void AddPageBreak();

private:
    std::vector<Text> lines_;
    Text reportLine_;
};

} // namespace tarvio
