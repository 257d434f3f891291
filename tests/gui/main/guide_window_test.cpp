/*
 * Opens the user guide in its window and checks what the reader would see and where the links
 * lead. PageOf walks the document that Qt has laid out and gathers its pictures, anchors and
 * links, so the first test judges the page as drawn, not its HTML text. That test reaches the
 * window through the Help menu and compares the pictures with the folder they are kept in. The
 * second makes a guide window directly and follows its history by link, action and key, each step
 * starting from where the one before left the browser.
 */
#include "gui/main/guide_window.h"
#include "main_window_fixture.h"

#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolBar>
#include <QVariant>
#include <set>

namespace tarvio::gui::test {
namespace {

namespace fs = std::filesystem;

// The guide as the program installs it and its window draws it: the pictures, the anchors and
// the links within the page, as Qt's text layout read them.
struct Page {
    std::vector<std::string> images;
    std::set<std::string> anchors;
    std::vector<std::string> links;
};

// Visits each fragment of each text block, since Qt keeps pictures and anchors as character
// formats of fragments. A picture's name is its address as the page writes it, such as "images/"
// and a file name, which the test below relies on when it compares names.
Page PageOf(const QTextDocument& document) {
    Page page;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                page.images.push_back(format.toImageFormat().name().toStdString());
            for (const QString& name : format.anchorNames())
                page.anchors.insert(name.toStdString());
            // A named anchor without a target counts as an anchor for Qt too. Leaving out empty
            // targets keeps such places out of the links, and lets the test read the first
            // character of each link.
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                page.links.push_back(format.anchorHref().toStdString());
        }
    return page;
}

class GuideWindowTest : public MainWindowTest {
protected:
    fs::path Guide() const { return tarvio::test::BuiltProgramFolder() / "help" / "index.html"; }
    QTextBrowser* Browser(QWidget& guide) {
        auto* browser = guide.findChild<QTextBrowser*>("browserGuide");
        EXPECT_NE(browser, nullptr);
        return browser;
    }
};

TEST_F(GuideWindowTest, HelpUserGuideShowsTheInstalledGuideWithEveryPictureAndLinkWithin) {
    Start();
    Trigger("menuitemUserGuide");
    auto* guide = window->findChild<QWidget*>("GuideF");
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->isVisible());
    QTextBrowser* browser = Browser(*guide);
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(QString::fromStdString(Guide().string())));
    EXPECT_EQ(guide->windowTitle().toStdString(), "Tarvio User Software: user guide");

    const Page page = PageOf(*browser->document());
    // Without a picture the loop below would check nothing and still pass.
    ASSERT_FALSE(page.images.empty());
    for (const std::string& image : page.images) {
        const QVariant loaded =
            browser->document()->resource(QTextDocument::ImageResource, QUrl(image.c_str()));
        // The browser may hold a loaded picture as a QImage or as a QPixmap, so only a picture
        // that is null as both has failed to load.
        EXPECT_FALSE(loaded.value<QImage>().isNull() && loaded.value<QPixmap>().isNull()) << image;
    }
    // Every picture kept with the guide's source is one the guide shows, and each is a window at
    // its own size, no placeholder, that the page shows whole.
    const fs::path source = tarvio::test::TestData("../../data/help");
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(source / "images"))
        files.insert("images/" + entry.path().filename().string());
    // Compared as sets, so a picture shown twice counts once. The test fails both for a kept
    // picture that the page leaves out and for a shown one that is not in the folder.
    EXPECT_EQ(files, std::set<std::string>(page.images.begin(), page.images.end()));
    for (const std::string& file : files) {
        const QImage image(QString::fromStdString((source / file).string()));
        EXPECT_GE(image.width(), 300) << file;
        EXPECT_LE(image.width(), 920) << file << " is wider than the guide's page";
    }

    ASSERT_GT(page.links.size(), 10u);
    for (const std::string& link : page.links) {
        // A link "#records" needs an anchor "records". The check for '#' stops the test, because
        // cutting off the first character means nothing for any other address.
        ASSERT_EQ(link.front(), '#') << link << " leads out of the guide";
        EXPECT_TRUE(page.anchors.count(link.substr(1))) << link;
    }
}

TEST_F(GuideWindowTest, BackForwardAndContentsFollowTheLinksTaken) {
    Start();
    // Declared after Start, the guide window is destroyed at the end of the test body, while its
    // parent window still exists.
    TGuideF guide(window.get());
    guide.ShowGuide(Guide());
    QTextBrowser* browser = Browser(guide);
    auto* back = guide.findChild<QAction*>("actGuideBack");
    auto* forward = guide.findChild<QAction*>("actGuideForward");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(forward, nullptr);
    // Loading the guide the first time must leave no step to go back to.
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    EXPECT_EQ(back->text().toStdString(), "Back");

    // An address of only a fragment stays within the page shown but adds a step to the history.
    // Back therefore returns to the same page with an empty fragment.
    browser->setSource(QUrl("#records"));
    EXPECT_EQ(browser->source().fragment().toStdString(), "records");
    EXPECT_TRUE(back->isEnabled());
    back->trigger();
    EXPECT_TRUE(browser->source().fragment().isEmpty());
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    EXPECT_EQ(browser->source().fragment().toStdString(), "records");
    // The keys of a browser do the same.
    QTest::keyClick(browser, Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(browser->source().fragment().isEmpty());
    QTest::keyClick(browser, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(browser->source().fragment().toStdString(), "records");
    // Asked for again, the guide stays where the reader is.
    guide.ShowGuide(Guide());
    EXPECT_EQ(browser->source().fragment().toStdString(), "records");
    guide.findChild<QAction*>("actGuideContents")->trigger();
    EXPECT_TRUE(browser->source().fragment().isEmpty());
}

} // namespace
} // namespace tarvio::gui::test
