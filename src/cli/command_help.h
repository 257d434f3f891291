#pragma once

#include "cli/cli_command.h"

#include <ostream>
#include <string_view>

namespace tarvio::cli {

// The program's usage: the global options, every command of the table, how to ask for one
// command's help and the exit status.
void PrintUsage(std::ostream& out);

// One command's help, made from its row of the command table: its usage, its summary, the
// options and output files its usage names with what each means, an example (its own, or its
// usage with the first of each choice and nothing optional) and the exit status.
void PrintCommandHelp(std::ostream& out, const Command& command);

// The command of that name; nothing for any other word.
const Command* FindCommand(std::string_view name);

} // namespace tarvio::cli
