#pragma once

#include <filesystem>
#include <optional>

namespace tarvio::gui {

class TMainF;

// The file the program was started with: the only argument left once Qt took its own (after a
// "--", if any), made absolute so that it still names the file in a program started elsewhere.
// Nothing when there is no argument or more than one.
std::optional<std::filesystem::path> GivenFile(int argc, const char* const* argv);

// Opens the file in the main window as soon as the window is free for it (no dialog up, no edit
// waiting), trying again while it is not.
void OpenWhenFree(TMainF& window, const std::filesystem::path& file);

// A file handed over by a later start: the window comes to the front and opens it; an empty
// file, from a start without one, only brings it to the front (with the dialog it shows, if
// any).
void OpenHandedOver(TMainF& window, const std::filesystem::path& file);

} // namespace tarvio::gui
