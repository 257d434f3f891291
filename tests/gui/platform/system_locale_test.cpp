/*
 * Compares UserLocaleOf with the expected separators and date patterns of four fixed locales,
 * whose data come with Qt and not from the settings of the machine running the test.
 */
#include "gui/platform/system_locale.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace tarvio::gui::test {
namespace {

TEST(UserLocaleOf, TakesTheSeparatorsAndMakesEveryYearFourDigits) {
    struct Case {
        QLocale locale;
        UserLocale expected;
    };
    // Expected values are the decimal separator, the short date, the date separator and the time
    // separator. A short form such as M/d/yy has to come out as M/d/yyyy, with its other parts
    // unchanged.
    const Case cases[] = {
        // Two-digit years in the system's short form.
        {QLocale(QLocale::English, QLocale::UnitedStates), {u'.', u"M/d/yyyy", u'/', u':'}},
        {QLocale(QLocale::German, QLocale::Germany), {u',', u"dd.MM.yyyy", u'.', u':'}},
        {QLocale(QLocale::Czech, QLocale::Czechia), {u',', u"dd.MM.yyyy", u'.', u':'}},
        // Four already: left as it is.
        {QLocale(QLocale::Polish, QLocale::Poland), {u',', u"d.MM.yyyy", u'.', u':'}},
    };
    for (const Case& c : cases) {
        const UserLocale shown = UserLocaleOf(c.locale);
        // Names the locale in a failure, for example de_DE.
        const std::string name = c.locale.name().toStdString();
        EXPECT_EQ(shown.decimalSeparator, c.expected.decimalSeparator) << name;
        EXPECT_EQ(shown.shortDateFormat, c.expected.shortDateFormat) << name;
        EXPECT_EQ(shown.dateSeparator, c.expected.dateSeparator) << name;
        EXPECT_EQ(shown.timeSeparator, c.expected.timeSeparator) << name;
    }
}

} // namespace
} // namespace tarvio::gui::test
