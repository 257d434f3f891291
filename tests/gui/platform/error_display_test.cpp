/*
 * Runs commands that throw through RunGuarded and Guarded with a ScriptedDialogs in place of real
 * dialogs, then reads the recorded calls to see what the user would have been told. Two further
 * tests pin the scripted dialogs' own answers and the conversion between Text and QString, since
 * the other checks lean on both.
 */
#include "core/common/error.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/scripted_dialogs.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace tarvio::gui {
namespace {

using Kind = ScriptedDialogs::Kind;

TEST(ErrorDisplay, ShowsASystemErrorsTextWithTheCaptionErrorAndStopsTheCommand) {
    ScriptedDialogs dialogs;
    bool reachedAfter = false;
    RunGuarded(dialogs, nullptr, [&] {
        throw Error(u"'abc' is not a valid integer value");
        reachedAfter = true;
    });
    EXPECT_FALSE(reachedAfter);
    // Fatal on purpose: the lines below index calls[0], which does not exist when nothing was
    // shown.
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, Kind::Message);
    EXPECT_EQ(ToUtf8(dialogs.calls[0].text), "'abc' is not a valid integer value");
    EXPECT_EQ(ToUtf8(dialogs.calls[0].caption), "Error");
}

TEST(ErrorDisplay, ShowsAnyOtherErrorWithTheGenericText) {
    // The last one throws an int, which is no std::exception, so a handler for that class alone
    // would let it through.
    const std::function<void()> others[] = {
        [] { throw std::runtime_error("internal"); },
        [] { throw std::bad_alloc(); },
        [] { throw 42; },
    };
    for (const auto& raise : others) {
        ScriptedDialogs dialogs;
        const auto slot = Guarded(dialogs, nullptr, raise);
        EXPECT_NO_THROW(slot());
        ASSERT_EQ(dialogs.calls.size(), 1u);
        EXPECT_EQ(ToUtf8(dialogs.calls[0].text), "Unexpected error");
        EXPECT_EQ(ToUtf8(dialogs.calls[0].caption), "Error");
    }
}

TEST(ErrorDisplay, ACommandWithoutErrorShowsNothing) {
    ScriptedDialogs dialogs;
    int runs = 0;
    RunGuarded(dialogs, nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST(ScriptedDialogs, AnswersFromTheQueuesThenNoAndCancel) {
    ScriptedDialogs dialogs;
    // One answer for two questions: the first takes true, the second finds the queue empty and
    // gets false.
    dialogs.answers = {true};
    dialogs.fileNames = {u"/data/a b.proj"};
    EXPECT_TRUE(dialogs.Ask(nullptr, u"Save now?", u"Project was not saved"));
    EXPECT_FALSE(dialogs.Ask(nullptr, u"Save now?", u"Project was not saved"));
    EXPECT_EQ(dialogs.SaveFileName(nullptr, u"Project files|*.proj", u"proj"),
              std::optional<Text>(u"/data/a b.proj"));
    EXPECT_EQ(dialogs.OpenFileName(nullptr, u"Project files|*.proj"), std::nullopt);
    EXPECT_EQ(dialogs.CallsOf(Kind::Question).size(), 2u);
    // For a save dialog the recorded text is the suffix that was passed.
    EXPECT_EQ(ToUtf8(dialogs.CallsOf(Kind::Save)[0].text), "proj");
}

TEST(QtText, KeepsEveryUnitOfTheSystemsTexts) {
    // U+1F525 takes two UTF-16 units, so losing half of a surrogate pair would show here.
    const Text text = u"Tlaková ztráta 12,5 kPa \U0001F525";
    EXPECT_EQ(FromQString(ToQString(text)), text);
    EXPECT_EQ(ToQString(u"Čeština").toStdString(), "Čeština");
}

} // namespace
} // namespace tarvio::gui
