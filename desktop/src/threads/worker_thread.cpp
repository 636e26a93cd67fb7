/*
 * Starts pthreads with a chosen stack size, either detached or owned by a JoinableThread, which
 * joins when it is reassigned, restarted or destroyed. spawn moves the body to the heap and passes
 * the pointer to run_body, which takes ownership and frees it once the body returns. If creation
 * fails, spawn frees the body instead.
 */
#include "threads/worker_thread.hpp"

#include <pthread.h>

#include <memory>
#include <utility>

namespace qv::desk {
namespace {

void* run_body(void* raw) {
  // Owning the pointer here frees the body even if it throws.
  std::unique_ptr<std::function<void()>> body(static_cast<std::function<void()>*>(raw));
  (*body)();
  return nullptr;
}

// Starts the thread; on failure the body is freed here.
bool spawn(pthread_t& thread, std::function<void()> body, std::size_t stack_bytes) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  bool ok = pthread_attr_setstacksize(&attr, stack_bytes) == 0;
  auto* owned = new std::function<void()>(std::move(body));
  // If the stack size was refused, the short-circuit skips pthread_create and the body is deleted
  // below.
  ok = ok && pthread_create(&thread, &attr, run_body, owned) == 0;
  pthread_attr_destroy(&attr);
  if (!ok) delete owned;
  return ok;
}

}  // namespace

bool start_worker_thread(std::function<void()> body) {
  pthread_t thread;
  if (!spawn(thread, std::move(body), kWorkerStackBytes)) return false;
  pthread_detach(thread);
  return true;
}

struct JoinableThread::State {
  pthread_t thread;
};

JoinableThread::JoinableThread(JoinableThread&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}

JoinableThread& JoinableThread::operator=(JoinableThread&& other) noexcept {
  if (this != &other) {
    // Joins the thread this object already owns before taking the other's, so no thread is left
    // unjoined.
    join();
    state_ = std::exchange(other.state_, nullptr);
  }
  return *this;
}

JoinableThread::~JoinableThread() { join(); }

bool JoinableThread::start(std::function<void()> body, std::size_t stack_bytes) {
  // Any earlier thread is joined first, so start can block until it ends.
  join();
  auto state = std::make_unique<State>();
  if (!spawn(state->thread, std::move(body), stack_bytes)) return false;
  // State is kept only after spawn succeeds. On failure the unique_ptr frees it and state_ stays
  // null.
  state_ = state.release();
  return true;
}

void JoinableThread::join() {
  if (state_ == nullptr) return;
  pthread_join(state_->thread, nullptr);
  delete std::exchange(state_, nullptr);
}

}  // namespace qv::desk
