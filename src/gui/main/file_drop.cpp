/*
 * Filters the whole application's events for drags and asks DroppedFile, and through it KindOf,
 * whether a drag over a window given to Watch carries a file to open. Such an event ends at the
 * filter; the others go on to their controls.
 */
#include "gui/main/file_drop.h"

#include "core/common/text.h"
#include "gui/platform/qt_text.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>

namespace tarvio::gui {

FileKind KindOf(const std::filesystem::path& file) {
    const QString extension = ToQString(FromPath(file.extension())).toLower();
    if (extension == ".proj")
        return FileKind::Project;
    if (extension == ".reco")
        return FileKind::Record;
    if (extension == ".qrec")
        return FileKind::QuickRecords;
    return FileKind::Other;
}

std::optional<std::filesystem::path> DroppedFile(const QMimeData& data) {
    const QList<QUrl> urls = data.urls();
    // Two files dragged together are refused, not cut down to the first.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return std::nullopt;
    const std::filesystem::path file = SystemPath(urls.front().toLocalFile());
    if (KindOf(file) == FileKind::Other)
        return std::nullopt;
    return file;
}

FileDrop::FileDrop(Receiver receiver, QObject* parent)
    : QObject(parent), receiver_(std::move(receiver)) {
    qApp->installEventFilter(this);
}

void FileDrop::Watch(QWidget& window) {
    window.setAcceptDrops(true);
    windows_.push_back(&window);
}

bool FileDrop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    QWidget* window = widget != nullptr ? widget->window() : nullptr;
    // Events reach the control under the pointer, so its top-level window is looked up; windows_
    // holds no null, so objects that are not widgets fail here.
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end())
        return false;
    // Qt's drag enter and move events derive from QDropEvent, so the cast fits all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    const std::optional<std::filesystem::path> file = DroppedFile(*drop->mimeData());
    if (!file)
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        QTimer::singleShot(0, this, [this, file = *file, window] { receiver_(file, window); });
    return true;
}

} // namespace tarvio::gui
