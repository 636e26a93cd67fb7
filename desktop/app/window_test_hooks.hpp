#pragma once
// Support for the window test only: when TELVOR_WINDOW_TEST is set to a
// file path without extension, the program waits for the first answer on a
// capability page, prints what the answer block shows, saves a screenshot
// of the window to <path>.png and closes. TELVOR_WINDOW_TEST_SECONDS bounds
// the wait (60 by default; on time-out it closes with exit code 2).
// TELVOR_WINDOW_TEST_SIZE ("760x520") gives the window another inner size,
// and TELVOR_WINDOW_TEST_SCROLL=end scrolls the page to its end (where the
// figures are) before the screenshot, TELVOR_WINDOW_TEST_SCROLL=<points> that
// far down. TELVOR_WINDOW_TEST_POINTER ("120,300") holds the pointer there,
// and the size and place of a hover text shown are printed.
// TELVOR_WINDOW_TEST_SETTLE=1 lets the window wait for events as it does in
// use; when it first goes to sleep after the answer, it is woken once more
// and the frame then drawn is compared with the last one before the sleep
// ("settled: yes", or "settled: no" with the second frame kept as
// <path>-redrawn.png).
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

  // Between the platform's new frame and the GUI's: places the pointer.
  void before_frame() const;

  // Whether the window waits for events as in use, rather than drawing
  // frame after frame for the test to watch.
  bool waits_as_in_use() const { return settle_; }

  // Before the window waits for events: true when the test wants it woken
  // at once for one more frame.
  bool wake_from_sleep();

  // The inner size the test asks for, if any.
  std::optional<std::pair<int, int>> window_size() const { return size_; }

 private:
  std::string path_;
  std::chrono::steady_clock::time_point deadline_;
  int frames_after_answer_ = -1;
  std::optional<std::pair<int, int>> size_;
  bool scroll_to_end_ = false;
  std::optional<float> scroll_to_;
  std::optional<std::pair<float, float>> pointer_;
  bool settle_ = false;
  bool answered_ = false;
  bool woken_ = false;
  std::vector<unsigned char> last_frame_;

  bool compare_with_last_frame(const CapabilityPage& page, int width, int height);
};

// The resident memory of the process in KiB, from /proc/self/status.
long resident_kib();

}  // namespace qv::app
