/*
 * Shows a report's lines as pages in a modal dialog and prints those same lines on request.
 * ShowLines stores the lines and margins and sets the paper; the preview widget then calls
 * PaintPages to draw them, and PrintPreviewText sends them through the same report routine, so
 * paper and preview agree. The page buttons and the number box go through ShowPage, which keeps
 * the page in range, and UpdatePageControls brings the tool bar into step with the widget.
 */
#include "gui/platform/print_preview.h"

#include "core/common/error.h"
#include "core/lang/translate.h"
#include "core/main/window_placement.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/page_setup.h"
#include "gui/platform/qt_print_device.h"
#include "gui/platform/qt_text.h"
#include "print/paged_print_device.h"
#include "print/settings_margins.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvio::gui {

namespace {

// Zooming in multiplies by this and zooming out divides by it, so one undoes the other: 100% to
// 125% and back.
constexpr double kZoomStep = 1.25;
// Wide enough to read a page at its width, low enough for a screen of 1024 x 600.
constexpr ScreenSize kDesignedSize{960, 540};

} // namespace

// The order matters: the preview widget is built on the printer, and PlaceOnScreen needs the least
// size that the finished controls give.
TTiskF::TTiskF(QWidget* parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("TiskF");
    setModal(true);
    setWindowTitle("Print Preview");
    CreateControls();
    PlaceOnScreen();
}

// Defined here because unique_ptr needs the complete QPrinter to delete it, and the header only
// declares that class.
TTiskF::~TTiskF() = default;

