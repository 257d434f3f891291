/*
 * Asks for the heading texts of a balancing report and shows, prints or saves the report built
 * from them. Each command begins with Report, which first copies the fields into the settings and
 * then builds the heading from there. One QPrinter serves the dialog's whole life, so the paper
 * set while previewing or printing also decides the paper of a later PDF. Closing the dialog
 * without running a command leaves the settings as they were.
 */
#include "gui/balancing/balancing_report_dialog.h"

#include "core/common/error.h"
#include "core/documents/replacing_file.h"
#include "core/lang/translate.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/error_display.h"
#include "gui/platform/named_actions.h"
#include "gui/platform/qt_text.h"
#include "print/balance_report.h"
#include "print/settings_margins.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvio::gui {

namespace {

QLineEdit* NamedEdit(QWidget* parent, const char* name, const Text& text) {
    auto* edit = new QLineEdit(ToQString(text), parent);
    edit->setObjectName(name);
    return edit;
}

QPushButton* NamedButton(QWidget* parent, const char* name, const Text& text) {
    auto* button = Named(new QPushButton(ToQString(text), parent), name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in one of the
    // text fields would then press one of them and start a command.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The dialogs, settings, project and comparison are held by reference and must outlive the dialog;
// the serial number is its own copy.
TBalancingReportF::TBalancingReportF(Dialogs& dialogs, Settings& settings, const TProject& project,
                                     const BalanceComparison& comparison, Text serialNumber,
                                     QWidget* parent)
    : QDialog(parent), dialogs_(dialogs), settings_(settings), project_(project),
      comparison_(comparison), serialNumber_(std::move(serialNumber)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    CreateControls();
    // PrintReport and SaveAsPdf throw Error, so the commands run through Guarded: an exception
    // must not leave a Qt slot. Closing needs no such wrapping.
    const auto command = [this](std::function<void()> run) {
        return Guarded(dialogs_, this, std::move(run));
    };
    connect(buttonPreview_, &QPushButton::clicked, this, command([this] { PreviewReport(); }));
    connect(buttonPrint_, &QPushButton::clicked, this, command([this] { PrintReport(); }));
    connect(buttonSavePdf_, &QPushButton::clicked, this, command([this] { SaveAsPdf(); }));
    connect(buttonClose_, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where QPrinter is a complete type; the header only declares it, and the unique_ptr
// could not delete it there.
TBalancingReportF::~TBalancingReportF() = default;

void TBalancingReportF::CreateControls() {
    setObjectName("formBalancingReport");
    setWindowTitle(ToQString(Translate(u"Balancing report")));
    // The fields start with the answers last kept, so a second report needs only its changes
    // typed.
    const BalancingSettings& kept = settings_.balancing;
    editFirm_ = NamedEdit(this, "editFirm", kept.firm);
    editTechnician_ = NamedEdit(this, "editTechnician", kept.technician);
    editClient_ = NamedEdit(this, "editClient", kept.client);
    editSite_ = NamedEdit(this, "editSite", kept.site);
    editRemark_ = NamedEdit(this, "editRemark", kept.remark);
    auto* fields = new QFormLayout;
    fields->addRow(ToQString(TranslateColon(u"Firm")), editFirm_);
    fields->addRow(ToQString(TranslateColon(u"Technician")), editTechnician_);
    fields->addRow(ToQString(TranslateColon(u"Client")), editClient_);
    fields->addRow(ToQString(TranslateColon(u"Site")), editSite_);
    fields->addRow(ToQString(TranslateColon(u"Remark")), editRemark_);
    buttonPreview_ = NamedButton(this, "buttonPreview", TranslateEllipsis(u"Preview"));
    buttonPrint_ = NamedButton(this, "buttonPrint", TranslateEllipsis(u"Print"));
    buttonSavePdf_ = NamedButton(this, "buttonSavePdf", TranslateEllipsis(u"Save as PDF"));
    buttonClose_ = NamedButton(this, "buttonClose", Translate(u"Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buttonPreview_);
    buttons->addWidget(buttonPrint_);
    buttons->addWidget(buttonSavePdf_);
    buttons->addStretch(1);
    buttons->addWidget(buttonClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

// Changes the settings object in memory. It runs before the print or save dialog appears, so the
// answers stay even when that dialog is cancelled.
void TBalancingReportF::KeepAnswers() {
    BalancingSettings& kept = settings_.balancing;
    kept.firm = FromQString(editFirm_->text());
    kept.technician = FromQString(editTechnician_->text());
    kept.client = FromQString(editClient_->text());
    kept.site = FromQString(editSite_->text());
    kept.remark = FromQString(editRemark_->text());
}

std::unique_ptr<print::BalanceReport> TBalancingReportF::Report() {
    KeepAnswers();
    const BalancingSettings& kept = settings_.balancing;
    // The values follow the member order of the heading, so a swap of two texts would compile and
    // print them in each other's place. The date is taken anew for each report.
    const print::BalanceReportHeading heading{kept.firm,         kept.technician, kept.client,
                                              kept.site,         kept.remark,     serialNumber_,
                                              print::TodayText()};
    return std::make_unique<print::BalanceReport>(project_, comparison_, heading);
}

void TBalancingReportF::PreviewReport() {
    // Declared before the preview, so that it outlives the handler that holds it by reference.
    const std::unique_ptr<print::BalanceReport> report = Report();
    printer_->setFullPage(true);
    QPrintPreviewDialog preview(printer_.get(), this);
    preview.setObjectName("previewBalancingReport");
    preview.setWindowTitle(ToQString(Translate(u"Balancing report")));
    // The preview asks for painting again when its page setup changes. The same report is then
    // drawn anew, with full page set on the printer passed in.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* printer) {
        printer->setFullPage(true);
        print::PrintBalanceReport(*report, *printer, print::SettingsMillimetres(settings_));
    });
    dialogs_.RunModal(preview);
}

void TBalancingReportF::PrintReport() {
    const std::unique_ptr<print::BalanceReport> report = Report();
    // Named before the setup dialog and the print job, which take the document name from the
    // printer.
    printer_->setDocName(ToQString(report->Title()));
    if (!dialogs_.PrinterSetup(this, *printer_))
        return;
    // With full page the origin is the corner of the paper, not of the printable area, so the
    // margins from the settings count from the paper's edge.
    printer_->setFullPage(true);
    if (!print::PrintBalanceReport(*report, *printer_, print::SettingsMillimetres(settings_)))
        throw Error(u"Print error");
}

void TBalancingReportF::SaveAsPdf() {
    const std::unique_ptr<print::BalanceReport> report = Report();
    const auto chosen = dialogs_.SaveFileName(this, Translate(u"PDF files") + u"|*.pdf", u"pdf");
    if (!chosen)
        return;
    // The PDF knows two papers: Letter when the printer is set to it, and A4 for every other size,
    // so A3 gives A4 as well.
    const print::Paper paper = printer_->pageLayout().pageSize().id() == QPageSize::Letter
                                   ? print::Paper::Letter
                                   : print::Paper::A4;
    const std::optional<std::string> bytes =
        print::BalanceReportPdf(*report, paper, print::SettingsMillimetres(settings_));
    if (!bytes)
        throw Error(u"Print error");
    // A file that cannot be written is reported with its path and not thrown, unlike a report that
    // cannot be rendered.
    if (!WriteFileReplacing(*chosen, *bytes))
        ShowFileError(dialogs_, this, FromPath(*chosen));
}

} // namespace tarvio::gui
