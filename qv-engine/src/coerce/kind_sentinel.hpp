#pragma once
// The kind names of a procedure's inputs and outputs that name no kind of the
// model: "number", a plain number, and "integer", a whole number. The loader
// reads the name once; the name stays for lookups and messages.
#include <cstdint>
#include <string_view>

namespace qv {

enum class KindSentinel : std::uint8_t {
  None,     // a kind of the model, or a name the model lacks
  Number,   // "number"
  Integer,  // "integer"
};

constexpr KindSentinel kind_sentinel_named(std::string_view name) {
  if (name == "number") return KindSentinel::Number;
  if (name == "integer") return KindSentinel::Integer;
  return KindSentinel::None;
}

}  // namespace qv
