#pragma once

#include "core/common/error.h"
#include "core/documents/document_source.h"
#include "core/valves/valve.h"

#include <optional>

namespace tarvio {

// Reads the valve document named by Manufacturer and Valve into the characteristic, clamps the
// presetting and updates Kv. A document that cannot be opened (missing, or a name that is not
// safe) or fails the header test leaves the valve as ResetAsNotLoaded makes it, and gives false.
// A Type that is not an integer raises the conversion error and leaves the valve as it was.
bool LoadCharacteristic(TValve& valve);
// As LoadCharacteristic, from the document given: the valve's, found elsewhere or in memory.
bool LoadCharacteristic(TValve& valve, const DocumentSource& document);

// As LoadCharacteristic, except that a document that raises leaves the valve as ResetAsNotLoaded
// makes it, and its error is given back for the caller to show once it has finished: such a
// valve counts as one that cannot be loaded.
std::optional<Error> LoadCharacteristicOrReset(TValve& valve);

// What a valve whose document cannot be loaded shows: the reset characteristic, with the name
// made from the file name and the description from maker and name, so that whatever valve was
// loaded before no longer shows. Kv is not updated.
void ResetAsNotLoaded(TValve& valve);

} // namespace tarvio
