#include "support/finished_texts.hpp"

#include <bit>
#include <cstdint>
#include <cstring>


namespace qv::act {

namespace {

// Each double has one slot, chosen by all its bits, so that a look-up reads
// one entry; a request's few outputs rarely share one, and a double that
// lost its slot is only written the longer way.
class FinishedTexts {
 public:
  void keep(double d, const char (&room)[kJsonNumberRoom], std::size_t length) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    Entry& e = entries_[slot_of(bits)];
    e.bits = bits;
    e.length = static_cast<std::uint8_t>(length);
    std::memcpy(e.text, room, kJsonNumberRoom);
  }
  std::string_view find(double d) const {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    const Entry& e = entries_[slot_of(bits)];
    if (e.bits != bits) return {};
    return {e.text, e.length};
  }

 private:
  static constexpr int kSlotBits = 6;
  static std::size_t slot_of(std::uint64_t bits) { return (bits * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits); }

  struct Entry {
    std::uint64_t bits = 0;  // +0.0, whose text is never kept: length 0
    std::uint8_t length = 0;
    char text[kJsonNumberRoom]{};
  };
  Entry entries_[std::size_t{1} << kSlotBits];
};

constinit thread_local FinishedTexts t_finished_texts;

}  // namespace

void remember_finished_text(double finished, const char (&room)[kJsonNumberRoom], std::size_t length) {
  if (finished == 0.0 || length > kJsonNumberRoom) return;
  t_finished_texts.keep(finished, room, length);
}

std::string_view finished_text(double finished) { return t_finished_texts.find(finished); }

}  // namespace qv::act
