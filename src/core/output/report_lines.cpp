#include "core/output/report_lines.h"

namespace tarvio {

namespace {

size_t Padding(std::u16string_view text, size_t width) {
    return text.size() < width ? width - text.size() : 0;
}

} // namespace

void ReportLines::Clear() {
    lines_.clear();
    reportLine_.clear();
}

void ReportLines::AddLabel(std::u16string_view text) {
    reportLine_ += text;
    reportLine_.append(Padding(text, kLabelWidth), u' ');
    reportLine_ += u": ";
}

void ReportLines::AddLeftColumn(std::u16string_view text) {
    reportLine_ += text;
    reportLine_.append(Padding(text, kColumnWidth), u' ');
}

void ReportLines::AddRightColumn(std::u16string_view text) {
    reportLine_.append(Padding(text, kColumnWidth), u' ');
    reportLine_ += text;
}

void ReportLines::FlushReportLine() {
    lines_.push_back(std::move(reportLine_));
    reportLine_.clear();
}

void ReportLines::AddReportLine(std::u16string_view text) {
    lines_.emplace_back(text);
    reportLine_.clear();
}

void ReportLines::AddPageBreak() {
    lines_.emplace_back(kPageBreakLine);
    lines_.emplace_back();
    reportLine_.clear();
}

} // namespace tarvio
