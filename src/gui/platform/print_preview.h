#pragma once

#include "core/common/text.h"
#include "core/output/report_printing.h"

#include <QDialog>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QStatusBar;
class QWidget;

namespace tarvio::gui {

// The print preview of reports and tables, shown modally; it lives for the whole run. It shows
// a report's lines in the report's font and keeps them for printing; its Print button closes it
// with OK, after which the report routine prints.
class TTiskF : public QDialog {
    Q_OBJECT

public:
    explicit TTiskF(QWidget* parent = nullptr);
    ~TTiskF() override;

    // The printer every report goes to, as the printer set-up dialog last left it.
    QPrinter& Printer() { return *printer_; }

    // Shows the lines in R_Out, in place of those before.
    void ShowLines(std::vector<Text> lines);
    const std::vector<Text>& Lines() const { return lines_; }

    // Prints the lines on the printer with the margins of the settings; raises "Print error"
    // when the printer failed (what was printed so far still comes out).
    void PrintPreviewText(const PrintMargins& margins);

    // The captions in the current language.
    void CmAkt();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();

    std::unique_ptr<QPrinter> printer_;
    std::vector<Text> lines_;
    QWidget* toolBar1_ = nullptr;
    QPushButton* print_ = nullptr;
    QPlainTextEdit* rOut_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
};

} // namespace tarvio::gui
