/*
 * Runs NormaliseDateText over short date forms and typed texts. The function is handed only the
 * text, so each case first installs its form and separator as the current locale. A text that
 * reads as a date, with or without a time of day, must come back in that form without the time; a
 * text that does not must come back exactly as typed.
 */
#include "core/common/user_locale.h"
#include "core/units/date_text.h"
#include "support/scoped_globals.h"

#include <gtest/gtest.h>

namespace tarvio {
namespace {

struct DateCase {
    const char16_t* format;
    char16_t separator;
    const char16_t* typed;
    const char16_t* shown;
};

class DateTextTest : public testing::TestWithParam<DateCase> {
protected:
    // As a member it is built before the test body changes the current locale and destroyed after
    // it.
    test::ScopedLocale locale_;
};

TEST_P(DateTextTest, KeepsTheDateInTheShortFormOrTheTextAsTyped) {
    const DateCase& c = GetParam();
    UserLocale locale;
    locale.shortDateFormat = c.format;
    locale.dateSeparator = c.separator;
    SetCurrentLocale(locale);
    EXPECT_EQ(NormaliseDateText(c.typed), c.shown) << ToUtf8(c.typed);
}

// The form decides which number is the month: under M/d/yyyy 12/31/2024 is a date, while
// 31/12/2024 would need a month 31 and stays as typed. A wrong time such as 25:00 or 14:5 keeps
// the whole text, date included. The year comes out with four digits even under d.M.yy.
INSTANTIATE_TEST_SUITE_P(
    Forms, DateTextTest,
    testing::Values(DateCase{u"dd.MM.yyyy", u'.', u"", u""},
                    DateCase{u"dd.MM.yyyy", u'.', u"3.4.2024 14:05", u"03.04.2024"},
                    DateCase{u"dd.MM.yyyy", u'.', u"3.4.2024 14:05:59", u"03.04.2024"},
                    DateCase{u"dd.MM.yyyy", u'.', u"03.04.24", u"03.04.2024"},
                    DateCase{u"d.M.yy", u'.', u"03.04.24", u"3.4.2024"},
                    DateCase{u"dd.MM.yyyy", u'.', u"29.2.2024", u"29.02.2024"},
                    DateCase{u"dd.MM.yyyy", u'.', u"29.2.2023", u"29.2.2023"},
                    DateCase{u"dd.MM.yyyy", u'.', u"31.4.2024", u"31.4.2024"},
                    DateCase{u"dd.MM.yyyy", u'.', u"3.4.2024 25:00", u"3.4.2024 25:00"},
                    DateCase{u"dd.MM.yyyy", u'.', u"3.4.2024 14:5", u"3.4.2024 14:5"},
                    DateCase{u"dd.MM.yyyy", u'.', u"3/4/2024", u"3/4/2024"},
                    DateCase{u"dd.MM.yyyy", u'.', u"3.4.202", u"3.4.202"},
                    DateCase{u"dd.MM.yyyy", u'.', u"after the flush", u"after the flush"},
                    DateCase{u"M/d/yyyy", u'/', u"12/31/2024 8:00", u"12/31/2024"},
                    DateCase{u"M/d/yyyy", u'/', u"31/12/2024", u"31/12/2024"},
                    DateCase{u"yyyy-MM-dd", u'-', u"2024-1-2", u"2024-01-02"},
                    // Forms with a blank after the separator read with or without it.
                    DateCase{u"d. M. yyyy", u'.', u"3. 4. 2024 8:00", u"3. 4. 2024"},
                    DateCase{u"d. M. yyyy", u'.', u"3.4.24", u"3. 4. 2024"},
                    DateCase{u"dd.MM.yyyy", u'.', u"3 .4 .2024", u"03.04.2024"}));

} // namespace
} // namespace tarvio
