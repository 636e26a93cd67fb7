/*
 * Squares a value through the runtime power, raising an overflow as the too-large-result value
 * error; other results go to unwrap.
 */
#include "credibility/bounded_square.hpp"

#include <string>

#include "runner/checked_runner.hpp"

namespace qv::act {

using namespace qv::body;

V bounded_square(const V& x) {
  PyResult square = py_pow(x.get(), PyValue::integer(2));
  if (!square.ok() && square.error().kind == ErrorKind::Overflow) {
    raise_value(std::string(kUnrepresentableResult));
  }
  return unwrap(std::move(square));
}

}  // namespace qv::act
