/*
 * Builds the report's font; the typewriter hint and fixed pitch steer Qt towards a monospaced
 * substitute.
 */
#include "print/report_font.h"

namespace tarvio::print {

QFont ReportFont() {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setBold(true);
    return font;
}

} // namespace tarvio::print
