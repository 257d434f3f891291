#pragma once

#include "core/common/error.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace tarvio::fuzz {

// A program folder of this process alone (in TMPDIR): the built template, valve catalogue and
// language files copied into it, set as the program folder, removed when the process ends.
const std::filesystem::path& ProgramFolderCopy();

// The input as the file at the path, created or replaced: for a reader that finds its file by
// name alone.
void WriteInput(const std::filesystem::path& path, std::string_view bytes);

std::string_view AsBytes(const uint8_t* data, size_t size);

// A broken invariant: says which and stops the run, so that libFuzzer keeps the input.
[[noreturn]] void Broken(const char* invariant);
inline void Expect(bool holds, const char* invariant) {
    if (!holds)
        Broken(invariant);
}

// A value read or worked out from a file is a number or the mark -1000, never an infinity or
// a NaN.
void ExpectNumber(double value, const char* what);

// Runs the reader; the conversion error is the readers' answer to a bad integer, not a fault.
template <typename Read> void Reading(Read read) {
    try {
        read();
    } catch (const Error&) {
    }
}

} // namespace tarvio::fuzz
