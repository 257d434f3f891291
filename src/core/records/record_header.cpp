#include "core/records/record_header.h"

namespace tarvio {

TRecordHeader RecordHeader;

} // namespace tarvio
