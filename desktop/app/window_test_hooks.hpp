#pragma once
// Support for the window test only: when TELVOR_WINDOW_TEST is set to a
// file path without extension, the program waits for the first answer on a
// capability page, prints what the answer block shows, saves a screenshot
// of the window to <path>.png and closes. TELVOR_WINDOW_TEST_SECONDS bounds
// the wait (60 by default; on time-out it closes with exit code 2).
#include <chrono>
#include <optional>
#include <string>

#include "app_state.hpp"

namespace qv::app {

class WindowTestHooks {
 public:
  // None unless the test variable is set.
  static std::optional<WindowTestHooks> from_environment();

  // After each frame is drawn (before the buffers swap). True when the
  // window should close; `exit_code` is then what the process returns.
  bool after_frame(const App& app, int width, int height, int& exit_code);

  void first_frame_shown(std::chrono::steady_clock::time_point start);

 private:
  std::string path_;
  std::chrono::steady_clock::time_point deadline_;
  int frames_after_answer_ = -1;
};

// The resident memory of the process in KiB, from /proc/self/status.
long resident_kib();

}  // namespace qv::app
