#pragma once
// The outcome of a solve. Code matches on the value; its upper-case code
// ("SOLVED") is made by `outcome_code` where an answer is written as text.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace qv {

enum class Outcome : std::uint8_t {
  Solved,
  NeedsInput,
  InvalidInput,
  Ambiguous,
  OutOfScope,
  InternalError,
  // The question reader and the compute hand-off answer texts they cannot read.
  UnrecognizedFormat,
  // Codes that the engine does not write but an answer may carry; the desktop
  // has a heading for each.
  MissingInput,
  NoSolution,
};

// "SOLVED", "NEEDS_INPUT", "INVALID_INPUT", "AMBIGUOUS", "OUT_OF_SCOPE",
// "INTERNAL_ERROR", "UNRECOGNIZED_FORMAT", "MISSING_INPUT", "NO_SOLUTION".
std::string_view outcome_code(Outcome outcome);

// The outcome an answer's code text names (exactly, case counts); nothing
// for any other text.
std::optional<Outcome> outcome_named(std::string_view code);

// Writes the code, so that test failures and logs show "SOLVED", not a number.
std::ostream& operator<<(std::ostream& out, Outcome outcome);

}  // namespace qv
