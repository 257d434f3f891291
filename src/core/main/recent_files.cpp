/*
 * Builds the list anew, with the file put before what WithoutRecentFile leaves, so that reopening
 * a file moves it to the front.
 */
#include "core/main/recent_files.h"

#include <algorithm>

namespace tarvio {

std::vector<Text> WithRecentFile(const std::vector<Text>& files, const Text& file) {
    if (file.empty())
        return files;
    std::vector<Text> listed{file};
    // With 8 files listed and a new one put first, 7 earlier ones fit and the last is dropped.
    for (const Text& earlier : WithoutRecentFile(files, file))
        if (listed.size() < kRecentFiles)
            listed.push_back(earlier);
    return listed;
}

std::vector<Text> WithoutRecentFile(const std::vector<Text>& files, const Text& file) {
    std::vector<Text> kept;
    std::copy_if(files.begin(), files.end(), std::back_inserter(kept),
                 [&file](const Text& listed) { return listed != file; });
    return kept;
}

} // namespace tarvio
