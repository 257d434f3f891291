/*
 * Shows HTML pages in a text browser under a small toolbar. The constructor wires the three
 * actions to the browser's own history, and the browser's signals drive their enabled state and
 * the window title. ShowGuide supplies what the constructor leaves out, the actions' texts and the
 * page, so it has to run before the window is of use.
 */
#include "gui/main/guide_window.h"

#include "core/common/text.h"
#include "core/lang/translate.h"
#include "gui/main/window_keeper.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"

#include <QAction>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace tarvio::gui {

TGuideF::TGuideF(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("GuideF");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(this);
    tools->setObjectName("toolbarGuide");
    back_ = NamedAction(this, "actGuideBack");
    forward_ = NamedAction(this, "actGuideForward");
    contents_ = NamedAction(this, "actGuideContents");
    tools->addActions({back_, forward_, contents_});
    layout->addWidget(tools);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("browserGuide");
    browser_->setOpenExternalLinks(true);
    browser_->document()->setDocumentMargin(10);
    layout->addWidget(browser_);

    // The keys of a browser: Alt+Left, Alt+Right, and Alt+Home for the first page.
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    contents_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    // Nothing has been visited yet; from here on the browser's two availability signals switch
    // these actions.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(contents_, &QAction::triggered, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? ToQString(Translate(u"User guide")) : title);
    });
    // Wide enough for the pictures of the main window at their own size.
    new WindowKeeper(*this, {940, 700}, place_);
}

// The texts are set on each call, not once in the constructor, so a language changed since the
// last call shows up here.
void TGuideF::ShowGuide(const std::filesystem::path& file) {
    back_->setText(ToQString(Translate(u"Back")));
    forward_->setText(ToQString(Translate(u"Forward")));
    contents_->setText(ToQString(Translate(u"Contents")));
    const QUrl page = QUrl::fromLocalFile(ToQString(FromPath(file)));
    // A link within the page leaves the source relative to it.
    const QUrl shown = browser_->source();
    // With the reader at "index.html#print", resolving against the page gives its full address
    // plus "#print"; without the fragment that equals the page, so setSource is skipped and the
    // scroll position survives. On another page of the guide the two differ and the given page is
    // loaded.
    if (shown.isEmpty() || page.resolved(shown).adjusted(QUrl::RemoveFragment) != page)
        browser_->setSource(page);
    show();
    raise();
    activateWindow();
}

} // namespace tarvio::gui
