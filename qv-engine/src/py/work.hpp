#pragma once
// Per-thread work-step count, limit and stop flag. Every arithmetic step and
// every < and <= counts one step; a caller may cap the count to stop a
// computation that takes too much work.
#include <cstdint>
#include <limits>

#include "base/result.hpp"

namespace qv {

struct WorkCounter {
  std::uint64_t count = 0;
  std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
  bool stopped = false;
};

inline constinit thread_local WorkCounter t_work{};

PyError work_limit_error();  // Unsupported "work limit"

// One step. Kept inline: it runs at every arithmetic operation.
[[nodiscard]] inline bool work_tick_ok() {
  if (++t_work.count <= t_work.limit) return true;
  t_work.stopped = true;
  return false;
}
[[nodiscard]] inline PyStatus work_tick() {
  if (work_tick_ok()) return {};
  return work_limit_error();
}

inline std::uint64_t work_steps() { return t_work.count; }
// True once a step has failed under the limit now in force: the count only
// grows, so it stays past the limit until the limit is raised.
inline bool work_limit_passed() { return t_work.count > t_work.limit; }
inline void set_work_limit(std::uint64_t limit) { t_work.limit = limit; }
inline void reset_work_limit() { t_work.limit = std::numeric_limits<std::uint64_t>::max(); }
inline void clear_work_stop() { t_work.stopped = false; }
inline bool take_work_stop() {
  bool s = t_work.stopped;
  t_work.stopped = false;
  return s;
}
// An entry point's fresh start: no limit left over from an earlier caller on
// this thread, and no stop flag. The count keeps its value.
inline void start_unlimited_work() {
  reset_work_limit();
  clear_work_stop();
}

}  // namespace qv