// Adds the action at the end of the tool bar, so the order of the calls in CreateControls is the
// order on the screen.
QAction* TTiskF::AddAction(const char* name, void (TTiskF::*command)()) {
    QAction* action = NamedAction(toolBar1_, name);
    toolBar1_->addAction(action);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void TTiskF::CreateControls() {
    toolBar1_ = new QToolBar(this);
    toolBar1_->setObjectName("ToolBar1");
    toolBar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    diaFirstPage_ = AddAction("diaFirstPage", &TTiskF::FirstPage);
    diaPreviousPage_ = AddAction("diaPreviousPage", &TTiskF::PreviousPage);
    diaPageNumber_ = new QSpinBox(toolBar1_);
    diaPageNumber_->setObjectName("diaPageNumber");
    diaPageNumber_->setRange(1, 1);
    // Without this, typing 12 would jump to page 1 on the first digit; now the value counts once
    // the typing is finished.
    diaPageNumber_->setKeyboardTracking(false);
    toolBar1_->addWidget(diaPageNumber_);
    diaPageCount_ = new QLabel(toolBar1_);
    diaPageCount_->setObjectName("diaPageCount");
    diaPageCount_->setContentsMargins(4, 0, 4, 0);
    toolBar1_->addWidget(diaPageCount_);
    diaNextPage_ = AddAction("diaNextPage", &TTiskF::NextPage);
    diaLastPage_ = AddAction("diaLastPage", &TTiskF::LastPage);
    // The arrows alone, their words as tips: the tool bar keeps to a small screen's width.
    const std::pair<QAction*, QStyle::StandardPixmap> arrows[] = {
        {diaFirstPage_, QStyle::SP_MediaSkipBackward},
        {diaPreviousPage_, QStyle::SP_MediaSeekBackward},
        {diaNextPage_, QStyle::SP_MediaSeekForward},
        {diaLastPage_, QStyle::SP_MediaSkipForward}};
    for (const auto& [action, arrow] : arrows) {
        action->setIcon(style()->standardIcon(arrow));
        // The bar as a whole shows text only, so the icon style has to be set on the button it
        // made for each arrow.
        if (auto* button = qobject_cast<QToolButton*>(toolBar1_->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    toolBar1_->addSeparator();
    diaZoomIn_ = AddAction("diaZoomIn", &TTiskF::ZoomIn);
    diaZoomOut_ = AddAction("diaZoomOut", &TTiskF::ZoomOut);
    diaFitWidth_ = AddAction("diaFitWidth", &TTiskF::FitWidth);
    diaFitPage_ = AddAction("diaFitPage", &TTiskF::FitPage);
    diaZoomIn_->setShortcut(QKeySequence::ZoomIn);
    diaZoomOut_->setShortcut(QKeySequence::ZoomOut);
    // An empty widget that takes the spare width and so pushes Print to the far end of the bar.
    auto* space = new QWidget(toolBar1_);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    toolBar1_->addWidget(space);
    print_ = new QPushButton("Print", toolBar1_);
    print_->setObjectName("Print");
    print_->setDefault(true);
    // Only closes the dialog as accepted; nothing is printed here.
    connect(print_, &QPushButton::clicked, this, &QDialog::accept);
    toolBar1_->addWidget(print_);

    // The pages one below the other, each as wide as the view until the user zooms.
    rOut_ = new QPrintPreviewWidget(printer_.get(), this);
    rOut_->setObjectName("R_Out");
    rOut_->setViewMode(QPrintPreviewWidget::SinglePageView);
    rOut_->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The widget asks again each time it rebuilds its pages, so PaintPages must leave the lines
    // and margins as they are.
    connect(rOut_, &QPrintPreviewWidget::paintRequested, this, &TTiskF::PaintPages);
    connect(rOut_, &QPrintPreviewWidget::previewChanged, this, &TTiskF::UpdatePageControls);
    connect(diaPageNumber_, &QSpinBox::valueChanged, this, &TTiskF::ShowPage);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar1_);
    layout->addWidget(rOut_, 1);
}

// CmCreate: in the middle of the screen, shrunk to fit it.
void TTiskF::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the dialog keeps the place and size Qt gives it.
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize least = minimumSizeHint();
    const ScreenRect client = FirstWindowGeometry(
        kDesignedSize, {least.width(), least.height()}, kUsualFrame,
        {available.left(), available.top(), available.width(), available.height()});
    setGeometry(client.left, client.top, client.width, client.height);
}

void TTiskF::ShowLines(std::vector<Text> lines, const Settings& settings) {
    lines_ = std::move(lines);
    margins_ = print::SettingsMargins(settings);
    ApplyPageSetup(settings, *printer_);
    // Lines, margins and paper must all be set by now, since the update calls back into
    // PaintPages. ShowPage then returns to the top, as the report before may have been left on a
    // later page.
    rOut_->updatePreview();
    ShowPage(1);
}

int TTiskF::PageCount() const {
    return rOut_->pageCount();
}

int TTiskF::CurrentPage() const {
    return rOut_->currentPage();
}

void TTiskF::PaintPages(QPrinter* printer) {
    // A page that cannot be drawn is missing from the preview; Print says so.
    QtPrintDevice device(*printer);
    print::PrintReport(lines_, margins_, device);
}

// Prints what ShowLines last stored, so that must be called first; a failure becomes an Error for
// the caller to show.
void TTiskF::PrintPreviewText() {
    QtPrintDevice device(*printer_);
    if (!print::PrintReport(lines_, margins_, device))
        throw Error(u"Print error");
}

void TTiskF::FirstPage() {
    ShowPage(1);
}

void TTiskF::PreviousPage() {
    // On page 1 this asks for page 0, which ShowPage turns back into 1.
    ShowPage(CurrentPage() - 1);
}

void TTiskF::NextPage() {
    ShowPage(CurrentPage() + 1);
}

void TTiskF::LastPage() {
    ShowPage(PageCount());
}

void TTiskF::ZoomIn() {
    rOut_->zoomIn(kZoomStep);
}

void TTiskF::ZoomOut() {
    rOut_->zoomOut(kZoomStep);
}

void TTiskF::FitWidth() {
    rOut_->fitToWidth();
}

void TTiskF::FitPage() {
    rOut_->fitInView();
}

void TTiskF::ShowPage(int page) {
    // With 3 pages, 5 becomes 3 and 0 becomes 1. The inner max keeps the upper bound at 1 when
    // there are no pages, as clamp requires a low bound no greater than the high one.
    rOut_->setCurrentPage(std::clamp(page, 1, std::max(PageCount(), 1)));
    UpdatePageControls();
}

void TTiskF::UpdatePageControls() {
    const int count = PageCount();
    const int current = CurrentPage();
    // Setting the range or the value would otherwise send valueChanged to ShowPage, which calls
    // this method again.
    const QSignalBlocker quiet(diaPageNumber_);
    // The range goes first: a spin box cuts a value to the range it has at that moment.
    diaPageNumber_->setRange(1, std::max(count, 1));
    diaPageNumber_->setValue(current);
    diaPageCount_->setText(QString("/ %1").arg(count));
    // On page 1 of 3 only the next and last buttons are enabled; on page 3 only the first and
    // previous ones.
    diaFirstPage_->setEnabled(current > 1);
    diaPreviousPage_->setEnabled(current > 1);
    diaNextPage_->setEnabled(current < count);
    diaLastPage_->setEnabled(current < count);
}

void TTiskF::CmAkt() {
    setWindowTitle(ToQString(Translate(u"Print preview")));
    print_->setText(ToQString(Translate(u"Print")));
    // The table holds source texts and the loop looks each one up at the time of the call, so
    // calling this again after a change of language replaces them all.
    const std::pair<QAction*, std::u16string_view> texts[] = {
        {diaFirstPage_, Translatable(u"First page")},
        {diaPreviousPage_, Translatable(u"Previous page")},
        {diaNextPage_, Translatable(u"Next page")},
        {diaLastPage_, Translatable(u"Last page")},
        {diaZoomIn_, Translatable(u"Zoom In")},
        {diaZoomOut_, Translatable(u"Zoom Out")},
        {diaFitWidth_, Translatable(u"Page width")},
        {diaFitPage_, Translatable(u"Whole page")}};
    for (const auto& [action, text] : texts)
        action->setText(ToQString(Translate(text)));
}

void TTiskF::showEvent(QShowEvent* event) {
    // Looked up at each showing, because the dialog outlives a change of language.
    CmAkt();
    QDialog::showEvent(event);
}

} // namespace tarvio::gui
