/*
 * Builds one property page on its own and lets tests drive and read its widgets by object name.
 * SetUp loads the maker list, creates the page over the scripted dialogs and hands it the makers
 * before the counter is connected, so signals sent while the page is filled are not counted. The
 * widget lookups go through Child; what the page reported is read from Messages and changed.
 */
#pragma once

#include "core/common/user_locale.h"
#include "core/valves/valve_catalogue.h"
#include "gui/platform/scripted_dialogs.h"
#include "support/qt_application.h"
#include "support/scoped_globals.h"
#include "support/test_folders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tarvio::gui::test {

// A property page on its own, over the built catalogue, in kPa and l/h, its dialogs scripted.
// It counts the page's changed signal.
template <class Page> class PageTest : public ::testing::Test {
protected:
    // The application must exist before a widget is constructed. A failed ASSERT here keeps the
    // test body from running, so tests may rely on page being set.
    void SetUp() override {
        tarvio::test::EnsureApplication();
        ASSERT_TRUE(LoadMakerList(makers));
        page = std::make_unique<Page>(dialogs);
        page->SetMakers(makers);
        QObject::connect(page.get(), &Page::changed, [this] { ++changed; });
        page->show();
    }
    void TearDown() override { page.reset(); }

    // The check is non-fatal because ASSERT cannot be used in a function that returns a value; a
    // wrong name is logged and null is returned.
    template <class T> T* Child(const char* name) {
        T* child = page->template findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
    std::string Text(const char* name) { return Edit(name)->text().toStdString(); }
    std::string ListText(const char* name) {
        return Child<QComboBox>(name)->currentText().toStdString();
    }
    std::string LabelText(const char* name) { return Child<QLabel>(name)->text().toStdString(); }
    bool Shown(const char* name) { return Child<QWidget>(name)->isVisibleTo(page.get()); }
    // Takes the item by its full text; findText gives -1 when it is absent. The ASSERT leaves this
    // helper but not the test that called it.
    void Choose(const char* list, const char* item) {
        auto* combo = Child<QComboBox>(list);
        const int index = combo->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << item;
        combo->setCurrentIndex(index);
    }
    // The messages shown, each as "text | caption".
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& call : dialogs.CallsOf(ScriptedDialogs::Kind::Message))
            texts.push_back(ToUtf8(call.text) + " | " + ToUtf8(call.caption));
        return texts;
    }

    tarvio::test::ScopedProgramFolder programFolder{tarvio::test::BuiltProgramFolder() / ""};
    tarvio::test::ScopedLocale locale{UserLocale{}};
    tarvio::test::ScopedMessageCatalogue catalogue{0};
    tarvio::test::ScopedPressureUnit pressureUnit{2};
    tarvio::test::ScopedFlowUnit flowUnit{5};
    ScriptedDialogs dialogs;
    std::vector<tarvio::Text> makers;
    std::unique_ptr<Page> page;
    int changed = 0;
};

} // namespace tarvio::gui::test
