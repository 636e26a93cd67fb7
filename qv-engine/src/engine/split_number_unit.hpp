#pragma once
// A quantity value split into its number and its unit text: "3 m/s",
// "-2.5e3km", "7" (the default unit).
#include <optional>
#include <string>
#include <string_view>

#include "coerce/input_value.hpp"

namespace qv {

struct NumberWithUnit {
  double number = 0.0;
  std::string unit;
};

// Int and Float take the default unit; a Text is a decimal number at its
// start (after white space) and the trimmed rest as the unit, or the default
// unit when nothing follows. Nothing for Json values and for a text that
// does not begin with a number.
std::optional<NumberWithUnit> split_number_unit(const InputValue& value, std::string_view default_unit);

}  // namespace qv
