/*
 * Derives the socket's name from the lock's path, so both programs find it.
 */
#include "gui/main/file_hand_over.h"

namespace tarvio::gui {

QString HandOverSocketName(const std::filesystem::path& lockFile) {
    if (lockFile.empty())
        return {};
    return QString::fromStdString(lockFile.string() + ".socket");
}

} // namespace tarvio::gui
