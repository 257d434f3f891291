#pragma once

#include "core/balancing/balance_comparison.h"
#include "core/common/text.h"
#include "core/project/project.h"
#include "core/settings/settings.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QPrinter;
class QPushButton;

namespace tarvio::print {
class BalanceReport;
}

namespace tarvio::gui {

class Dialogs;

// The report dialog of the balancing view: the firm and the technician (kept in the settings),
// the client, the site and a remark (the last answers proposed), and the report shown in a real
// page preview, printed through the print dialog or saved as a PDF file. What was typed is kept
// in the settings for the next report.
class TBalancingReportF : public QDialog {
    Q_OBJECT

public:
    TBalancingReportF(Dialogs& dialogs, Settings& settings, const TProject& project,
                      const BalanceComparison& comparison, Text serialNumber,
                      QWidget* parent = nullptr);
    ~TBalancingReportF() override;

    // The report as the fields now say it.
    std::unique_ptr<print::BalanceReport> Report();

    // The commands.
    void PreviewReport();
    void PrintReport();
    void SaveAsPdf();

private:
    void CreateControls();
    void KeepAnswers();

    Dialogs& dialogs_;
    Settings& settings_;
    const TProject& project_;
    const BalanceComparison& comparison_;
    Text serialNumber_;
    std::unique_ptr<QPrinter> printer_;

    QLineEdit* editFirm_ = nullptr;
    QLineEdit* editTechnician_ = nullptr;
    QLineEdit* editClient_ = nullptr;
    QLineEdit* editSite_ = nullptr;
    QLineEdit* editRemark_ = nullptr;
    QPushButton* buttonPreview_ = nullptr;
    QPushButton* buttonPrint_ = nullptr;
    QPushButton* buttonSavePdf_ = nullptr;
    QPushButton* buttonClose_ = nullptr;
};

} // namespace tarvio::gui
