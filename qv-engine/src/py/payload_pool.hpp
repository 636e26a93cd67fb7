#pragma once
// The payloads of dropped tuples and dicts, kept per thread together with
// the room of their vectors, for the next tuple or dict made with room
// (py_tuple_with_room, py_dict_with_room). A procedure body makes and drops
// a few small tuples and dicts at every call; reusing their payloads spares
// the allocator two trips each way. Internal to py/value.cpp.
//
// A pool is plain per-thread data that is never destroyed; at thread exit
// it is closed, its payloads are freed, and later ones are freed at once.
// Under AddressSanitizer nothing is kept, so that a use of a dropped
// payload is still caught.
#include <cstddef>

namespace qv {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kKeepPayloads = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kKeepPayloads = false;
#else
inline constexpr bool kKeepPayloads = true;
#endif
#else
inline constexpr bool kKeepPayloads = true;
#endif

template <class Payload>
class PayloadPool {
 public:
  // A payload with no items and no reference yet.
  Payload* take() {
    if (count_ == 0) return new Payload;
    return slots_[--count_];
  }

  // The payload whose last reference has gone: its items dropped (which may
  // give back the payloads they held), then kept unless the pool is full or
  // closed or the room is larger than a body's small values need.
  void give_back(Payload* p) noexcept {
    p->items.clear();
    if (!kKeepPayloads || closed_ || count_ == kSlots || p->items.capacity() > kMaxRoom) {
      delete p;
      return;
    }
    slots_[count_++] = p;
  }

  // At thread exit.
  void close() noexcept {
    closed_ = true;
    while (count_ > 0) delete slots_[--count_];
  }

 private:
  static constexpr std::size_t kSlots = 16;
  static constexpr std::size_t kMaxRoom = 64;
  Payload* slots_[kSlots] = {};
  std::size_t count_ = 0;
  bool closed_ = false;
};

}  // namespace qv
