// The controls of the main window: menus, the tree on the left, the pages on the right and the
// status line, each named as the rest of the program and the tests know it.
#include "gui/main/main_window.h"
#include "gui/main/page_controls.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/error_display.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"

#include <QAction>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvio::gui {

namespace {

QAction* Heading(QMenu* menu, const char* name) {
    QAction* heading = NamedAction(menu, name);
    heading->setEnabled(false);
    menu->addAction(heading);
    return heading;
}

QMenu* NamedMenu(QMenuBar* bar, const char* name) {
    auto* menu = new QMenu(bar);
    menu->setObjectName(name);
    bar->addMenu(menu);
    return menu;
}

QWidget* LogoPanel(QWidget* parent) {
    auto* logo = new QLabel(parent);
    logo->setObjectName("panelLogo");
    logo->setTextFormat(Qt::RichText);
    logo->setText("<div style='font-size:22pt; font-weight:600; color:#1f4e79'>Tarvio</div>"
                  "<div style='font-size:10pt; color:#555'>User Software</div>");
    logo->setAlignment(Qt::AlignCenter);
    logo->setAutoFillBackground(true);
    logo->setStyleSheet(
        "QLabel#panelLogo { background: white; border-bottom: 1px solid #c8c8c8; }");
    logo->setFixedHeight(84);
    return logo;
}

// What the tree needs to show a branch line whole: a name of the longest, 22 characters, and
// the longest state, under the root.
int BranchLineWidth(const QTreeWidget& tree) {
    const QString line = QStringLiteral("Branch: Radiators north wing 3 (Not balanced branch)");
    const int indents = 2 * tree.indentation();
    const int frame = 2 * tree.frameWidth();
    const int scrollBar = tree.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return indents + tree.fontMetrics().horizontalAdvance(line) + frame + scrollBar;
}

} // namespace

void TMainF::CreateControls() {
    setObjectName("MainF");
    setWindowTitle(ToQString(kProgramTitle));
    CreateMenus();

    auto* central = new QWidget(this);
    central->setObjectName("clientArea");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter1_ = new QSplitter(Qt::Horizontal, central);
    splitter1_->setObjectName("Splitter1");
    splitter1_->setChildrenCollapsible(false);
    layout->addWidget(splitter1_);

    auto* panel1 = new QFrame(splitter1_);
    panel1->setObjectName("Panel1");
    panel1->setMinimumWidth(300);
    auto* left = new QVBoxLayout(panel1);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(LogoPanel(panel1));
    CreateTree();
    left->addWidget(treeviewProject_, 1);
    panelVersion_ = new QLabel(panel1);
    panelVersion_->setObjectName("panelVersion");
    panelVersion_->setAlignment(Qt::AlignCenter);
    panelVersion_->setFrameShape(QFrame::StyledPanel);
    panelVersion_->setMinimumHeight(24);
    left->addWidget(panelVersion_);

    CreatePages();
    splitter1_->addWidget(panel1);
    splitter1_->addWidget(pageEdit_);
    splitter1_->setStretchFactor(0, 0);
    splitter1_->setStretchFactor(1, 1);
    const int treeWidth = std::max(panel1->minimumWidth(), BranchLineWidth(*treeviewProject_));
    splitter1_->setSizes({treeWidth, 898 - treeWidth});
    setCentralWidget(central);
    CreateMeasureButtons();

    SetCaptions(false);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(true);
}

