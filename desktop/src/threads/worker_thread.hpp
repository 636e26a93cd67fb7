#pragma once
// Detached threads with the 64 MiB stack that the deep procedures and the
// figure sampler need (std::thread cannot set a stack size).
#include <cstddef>
#include <functional>

namespace qv::desk {

inline constexpr std::size_t kWorkerStackBytes = 64u << 20;

// Starts `body` on a new detached thread; false when the thread could not be
// started (the body is then dropped without running).
bool start_worker_thread(std::function<void()> body);

// The same with a given stack size, joinable: the thread is handed back
// through `joiner`, which waits for it. False when it could not start.
class JoinableThread {
 public:
  JoinableThread() = default;
  JoinableThread(JoinableThread&&) noexcept;
  JoinableThread& operator=(JoinableThread&&) noexcept;
  ~JoinableThread();  // joins
  bool start(std::function<void()> body, std::size_t stack_bytes = kWorkerStackBytes);
  void join();

 private:
  struct State;
  State* state_ = nullptr;
};

}  // namespace qv::desk
