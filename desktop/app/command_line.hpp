#pragma once
// The program's command line: the three console options and the three
// values handed to the window.
#include <optional>
#include <string>
#include <vector>

namespace qv::app {

enum class ConsoleAction { None, Version, Help, SelfTest };

struct StartOptions {
  std::optional<std::string> open;
  std::optional<std::string> theme;
  std::optional<std::string> ask;
};

struct CommandLine {
  ConsoleAction action = ConsoleAction::None;
  StartOptions options;  // looked up only when no console option is given
};

// The arguments without the program path. Options are whole arguments,
// compared byte for byte; anything else is ignored.
CommandLine read_command_line(const std::vector<std::string>& args);

// "{title} 1.2.0 (model actuarial_science)".
std::string version_line();
// The usage line of --help.
std::string usage_line();

}  // namespace qv::app
