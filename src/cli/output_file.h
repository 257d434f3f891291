#pragma once

#include "cli/cli_command.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tarvio::cli {

// The word "-" for a file a command writes: standard output.
bool IsStandardOutput(const std::string& word);

// Bytes a command made: to standard output for "-", else to `file` (the name the word stands
// for, an extension added where the writer adds one), beside the old file and then over it; a
// FileFailure naming `file` with the system's reason when that fails.
void PutBytes(Invocation& invocation, const std::string& word, const std::filesystem::path& file,
              std::string_view bytes);

// A document a writer puts in a file of the name `target` makes of the word (the extension it
// adds): in that file, a FileFailure naming it with the system's reason when the writer fails;
// for "-" written into a folder of its own, and that file's bytes to standard output.
void PutDocument(Invocation& invocation, const std::string& word,
                 const std::function<std::filesystem::path(const std::filesystem::path&)>& target,
                 const std::function<bool(const std::filesystem::path&)>& write);

} // namespace tarvio::cli
