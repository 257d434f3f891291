#pragma once

#include <QObject>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QMimeData;
class QWidget;

namespace tarvio::gui {

// The files the program opens, by their extension in any letter case, as the desktop's file
// types match them.
enum class FileKind { Project, Record, QuickRecords, Other };
FileKind KindOf(const std::filesystem::path& file);

// The one local file of a drag that the program opens; nothing for any other drag.
std::optional<std::filesystem::path> DroppedFile(const QMimeData& data);

// Drops onto the program's windows: a drag that carries one file the program opens is taken
// wherever it is over a watched window, before any control in it (a field would take the file's
// name as text); dropped, the file goes to the receiver once the drop is over, so that the
// program that dragged it is not kept waiting by a question.
class FileDrop : public QObject {
public:
    using Receiver = std::function<void(const std::filesystem::path& file, QWidget* window)>;

    // Watches the whole application for drops onto the windows given to Watch.
    explicit FileDrop(Receiver receiver, QObject* parent = nullptr);
    void Watch(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Receiver receiver_;
    std::vector<QWidget*> windows_;
};

} // namespace tarvio::gui
