#include "credibility/development_quotient.hpp"

#include <cstdint>
#include <string>

#include "runner/checked_runner.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// Whether a sum of the amounts of age k over the origin years that enter its
// volume-weighted factor, the factor's divisor, is beyond the double range.
bool column_sum_overflowed(const V& T) {
  const std::int64_t n = to_i64(len(T));
  for (std::int64_t age = 0; age < n - 1; ++age) {
    V s = 0.0;
    for (std::int64_t row = 0; row <= n - 2 - age; ++row) s += T[V(row)][V(age)];
    if (!finite(s)) return true;
  }
  return false;
}

}  // namespace

V development_quotient(const V& a, const V& b, const V& T) {
  // Tested on the double itself, so that an ordinary division counts the
  // operator's work step alone.
  if (b.get().is(Kind::Float) && b.get().as_float() == 0.0) {
    raise_value(std::string(column_sum_overflowed(T) ? kUnrepresentableResult : kUnderflowedValue));
  }
  return a / b;
}

}  // namespace qv::act
