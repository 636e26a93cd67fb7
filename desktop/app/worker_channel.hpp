#pragma once
// The unbounded many-senders, one-receiver channel between the worker
// threads and the window thread. Sending never blocks; a message sent after
// the receiver is gone is dropped.
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace qv::app {

template <typename T>
class Channel {
  struct Shared {
    std::mutex lock;
    std::deque<T> queue;
    bool receiver_alive = true;
  };

 public:
  class Sender {
   public:
    explicit Sender(std::shared_ptr<Shared> s) : shared_(std::move(s)) {}
    // False when the receiver no longer exists (the message is dropped).
    bool send(T message) const {
      std::lock_guard guard(shared_->lock);
      if (!shared_->receiver_alive) return false;
      shared_->queue.push_back(std::move(message));
      return true;
    }

   private:
    std::shared_ptr<Shared> shared_;
  };

  class Receiver {
   public:
    explicit Receiver(std::shared_ptr<Shared> s) : shared_(std::move(s)) {}
    Receiver(Receiver&&) noexcept = default;
    Receiver& operator=(Receiver&&) noexcept = default;
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    ~Receiver() {
      if (!shared_) return;
      std::deque<T> dropped;  // released outside the lock
      std::lock_guard guard(shared_->lock);
      shared_->receiver_alive = false;
      dropped.swap(shared_->queue);
    }
    // The oldest waiting message; never waits.
    std::optional<T> try_receive() {
      std::lock_guard guard(shared_->lock);
      if (shared_->queue.empty()) return std::nullopt;
      T message = std::move(shared_->queue.front());
      shared_->queue.pop_front();
      return message;
    }

   private:
    std::shared_ptr<Shared> shared_;
  };

  static std::pair<Sender, Receiver> make() {
    auto shared = std::make_shared<Shared>();
    return {Sender(shared), Receiver(shared)};
  }
};

}  // namespace qv::app
