#pragma once
// Helpers of the math module shared between its source files.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "py/value.hpp"

namespace qv {

enum class Rounding : std::uint8_t { Floor, Ceil, Trunc };

// The rounding of "floor", "ceil" or "trunc"; nothing for other names.
std::optional<Rounding> rounding_named(std::string_view name);
// An exact rational rounded to an int or big int.
PyValue round_rational(Rounding mode, const mpq_class& q);
// A double rounded to an int or big int; NaN and infinities are refused.
PyResult round_double(Rounding mode, double x);

// True for "log", "log2" and "log10".
bool is_log_name(std::string_view name);
// log, log2 or log10 of a big integer too large for a double; nothing when
// the integer is within the double range (it is then converted instead).
std::optional<PyResult> bigint_log(std::string_view name, const mpz_class& v);

}  // namespace qv
