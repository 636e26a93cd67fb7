#include "num/decimal_double.hpp"

#include <algorithm>
#include <limits>

namespace qv {

// std::from_chars reports a value beyond the double range without giving one.
// Such a value is either far above 1e308 or far below 1e-323, so the decimal
// position of its first significant digit tells which: infinity or zero.
double decimal_beyond_range(std::string_view w) {
  long position = 0;  // decimal exponent of the first non-zero digit, plus one
  bool seen_point = false, seen_nonzero = false;
  std::size_t i = 0;
  for (; i < w.size() && w[i] != 'e' && w[i] != 'E'; ++i) {
    if (w[i] == '.') {
      seen_point = true;
    } else if (!seen_nonzero) {
      if (w[i] != '0') seen_nonzero = true;
      if (seen_nonzero && !seen_point) ++position;
      if (!seen_nonzero && seen_point) --position;
    } else if (!seen_point) {
      ++position;
    }
  }
  long exponent = 0;
  if (i < w.size()) {
    ++i;
    const bool negative = i < w.size() && w[i] == '-';
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    for (; i < w.size(); ++i) exponent = std::min(exponent * 10 + (w[i] - '0'), 1000000000L);
    if (negative) exponent = -exponent;
  }
  return position + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace qv
