#include "credibility/development_range.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "runner/checked_runner.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

bool is_zero(const V& x) { return number_or_nan(x) == 0.0; }

bool beyond_largest(const V& x) { return !(std::fabs(number_or_nan(x)) <= std::numeric_limits<double>::max()); }

// A result whose operands hold a 0 is that exact 0 and passes.
V kept(V result, bool zero_operand) { return zero_operand ? development_sum(result) : development_amount(result); }

}  // namespace

V column_sum(const V& T, const V& k, std::int64_t rows) {
  V sum = 0.0;
  for (std::int64_t row = 0; row < rows; ++row) sum += T[V(row)][k];
  return sum;
}

V development_sum(const V& sum) {
  if (beyond_largest(sum)) raise_value(std::string(kIntermediateTooLarge));
  return sum;
}

V development_amount(const V& amount) {
  development_sum(amount);
  if (std::fabs(number_or_nan(amount)) < std::numeric_limits<double>::min()) {
    raise_value(std::string(kIntermediateTooSmall));
  }
  return amount;
}

V development_output(const V& amount) {
  if (beyond_largest(amount)) raise_value(std::string(kUnrepresentableResult));
  return development_amount(amount);
}

V development_product(const V& a, const V& b) { return kept(a * b, is_zero(a) || is_zero(b)); }

V development_quotient(const V& a, const V& b) { return kept(a / b, is_zero(a)); }

V development_square(const V& x) {
  PyResult square = py_pow(x.get(), PyValue::integer(2));
  // The power refuses a finite operand whose square overflows.
  if (!square.ok() && square.error().kind == ErrorKind::Overflow) raise_value(std::string(kIntermediateTooLarge));
  return kept(unwrap(std::move(square)), is_zero(x));
}

}  // namespace qv::act
