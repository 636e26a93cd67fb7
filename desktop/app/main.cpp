// telvor-actuarial-science: the console options, the self-test and the
// window.
#include <cstdio>
#include <string>
#include <vector>

#include "app_window.hpp"
#include "command_line.hpp"
#include "platform/system_theme.hpp"
#include "selftest_main.hpp"

namespace {

int app_main(const std::vector<std::string>& args) {
  using namespace qv::app;
  const CommandLine line = read_command_line(args);
  // Each console action attaches to the parent console before printing, so the output reaches the
  // terminal, and returns without opening the window.
  switch (line.action) {
    case ConsoleAction::Version:
      platform::attach_parent_console();
      std::printf("%s\n", version_line().c_str());
      return 0;
    case ConsoleAction::Help:
      platform::attach_parent_console();
      std::printf("%s\n", usage_line().c_str());
      return 0;
    case ConsoleAction::SelfTest:
      platform::attach_parent_console();
      return qv::app::run_selftest();
    case ConsoleAction::None: break;
  }
  return run_window(line.options);
}

}  // namespace

int main(int argc, char** argv) {
  // Skips argv[0], the program path; when argc is 0 the vector stays empty.
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return app_main(args);
}
