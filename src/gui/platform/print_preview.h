#pragma once

#include "core/common/text.h"
#include "core/output/report_printing.h"
#include "core/settings/settings.h"

#include <QDialog>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QSpinBox;
class QToolBar;
class QWidget;

namespace tarvio::gui {

// The print preview of reports and tables, shown modally; it lives for the whole run. It shows a
// report's pages as they print, with page navigation and zoom, and keeps the report's lines for
// printing; its Print button closes it with OK, after which the report routine asks for the
// printer and prints.
class TTiskF : public QDialog {
    Q_OBJECT

public:
    explicit TTiskF(QWidget* parent = nullptr);
    ~TTiskF() override;

    // The printer the pages are shown on and printed on, as the printer dialog last left it.
    QPrinter& Printer() { return *printer_; }

    // Shows the lines as pages in place of those before: on the paper and in the orientation of
    // the settings' page set-up, with their margins, from the first page.
    void ShowLines(std::vector<Text> lines, const Settings& settings);
    const std::vector<Text>& Lines() const { return lines_; }
    int PageCount() const;
    // The page shown, from 1.
    int CurrentPage() const;

    // Prints the lines on the printer with the margins they were shown with; raises "Print
    // error" when the printer failed (what was printed so far still comes out).
    void PrintPreviewText();

    // The captions in the current language.
    void CmAkt();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    QAction* AddAction(const char* name, void (TTiskF::*command)());
    void PlaceOnScreen();
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();
    void ZoomIn();
    void ZoomOut();
    void FitWidth();
    void FitPage();
    void ShowPage(int page);
    // The page number and count as the preview stands.
    void UpdatePageControls();
    // The preview's request for its pages: the lines printed on its printer.
    void PaintPages(QPrinter* printer);

    std::unique_ptr<QPrinter> printer_;
    std::vector<Text> lines_;
    PrintMargins margins_;

    QToolBar* toolBar1_ = nullptr;
    QAction* diaFirstPage_ = nullptr;
    QAction* diaPreviousPage_ = nullptr;
    QAction* diaNextPage_ = nullptr;
    QAction* diaLastPage_ = nullptr;
    QAction* diaZoomIn_ = nullptr;
    QAction* diaZoomOut_ = nullptr;
    QAction* diaFitWidth_ = nullptr;
    QAction* diaFitPage_ = nullptr;
    QSpinBox* diaPageNumber_ = nullptr;
    QLabel* diaPageCount_ = nullptr;
    QPushButton* print_ = nullptr;
    QPrintPreviewWidget* rOut_ = nullptr;
};

} // namespace tarvio::gui
