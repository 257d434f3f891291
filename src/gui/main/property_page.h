#pragma once

#include "core/common/error.h"
#include "core/main/page_field.h"
#include "core/valves/valve.h"
#include "gui/main/filled_texts.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QPushButton;

namespace tarvio::gui {

class Dialogs;

// What both property pages are: a tab of fields filled from the model while their change
// handlers wait, the "Confirm changes ?" panel shown from the first edit until the edits are
// stored or the page is loaded again, and the valve that the page's maker and type loaded.
class PropertyPage : public QWidget {
    Q_OBJECT

public:
    bool Changed() const { return changed_; }
    void MarkUnchanged();
    // The range hints, the presetting fields as the page's valve has them, and the panel as the
    // page is changed.
    virtual void UpdateHints() = 0;
    // Ok and Cancel each with a mnemonic that none of the captions given (the menu bar's) took.
    void MarkPanelButtons(const std::vector<Text>& taken);

signals:
    // An edit made the page changed.
    void changed();
    // The panel's buttons; Enter in a field of a changed page is Ok.
    void okClicked();
    void cancelClicked();

protected:
    PropertyPage(Dialogs& dialogs, const char* name, QWidget* parent);

    // The page's "Confirm changes ?" panel with its Ok and Cancel.
    void TakePanel(QFrame* panel, QPushButton* ok, QPushButton* cancel);
    void MarkChanged();
    // The panel shown while the page is changed.
    void UpdatePanel();
    // A slot for a handler of the page: an error it raises is shown over the page's window.
    template <class Page> std::function<void()> Slot(void (Page::*handler)()) {
        return
            [this, handler] { Run([this, handler] { (static_cast<Page*>(this)->*handler)(); }); };
    }
    // Ok's checks: the page rule given, with the page's valve loaded for the maker and valve
    // file it is to store. The first fault is shown, its field focused; a valve document that
    // holds an error fails the checks as a fault does, and its error is shown. True when all
    // passed.
    bool PassesChecks(const std::function<std::optional<PageFault>(const PageValveLoader&)>& rule);
    // After the edits were stored and the page loaded again: unchanged, then the error of the
    // load shown.
    void EndConfirmed(const std::optional<Error>& loaded);
    // Shows the error a valve document gave back, if any.
    void ShowValveError(const std::optional<Error>& failure);
    // The maker chosen in `makers` taken into the page's valve, its types filled into `types`
    // and the page shown again by `show`, all while the change handlers wait; nothing while no
    // maker is chosen.
    void TakeChosenMaker(const QComboBox* makers, QComboBox* types,
                         const std::function<void()>& show);
    // The page's valve loaded for the maker and type chosen; the error of its document, if any.
    std::optional<Error> LoadChosenValve(const QComboBox* makers, const QComboBox* types);
    virtual QWidget* Field(PageField field) const = 0;

    FilledTexts filled_;
    // The page's valve, as its maker and type were last chosen or loaded.
    TValve valve_;
    bool filling_ = false;

private:
    void Run(const std::function<void()>& handler);

    Dialogs& dialogs_;
    QFrame* panel_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool changed_ = false;
};

} // namespace tarvio::gui
