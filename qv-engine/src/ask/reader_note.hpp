#pragma once
// A note about a typed question as a whole, made while it is read for the
// formula capabilities. Its kind says which readings it concerns, so that
// no reader tells notes apart by their wording.
#include <cstdint>
#include <string>
#include <vector>

namespace qv::ask {

struct ReaderNote {
  enum class Kind : std::uint8_t {
    Wording,        // a phrase the reader does not read: doubts every reading
    StatedList,     // a list of values, which no formula takes
    UnnamedTarget,  // the question names no quantity to find
  };
  Kind kind = Kind::Wording;
  std::string text;
  friend bool operator==(const ReaderNote&, const ReaderNote&) = default;
};

// The notes' texts, in order.
std::vector<std::string> note_texts(const std::vector<ReaderNote>& notes);

}  // namespace qv::ask