void TMainF::CreateMenus() {
    MainMenus& m = menus_;
    m.actNewPrj = NamedAction(this, "actNewPrj");
    m.actOpenPrjFile = NamedAction(this, "actOpenPrjFile");
    m.actSave = NamedAction(this, "actSave");
    m.actSaveAs = NamedAction(this, "actSaveAs");
    m.actOpenRecordFile = NamedAction(this, "actOpenRecordFile");
    m.actionOpenQuickRecord = NamedAction(this, "actionOpenQuickRecord");
    m.actNewRecord = NamedAction(this, "actNewRecord");
    m.actReadRecord = NamedAction(this, "actReadRecord");
    m.actAddBranch = NamedAction(this, "actAddBranch");
    m.actDeleteBranch = NamedAction(this, "actDeleteBranch");
    m.actMoveBranchUp = NamedAction(this, "actMoveBranchUp");
    m.actMoveBranchDown = NamedAction(this, "actMoveBranchDown");
    m.actUnits = NamedAction(this, "actUnits");
    m.actLanguage = NamedAction(this, "actLanguage");

    QMenuBar* bar = menuBar();
    m.menuitemFile = NamedMenu(bar, "menuitemFile");
    m.mProjects = Heading(m.menuitemFile, "mProjects");
    m.menuitemNewProject = LinkedItem(m.menuitemFile, "menuitemNewProject", m.actNewPrj);
    m.menuitemOpenProject = LinkedItem(m.menuitemFile, "menuitemOpenProject", m.actOpenPrjFile);
    m.menuitemSaveProject = LinkedItem(m.menuitemFile, "menuitemSaveProject", m.actSave);
    m.menuitemSaveAsProject = LinkedItem(m.menuitemFile, "menuitemSaveAsProject", m.actSaveAs);
    m.menuitemExportXls = NamedAction(m.menuitemFile, "menuitemExportXls");
    m.menuitemExportHtml = NamedAction(m.menuitemFile, "menuitemExportHtml");
    m.menuitemExportCsv = NamedAction(m.menuitemFile, "menuitemExportCsv");
    m.menuitemFile->addActions({m.menuitemExportXls, m.menuitemExportHtml, m.menuitemExportCsv});
    m.mRecords = Heading(m.menuitemFile, "mRecords");
    m.menuitemOpenRecord = LinkedItem(m.menuitemFile, "menuitemOpenRecord", m.actOpenRecordFile);
    m.menuitemOpenQuickRecord =
        LinkedItem(m.menuitemFile, "menuitemOpenQuickRecord", m.actionOpenQuickRecord);
    m.menuitemNewRecord = LinkedItem(m.menuitemFile, "menuitemNewRecord", m.actNewRecord);
    m.menuitemReadRec = LinkedItem(m.menuitemFile, "menuitemReadRec", m.actReadRecord);
    m.N1 = m.menuitemFile->addSeparator();
    m.N1->setObjectName("N1");
    m.menuitemExit = NamedAction(m.menuitemFile, "menuitemExit");
    m.menuitemFile->addAction(m.menuitemExit);

    m.menuitemEdit = NamedMenu(bar, "menuitemEdit");
    m.menuitemAddBranch2 = LinkedItem(m.menuitemEdit, "menuitemAddBranch2", m.actAddBranch);
    m.menuitemDeleteBranch2 =
        LinkedItem(m.menuitemEdit, "menuitemDeleteBranch2", m.actDeleteBranch);
    m.menuitemMoveBranchUp2 =
        LinkedItem(m.menuitemEdit, "menuitemMoveBranchUp2", m.actMoveBranchUp);
    m.menuitemMoveBranchDown2 =
        LinkedItem(m.menuitemEdit, "menuitemMoveBranchDown2", m.actMoveBranchDown);

    m.menuitemPrint2 = NamedMenu(bar, "menuitemPrint2");
    m.menuitemPrint = NamedAction(m.menuitemPrint2, "menuitemPrint");
    m.menuitemPrint2->addAction(m.menuitemPrint);

    m.menuitemOptions = NamedMenu(bar, "menuitemOptions");
    m.menuitemUnits = LinkedItem(m.menuitemOptions, "menuitemUnits", m.actUnits);
    m.menuitemLanguage = LinkedItem(m.menuitemOptions, "menuitemLanguage", m.actLanguage);

    // No instrument link: the record commands that would use it stay hidden.
    m.actNewRecord->setEnabled(false);
    m.actNewRecord->setVisible(false);
    m.actReadRecord->setEnabled(false);
    m.actReadRecord->setVisible(false);

    m.menuitemNewProject->setShortcut(QKeySequence::New);
    m.menuitemOpenProject->setShortcut(QKeySequence::Open);
    m.menuitemSaveProject->setShortcut(QKeySequence::Save);
    m.menuitemSaveAsProject->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    // Enabled only while the Save item is not, so the two never compete for the key.
    m.saveNewProject = new QShortcut(QKeySequence::Save, this);
    m.saveNewProject->setObjectName("saveNewProject");
    connect(m.saveNewProject, &QShortcut::activated, m.actSaveAs, &QAction::trigger);
    m.openFirstMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    m.openFirstMenu->setObjectName("openFirstMenu");
    connect(m.openFirstMenu, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menus_.menuitemFile->menuAction()); });
}

