#pragma once
// Reading a request value as a plain number (an input of kind "number").
#include <optional>
#include <string_view>

#include "coerce/input_value.hpp"

namespace qv {

// The standard decimal syntax: an optional sign, then digits with an
// optional point and exponent (a digit on at least one side of the point),
// or inf, infinity or nan in any case. Nothing else, not even blanks.
std::optional<double> read_standard_float(std::string_view text);

// A text with every white-space character removed, then either a fraction
// "a/b" of two standard numbers with b not zero, or one decimal literal (no
// letter but "e" or "E"). Nothing for any other text, and nothing when
// either part or the result is not finite.
std::optional<double> read_plain_number_text(std::string_view text);

// Int and Float by value, Json true and false as 1 and 0, Text by
// read_plain_number_text; nothing for other JSON values and for a value
// that is not finite.
std::optional<double> read_plain_number(const InputValue& value);

}  // namespace qv
