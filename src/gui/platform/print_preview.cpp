#include "gui/platform/print_preview.h"

#include "core/common/error.h"
#include "core/lang/translate.h"
#include "gui/platform/qt_print_device.h"
#include "gui/platform/qt_text.h"
#include "print/paged_print_device.h"
#include "print/report_font.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tarvio::gui {

namespace {

void Paint(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TTiskF::TTiskF(QWidget* parent)
    : QDialog(parent), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("TiskF");
    setModal(true);
    setWindowTitle("Print Preview");
    CreateControls();
    resize(577, 633);
    // CmCreate: in the middle of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move((desktop.width() - width()) / 2, (desktop.height() - height()) / 2);
    }
}

TTiskF::~TTiskF() = default;

void TTiskF::CreateControls() {
    Paint(this, QColor(189, 205, 215));
    QFont formFont("Arial");
    formFont.setPixelSize(12);
    formFont.setBold(true);
    setFont(formFont);

    toolBar1_ = new QWidget(this);
    toolBar1_->setObjectName("ToolBar1");
    toolBar1_->setFixedHeight(30);
    Paint(toolBar1_, QColor(164, 187, 242));
    print_ = new QPushButton("Print", toolBar1_);
    print_->setObjectName("Print");
    print_->setFixedSize(120, 24);
    print_->setDefault(true);
    connect(print_, &QPushButton::clicked, this, &QDialog::accept);
    auto* bar = new QHBoxLayout(toolBar1_);
    bar->setContentsMargins(3, 3, 3, 3);
    bar->addStretch();
    bar->addWidget(print_);

    // Lines are shown whole, as they print, with both scroll bars.
    rOut_ = new QPlainTextEdit(this);
    rOut_->setObjectName("R_Out");
    QFont reportFont = print::ReportFont();
    reportFont.setPixelSize(10);
    rOut_->setFont(reportFont);
    rOut_->setLineWrapMode(QPlainTextEdit::NoWrap);
    rOut_->setReadOnly(true);
    rOut_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rOut_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    statusBar1_ = new QStatusBar(this);
    statusBar1_->setObjectName("StatusBar1");
    statusBar1_->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar1_);
    layout->addWidget(rOut_, 1);
    layout->addWidget(statusBar1_);
}

void TTiskF::ShowLines(std::vector<Text> lines) {
    lines_ = std::move(lines);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(lines_.size()));
    for (const Text& line : lines_)
        shown << ToQString(line);
    rOut_->setPlainText(shown.join('\n'));
}

void TTiskF::PrintPreviewText(const PrintMargins& margins) {
    QtPrintDevice device(*printer_);
    if (!print::PrintReport(lines_, margins, device))
        throw Error(u"Print error");
}

void TTiskF::CmAkt() {
    setWindowTitle(ToQString(Translate(u"Print preview")));
    print_->setText(ToQString(Translate(u"Print")));
}

void TTiskF::showEvent(QShowEvent* event) {
    CmAkt();
    QDialog::showEvent(event);
}

} // namespace tarvio::gui
