#include "num/float_text.hpp"

#include <limits>
#include <string>

#include "num/decimal_double.hpp"
#include "text/ascii_case.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv {

namespace {

// Underscores may only sit singly between two digits.
bool underscores_well_placed(std::string_view r) {
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i] != '_') continue;
    if (i == 0 || i + 1 == r.size() || !is_ascii_digit(r[i - 1]) || !is_ascii_digit(r[i + 1])) return false;
  }
  return true;
}

}  // namespace

std::optional<double> parse_float_text(std::string_view text) {
  std::string_view r = trim_white_space(text);
  double factor = 1.0;
  if (!r.empty() && (r.front() == '+' || r.front() == '-')) {
    if (r.front() == '-') factor = -1.0;
    r.remove_prefix(1);
  }
  if (equals_ascii_folded(r, "infinity") || equals_ascii_folded(r, "inf"))
    return factor * std::numeric_limits<double>::infinity();
  if (equals_ascii_folded(r, "nan")) return std::numeric_limits<double>::quiet_NaN();

  if (!underscores_well_placed(r)) return std::nullopt;
  // Digit-group underscores are dropped; a text without any is read as it is.
  std::string without_groups;
  std::string_view w = r;
  if (r.find('_') != std::string_view::npos) {
    without_groups.reserve(r.size());
    for (char c : r)
      if (c != '_') without_groups += c;
    w = without_groups;
  }
  // A second sign ("+-5") is refused; the rest must be decimal ("1e",
  // "1.2.3" and "1+5" are not).
  if (!w.empty() && (w.front() == '+' || w.front() == '-')) return std::nullopt;
  const std::optional<double> value = read_decimal_double(w);
  if (!value) return std::nullopt;
  return factor * *value;
}

}  // namespace qv
