#include "gui/main/about_dialog.h"

#include "core/common/text.h"
#include "core/documents/version.h"
#include "core/lang/translate.h"
#include "gui/main/program_icon.h"
#include "gui/platform/qt_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

namespace tarvio::gui {

namespace {

QLabel* NamedLabel(QWidget* parent, const char* name, const Text& text) {
    auto* label = new QLabel(ToQString(text), parent);
    label->setObjectName(name);
    // Selectable, so that the user can copy a version number out of the box.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TAboutF::TAboutF(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutF");
    setWindowTitle(ToQString(Translate(u"About")));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(64, 64));
    auto* program = NamedLabel(this, "labelAboutProgram", u"Tarvio User Software");
    // A widget's font can only be replaced as a whole, so a copy is changed and set back. At 10
    // points the program name becomes 14 points high.
    QFont large = program->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    program->setFont(large);
    auto* version =
        NamedLabel(this, "labelAboutVersion", TranslateColon(u"Version") + VersionText());
    // The Qt the program runs on, which may be newer than the one it was built with.
    auto* qt =
        NamedLabel(this, "labelAboutQt", TranslateColon(u"Qt version") + FromUtf8(qVersion()));
    auto* copyright = NamedLabel(this, "labelAboutCopyright", u"© 2026-2027 Qorbel");
    auto* licence = NamedLabel(
        this, "labelAboutLicence",
        Translate(u"Tarvio User Software, its valve catalogue, project template and language files "
                  u"are the property of Qorbel. All rights reserved. The program may be used "
                  u"with the Tarvio instrument. It may not be redistributed or changed without "
                  u"the written permission of Qorbel."));
    // Without wrapping the licence would be one very long line, and the dialog as wide as that.
    licence->setWordWrap(true);
    auto* ok = new QPushButton(ToQString(Translate(u"Ok")), this);
    ok->setObjectName("buttonAboutOk");
    // Enter closes the box, as Escape does in any QDialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(6);
    // The order of this list is the order from top to bottom.
    for (QLabel* label : {program, version, qt, copyright, licence})
        texts->addWidget(label);
    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    // Aligned to the top, so that the icon stays beside the program name and is not centred
    // against the tall licence text.
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* buttons = new QHBoxLayout;
    // The stretch in front pushes Ok to the right edge.
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it. The width
    // therefore has to come from the contents, here from the minimum width of the licence.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // Wide enough for the licence to read as a paragraph, not as a column of words.
    licence->setMinimumWidth(360);
}

} // namespace tarvio::gui
