/*
 * Turns JSON numbers into the limits of an input: value bounds keep a display text next to their
 * value, and length bounds accept only plain non-negative integer literals.
 */
#include "pack/input_bounds.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "num/number_print.hpp"
#include "text/ascii_digit.hpp"

namespace qv {

std::optional<InputBound> read_input_bound(JsonNode v) {
  if (!v.is_number()) return std::nullopt;
  // Tried before the double so an integer keeps its exact digits: 9007199254740993 rounds to the
  // double 9007199254740992 but keeps "9007199254740993" as its text.
  if (const std::optional<std::int64_t> i = v.as_i64())
    return InputBound{static_cast<double>(*i), std::to_string(*i)};
  const std::optional<double> d = v.as_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return InputBound{*d, float_repr(*d)};
}

std::optional<std::uint64_t> read_length_bound(JsonNode v) {
  if (!v.is_number()) return std::nullopt;
  std::string_view t = v.number_text();
  // The plus is dropped here because from_chars refuses a sign.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  // Digits only, to the end: "2.0", "-1" and "1e3" are no counts.
  if (t.empty() || !is_ascii_digit(t.front())) return std::nullopt;
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  // A count above 2^64-1 fails as out of range, and a trailing ".0" or "e3" leaves end short of
  // the text's end.
  if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return n;
}

}  // namespace qv
