#pragma once
// Whether the window draws another frame before it waits for events. An
// immediate-mode layout places things by sizes measured in the frame before:
// when content grows, its scrollbar appears a frame later, and what stands
// beside the scrollbar narrows a frame after that. So frames follow each
// wake-up until one draws the same as the frame before; a bound stops a
// layout that never settles from keeping the processor busy.
#include <cstdint>
#include <optional>

namespace qv::app {

class FrameSettling {
 public:
  // Frames drawn after each wake-up whatever they show, so that input
  // spread over two frames (a press, then its release) is read.
  static constexpr int kLeastFrames = 3;
  // Frames after a wake-up beyond which the window waits all the same.
  static constexpr int kMostFrames = 30;

  // The window woke up: input, a worker's message or a time-out.
  void woke() { frames_since_wake_ = 0; }

  // After each frame is drawn, with its fingerprint: true when another
  // frame should follow without waiting. While `animated` (a spinner turns
  // and a timer redraws the window), frames differ without a layout to
  // settle, and the timer's frames show what changes.
  bool draw_again(std::uint64_t fingerprint, bool animated);

 private:
  std::optional<std::uint64_t> last_;
  int frames_since_wake_ = 0;
};

}  // namespace qv::app
