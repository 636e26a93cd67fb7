/*
 * Writes debug lines to the error stream while QV_DEBUG is set, and turns a residual into
 * positional decimal text built from its shortest round-trip digits.
 */
#include "runner/runner_diagnostics.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "num/number_print.hpp"

namespace qv::act {

void debug_line(std::string_view head, std::string_view argument) {
  if (std::getenv("QV_DEBUG") == nullptr) return;
  std::string line;
  line.reserve(head.size() + argument.size() + 1);
  line.append(head).append(argument).push_back('\n');
  // One write per line, so that lines of several threads do not mix.
  std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string residual_text(double residual) {
  if (std::isnan(residual)) return "NaN";
  if (std::isinf(residual)) return residual > 0 ? "inf" : "-inf";
  if (residual == 0) return "0";
  const ShortestDigits sd = shortest_digits(std::fabs(residual));
  const int count = static_cast<int>(sd.digits.size());
  std::string out = residual < 0 ? "-" : "";
  // sd.exponent is the decimal place of the first digit, so digits "2" with exponent -3 give
  // "0.002".
  if (sd.exponent < 0) {
    out.append("0.").append(static_cast<std::size_t>(-sd.exponent - 1), '0').append(sd.digits);
  } else if (sd.exponent + 1 >= count) {
    // Digits "12" with exponent 3 give "1200", with no decimal point.
    out.append(sd.digits).append(static_cast<std::size_t>(sd.exponent + 1 - count), '0');
  } else {
    // Digits "125" with exponent 1 put the point after two digits, giving "12.5".
    const auto point = static_cast<std::size_t>(sd.exponent + 1);
    out.append(sd.digits, 0, point).append(".").append(sd.digits, point);
  }
  return out;
}

}  // namespace qv::act
