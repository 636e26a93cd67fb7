#include "support/body_idiom.hpp"

#include <limits>

#include "py/convert.hpp"
#include "support/finish_outputs.hpp"
#include "support/shared_checks.hpp"

namespace qv::act {

using namespace qv::body;

void require(bool condition, const V& message) { unwrap(checks::require(condition, message)); }
void require(bool condition, const char* message) {
  if (!condition) unwrap(checks::require(condition, message));
}

void check_all_finite(const V& values) { unwrap(checks::check_all_finite(values)); }
void check_interest_rate(const V& i) { unwrap(checks::check_interest_rate(i)); }
void check_security_level(const V& p) { unwrap(checks::check_security_level(p)); }
void check_whole_number(const V& name, const V& value, const V& bound) {
  unwrap(checks::check_whole_number(name, value, bound));
}
void check_positive(const V& name, const V& values) { unwrap(checks::check_positive(name, values)); }
void check_non_negative(const V& name, const V& values) { unwrap(checks::check_non_negative(name, values)); }
void check_fraction(const V& name, const V& x, const V& strict_low, const V& strict_high) {
  unwrap(checks::check_fraction(name, x, strict_low, strict_high));
}
void check_death_probabilities(const V& q, const V& whole_life, const V& n) {
  unwrap(checks::check_death_probabilities(q, whole_life, n));
}

bool finite(const V& x) { return static_cast<bool>(unwrap(checks::is_finite(x))); }

double number_or_nan(const V& x) {
  Result<double> d = py_to_float(x.get());
  return d.ok() ? d.value() : std::numeric_limits<double>::quiet_NaN();
}

V finished(std::initializer_list<std::pair<V, V>> outputs) { return unwrap(finish_outputs(dict(outputs))); }

}  // namespace qv::act
