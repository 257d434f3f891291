// The controls of the main window: menus, the tree on the left, the pages on the right and the
// status line, each named as the rest of the program and the tests know it.
#include "core/main/command_states.h"
#include "gui/main/branch_page.h"
#include "gui/main/main_window.h"
#include "gui/main/project_page.h"
#include "gui/main/project_tree_view.h"
#include "gui/platform/error_display.h"
#include "gui/platform/qt_text.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tarvio::gui {

namespace {

// The logo: two lines on white over a grey line, laid out as a label lays out its rich text but
// drawn directly: the rich text machinery and a style sheet cost the start-up a good part.
class LogoPanel : public QWidget {
public:
    explicit LogoPanel(QWidget* parent) : QWidget(parent) {
        setObjectName("panelLogo");
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        setFixedHeight(84);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QFont name = font();
        name.setPointSize(22);
        name.setWeight(QFont::DemiBold);
        QFont line = font();
        line.setPointSize(10);
        const QFontMetricsF nameMetrics(name, this);
        const QFontMetricsF lineMetrics(line, this);
        const qreal nameHeight = nameMetrics.ascent() + nameMetrics.descent();
        const qreal lineHeight = lineMetrics.ascent() + lineMetrics.descent();
        const qreal top = (height() - nameHeight - lineHeight) / 2;
        QPainter painter(this);
        const auto centred = [&](const QString& text, const QFontMetricsF& metrics,
                                 qreal baseline) {
            painter.drawText(QPointF((width() - metrics.horizontalAdvance(text)) / 2, baseline),
                             text);
        };
        painter.setFont(name);
        painter.setPen(QColor(0x1f, 0x4e, 0x79));
        centred(QStringLiteral("Tarvio"), nameMetrics, top + nameMetrics.ascent());
        painter.setFont(line);
        painter.setPen(QColor(0x55, 0x55, 0x55));
        centred(QStringLiteral("User Software"), lineMetrics,
                top + nameHeight + lineMetrics.ascent());
        painter.setPen(QColor(0xc8, 0xc8, 0xc8));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
};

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

    auto* central = new QWidget(this);
    central->setObjectName("clientArea");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter1 = new QSplitter(Qt::Horizontal, central);
    splitter1->setObjectName("Splitter1");
    splitter1->setChildrenCollapsible(false);
    layout->addWidget(splitter1);

    auto* panel1 = new QFrame(splitter1);
    panel1->setObjectName("Panel1");
    panel1->setMinimumWidth(300);
    auto* left = new QVBoxLayout(panel1);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(new LogoPanel(panel1));
    treeviewProject_ = new ProjectTreeView(panel1);
    menus_.AddPopupMenu(*treeviewProject_);
    // The popup's commands act on the node it is opened on, chosen as a click chooses it.
    connect(treeviewProject_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) {
                if (QTreeWidgetItem* node = treeviewProject_->itemAt(position)) {
                    treeviewProject_->setCurrentItem(node);
                    RunGuarded(dialogs_, this, [this] { CmVyberPol(); });
                }
                menus_.popupMenu1->popup(treeviewProject_->viewport()->mapToGlobal(position));
            });
    left->addWidget(treeviewProject_, 1);
    panelVersion_ = new QLabel(panel1);
    panelVersion_->setObjectName("panelVersion");
    panelVersion_->setAlignment(Qt::AlignCenter);
    panelVersion_->setFrameShape(QFrame::StyledPanel);
    panelVersion_->setMinimumHeight(24);
    left->addWidget(panelVersion_);

    pageEdit_ = new QTabWidget(this);
    pageEdit_->setObjectName("PageEdit");
    pageEdit_->tabBar()->installEventFilter(this);
    pageEdit_->installEventFilter(this);
    projectPage_ = new ProjectPage(dialogs_, pageEdit_);
    pageEdit_->addTab(projectPage_, QString());
    branchPage_ = new BranchPage(dialogs_, pageEdit_);
    pageEdit_->addTab(branchPage_, QString());

    splitter1->addWidget(panel1);
    splitter1->addWidget(pageEdit_);
    splitter1->setStretchFactor(0, 0);
    splitter1->setStretchFactor(1, 1);
    const int treeWidth = std::max(panel1->minimumWidth(), BranchLineWidth(*treeviewProject_));
    splitter1->setSizes({treeWidth, 898 - treeWidth});
    setCentralWidget(central);

    // The instrument link these would use does not exist: hidden, and they do nothing.
    for (const char* name :
         {"buttonMeasure", "diaButtonMeasure1", "buttonMeasurePressure",
          "buttonMeasuredisposalPressure", "buttonMeasureInitialFlow", "buttonMeasureFlow"}) {
        auto* button = new QPushButton(central);
        button->setObjectName(name);
        button->hide();
    }

    SetCaptions(false);
    statusBar()->setObjectName("StatusBar1");
    statusBar()->setSizeGripEnabled(true);
}

} // namespace tarvio::gui
