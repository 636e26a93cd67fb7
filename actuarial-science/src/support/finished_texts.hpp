#pragma once
// The JSON texts of the doubles finished last on this thread: a body's
// outputs are finished, then written, and the finishing has laid out their
// text already (support/twelve_digit_text.hpp).
#include <cstddef>
#include <string_view>

#include "json/json.hpp"

namespace qv::act {

// Keeps the first `length` chars of `room`, which spell
// json_number_text(finished), for finished_text. The whole room is copied:
// a copy of a known size is a few moves.
void remember_finished_text(double finished, const char (&room)[kJsonNumberRoom], std::size_t length);

// The text kept for `finished`, or empty when it has none: never kept, or
// replaced by a later double of its slot.
std::string_view finished_text(double finished);

}  // namespace qv::act
