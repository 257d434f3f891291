#pragma once

namespace tarvio::bench {

// The windows opening a full file, offscreen, each beside the plain limit of reading its bytes;
// registered once the application object is there.
void RegisterRecordsWindow();
void RegisterQuickRecordsWindow();
// A pan step and a wheel zoom on a chart of a full record, beside a bare chart view.
void RegisterChartInteraction();

} // namespace tarvio::bench
