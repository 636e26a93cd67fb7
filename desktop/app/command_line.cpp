/*
 * Turns the argument list into a console action or the window's start options, and builds the
 * version and usage texts. The console flags are checked in the order version, help, self-test, so
 * when several are given the first of that order wins, wherever it stands; only when none is given
 * are --open, --theme and --ask read.
 */
#include "command_line.hpp"

#include <algorithm>

#include "app_texts.hpp"
#include "model/model_entry.hpp"

namespace qv::app {
namespace {

// The second spelling is optional: an empty b matches nothing, so has(args, "--selftest") does not
// match an empty argument.
bool has(const std::vector<std::string>& args, std::string_view a, std::string_view b = {}) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& x) { return x == a || (!b.empty() && x == b); });
}

// The argument after the first occurrence of `name`; none when it is last.
std::optional<std::string> value_after(const std::vector<std::string>& args, std::string_view name) {
  auto it = std::find(args.begin(), args.end(), name);
  // A name given last yields no value; a repeated name takes its first value, even when that value
  // is itself an option, so "--open --theme" sets open to "--theme".
  if (it == args.end() || it + 1 == args.end()) return std::nullopt;
  return *(it + 1);
}

}  // namespace

CommandLine read_command_line(const std::vector<std::string>& args) {
  CommandLine line;
  if (has(args, "--version", "-V")) {
    line.action = ConsoleAction::Version;
  } else if (has(args, "--help", "-h")) {
    line.action = ConsoleAction::Help;
  } else if (has(args, "--selftest")) {
    line.action = ConsoleAction::SelfTest;
  } else {
    line.options.open = value_after(args, "--open");
    line.options.theme = value_after(args, "--theme");
    line.options.ask = value_after(args, "--ask");
  }
  return line;
}

std::string version_line() {
  return app_title() + " " + std::string(kVersion) + " (model " + std::string(act::actuarial_science_entry().id) + ")";
}

std::string usage_line() {
  return "usage: " + program_name() +
         " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest | --version";
}

}  // namespace qv::app
