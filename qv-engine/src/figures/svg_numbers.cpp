/*
 * Maps the figure number formats onto the shared printers in num/number_print.
 */
#include "figures/svg_numbers.hpp"

#include <cmath>

#include "num/number_print.hpp"

namespace qv::figures {

namespace {

std::string fixed(double x, int decimals) {
  // Non-finite values go to float_repr, so NaN and infinities never reach format_fixed.
  if (!std::isfinite(x)) return float_repr(x);
  return format_fixed(x, decimals);
}

}  // namespace

std::string fixed1(double x) { return fixed(x, 1); }
std::string fixed2(double x) { return fixed(x, 2); }
std::string shortest_number(double x) { return complex_part_repr(x); }
std::string fs4(double x) { return format_significant(x, 4); }

}  // namespace qv::figures
