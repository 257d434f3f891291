#pragma once

namespace tarvio::bench {

// The windows opening a full file, offscreen, each beside the plain limit of reading its bytes;
// registered once the application object is there.
void RegisterRecordsWindow();
void RegisterQuickRecordsWindow();

} // namespace tarvio::bench
