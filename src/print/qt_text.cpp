/*
 * Converts UTF-16 texts to Qt strings and back, passing lengths explicitly so that embedded nulls
 * survive.
 */
#include "print/qt_text.h"

namespace tarvio::print {

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

Text FromQString(const QString& text) {
    return Text(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}

} // namespace tarvio::print
