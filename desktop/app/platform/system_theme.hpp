#pragma once
// What the program asks of the operating system, beyond the window: the
// user's light or dark preference, and the console for the console options.
// This is the Linux side; on Windows the same calls read the registry's
// AppsUseLightTheme value and attach to the parent console.
#include <optional>

namespace qv::app::platform {

// True for a dark preference, false for a light one, none when the system
// does not say (or does not answer within a short time).
std::optional<bool> system_prefers_dark();

// Attaches the process to the console it was started from, where there is
// such a thing; a process on Linux always has its streams.
void attach_parent_console();

}  // namespace qv::app::platform
