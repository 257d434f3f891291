#pragma once

#include "core/documents/document_read.h"

#include <ostream>

namespace tarvio {

// What a reader gave, by name in a failed check.
inline void PrintTo(DocumentRead read, std::ostream* out) {
    switch (read) {
    case DocumentRead::NotRead:
        *out << "NotRead";
        return;
    case DocumentRead::Whole:
        *out << "Whole";
        return;
    case DocumentRead::Incomplete:
        *out << "Incomplete";
        return;
    }
}

} // namespace tarvio
