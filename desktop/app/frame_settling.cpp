/*
 * Counts frames since the last wake-up and compares each frame's fingerprint with the previous
 * one.
 */
#include "frame_settling.hpp"

namespace qv::app {

bool FrameSettling::draw_again(std::uint64_t fingerprint, bool animated) {
  const bool changed = last_ != fingerprint;
  last_ = fingerprint;
  ++frames_since_wake_;
  if (frames_since_wake_ < kLeastFrames) return true;
  return changed && !animated && frames_since_wake_ < kMostFrames;
}

}  // namespace qv::app
