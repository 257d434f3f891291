/*
 * Turns a file name from Qt into a system path: through wide characters on Windows, through Qt's
 * own file-name encoding elsewhere.
 */
#include "gui/platform/qt_text.h"

#include <QFile>
#include <string>

namespace tarvio::gui {

std::filesystem::path SystemPath(const QString& name) {
#ifdef _WIN32
    return std::filesystem::path(name.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(name);
    return std::filesystem::path(std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
#endif
}

} // namespace tarvio::gui