void TMainF::CreateTree() {
    treeviewProject_ = new ProjectTreeView(this);
    treeviewProject_->setObjectName("treeviewProject");
    treeviewProject_->setHeaderHidden(true);
    treeviewProject_->setColumnCount(1);
    treeviewProject_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeviewProject_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long branch names are shown whole: the column grows with its texts and the tree scrolls.
    treeviewProject_->setTextElideMode(Qt::ElideNone);
    treeviewProject_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    treeviewProject_->header()->setStretchLastSection(false);
    treeviewProject_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    treeviewProject_->setContextMenuPolicy(Qt::CustomContextMenu);

    MainMenus& m = menus_;
    popupMenu1_ = new QMenu(treeviewProject_);
    popupMenu1_->setObjectName("PopupMenu1");
    m.menuitemAddBranch = LinkedItem(popupMenu1_, "menuitemAddBranch", m.actAddBranch);
    m.menuitemDeleteBranch = LinkedItem(popupMenu1_, "menuitemDeleteBranch", m.actDeleteBranch);
    m.menuitemMoveBranchUp = LinkedItem(popupMenu1_, "menuitemMoveBranchUp", m.actMoveBranchUp);
    m.menuitemMoveBranchDown =
        LinkedItem(popupMenu1_, "menuitemMoveBranchDown", m.actMoveBranchDown);
    // The popup's shortcuts act only while the tree has the focus, so Ctrl+A still selects
    // the text of a field.
    m.menuitemAddBranch->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    m.menuitemMoveBranchUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    m.menuitemMoveBranchDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    for (QAction* item : popupMenu1_->actions()) {
        item->setShortcutContext(Qt::WidgetShortcut);
        treeviewProject_->addAction(item);
    }
    // The popup's commands act on the node it is opened on, chosen as a click chooses it.
    connect(treeviewProject_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) {
                if (QTreeWidgetItem* node = treeviewProject_->itemAt(position)) {
                    treeviewProject_->setCurrentItem(node);
                    RunGuarded(dialogs_, this, [this] { CmVyberPol(); });
                }
                popupMenu1_->popup(treeviewProject_->viewport()->mapToGlobal(position));
            });
}

void TMainF::CreatePages() {
    pageEdit_ = new QTabWidget(this);
    pageEdit_->setObjectName("PageEdit");
    pageEdit_->tabBar()->installEventFilter(this);
    pageEdit_->installEventFilter(this);

    auto page = [this](const char* name) {
        auto* tab = new QWidget(pageEdit_);
        tab->setObjectName(name);
        pageEdit_->addTab(tab, QString());
        return tab;
    };
    tabPrj_ = page("TabPrj");
    tabBranch_ = page("TabBranch");
    prj_ = BuildProjectPage(tabPrj_);
    br_ = BuildBranchPage(tabBranch_);
}

void TMainF::CreateMeasureButtons() {
    // The instrument link these would use does not exist: hidden, and they do nothing.
    for (const char* name :
         {"buttonMeasure", "diaButtonMeasure1", "buttonMeasurePressure",
          "buttonMeasuredisposalPressure", "buttonMeasureInitialFlow", "buttonMeasureFlow"}) {
        auto* button = new QPushButton(centralWidget());
        button->setObjectName(name);
        button->hide();
    }
}

} // namespace tarvio::gui
