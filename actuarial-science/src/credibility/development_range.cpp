#include "credibility/development_range.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "runner/checked_runner.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

double magnitude(const V& x) { return std::fabs(number_or_nan(x)); }

// Refuses a magnitude beyond the largest double (NaN, from inf - inf or
// inf / inf, included) and, where `may_be_small` is false, one below the
// smallest normal double.
void check_magnitude(double m, bool may_be_small) {
  if (!(m <= std::numeric_limits<double>::max())) raise_value(std::string(kIntermediateTooLarge));
  if (!may_be_small && m < std::numeric_limits<double>::min()) raise_value(std::string(kIntermediateTooSmall));
}

// A result whose operands hold a 0 is that exact 0, which passes.
V kept(V result, bool zero_operand) {
  check_magnitude(magnitude(result), zero_operand);
  return result;
}

}  // namespace

V column_sum(const V& T, const V& k, std::int64_t rows) {
  V sum = 0.0;
  for (std::int64_t row = 0; row < rows; ++row) sum += T[V(row)][k];
  return sum;
}

V development_sum(const V& sum) {
  check_magnitude(magnitude(sum), true);
  return sum;
}

V development_amount(const V& amount) {
  check_magnitude(magnitude(amount), false);
  return amount;
}

V development_output(const V& amount) {
  const double m = magnitude(amount);
  if (!(m <= std::numeric_limits<double>::max())) raise_value(std::string(kUnrepresentableResult));
  check_magnitude(m, false);
  return amount;
}

V development_product(const V& a, const V& b) { return kept(a * b, magnitude(a) == 0.0 || magnitude(b) == 0.0); }

V development_quotient(const V& a, const V& b) { return kept(a / b, magnitude(a) == 0.0); }

V development_square(const V& x) {
  PyResult square = py_pow(x.get(), PyValue::integer(2));
  // The power refuses a finite operand whose square overflows.
  if (!square.ok() && square.error().kind == ErrorKind::Overflow) raise_value(std::string(kIntermediateTooLarge));
  return kept(unwrap(std::move(square)), magnitude(x) == 0.0);
}

}  // namespace qv::act
