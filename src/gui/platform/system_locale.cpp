#include "gui/platform/system_locale.h"

#include "core/units/date_text.h"
#include "gui/platform/qt_text.h"

#include <QLocale>
#include <QRegularExpression>

namespace tarvio::gui {

namespace {

// The first character of a date or time pattern that is not a field letter.
char16_t SeparatorOf(const QString& pattern, char16_t fallback) {
    for (const QChar c : pattern)
        if (!c.isLetter() && !c.isSpace() && c != '\'')
            return c.unicode();
    return fallback;
}

} // namespace

UserLocale SystemUserLocale() {
    const QLocale system = QLocale::system();
    UserLocale locale;
    const QString decimal = system.decimalPoint();
    locale.decimalSeparator = decimal.size() == 1 && decimal[0] == ',' ? u',' : u'.';
    // Technicians keep their files for years: two-digit years are made four.
    QString date = system.dateFormat(QLocale::ShortFormat);
    date.replace(QRegularExpression("y+"), "yyyy");
    locale.shortDateFormat = FromQString(date);
    locale.dateSeparator = SeparatorOf(date, u'.');
    locale.timeSeparator = SeparatorOf(system.timeFormat(QLocale::ShortFormat), u':');
    return WithNumericDates(locale);
}

} // namespace tarvio::gui
