#include "gui/platform/system_locale.h"

#include "core/units/date_text.h"
#include "gui/platform/qt_text.h"

#include <QLocale>

namespace tarvio::gui {

namespace {

// The first character of a date or time pattern that is not a field letter.
char16_t SeparatorOf(const QString& pattern, char16_t fallback) {
    for (const QChar c : pattern)
        if (!c.isLetter() && !c.isSpace() && c != '\'')
            return c.unicode();
    return fallback;
}

// Each run of year letters made four: technicians keep their files for years.
QString WithFourDigitYears(const QString& pattern) {
    QString widened;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'y') {
            widened += pattern[i];
            continue;
        }
        while (i + 1 < pattern.size() && pattern[i + 1] == u'y')
            ++i;
        widened += QStringLiteral("yyyy");
    }
    return widened;
}

} // namespace

UserLocale SystemUserLocale() {
    return UserLocaleOf(QLocale::system());
}

UserLocale UserLocaleOf(const QLocale& system) {
    UserLocale locale;
    const QString decimal = system.decimalPoint();
    locale.decimalSeparator = decimal.size() == 1 && decimal[0] == ',' ? u',' : u'.';
    const QString date = WithFourDigitYears(system.dateFormat(QLocale::ShortFormat));
    locale.shortDateFormat = FromQString(date);
    locale.dateSeparator = SeparatorOf(date, u'.');
    locale.timeSeparator = SeparatorOf(system.timeFormat(QLocale::ShortFormat), u':');
    return WithNumericDates(locale);
}

} // namespace tarvio::gui
