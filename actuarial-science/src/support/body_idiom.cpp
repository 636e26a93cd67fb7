#include "support/body_idiom.hpp"

#include <limits>

#include "py/convert.hpp"
#include "support/finish_outputs.hpp"
#include "support/shared_checks.hpp"

namespace qv::act {

using namespace qv::body;

// The raising forms of the shared checks and `finite` live beside their
// returning forms, in support/shared_checks.cpp.

void require(bool condition, const V& message) { unwrap(checks::require(condition, message)); }
void require(bool condition, const char* message) {
  if (!condition) unwrap(checks::require(condition, message));
}

double number_or_nan(const V& x) {
  // Read off a float directly: the range tests of the reserving amounts and
  // the choice of Makeham's c^s - 1 ask at every step. Instructions an answer
  // (callgrind, engine-cli), so against through py_to_float: Mack's
  // documented triangle 230,369 against 248,977; Makeham's law 4,755,078
  // against 4,874,926.
  if (x.get().is(Kind::Float)) return x.get().as_float();
  Result<double> d = py_to_float(x.get());
  return d.ok() ? d.value() : std::numeric_limits<double>::quiet_NaN();
}

// finish_outputs of dict(outputs), in one pass: each value is finished as it
// is put into the dict, in the same order and with the same steps, so that
// no unfinished dict is built only to be read once and dropped.
V finished(std::initializer_list<std::pair<V, V>> outputs) {
  PyValue dict = py_dict_with_room(outputs.size());
  for (const auto& [key, value] : outputs) {
    // A float, the usual output, is finished without the walk by kind.
    if (value.kind() == Kind::Float)
      dict.dict().items.emplace_back(key.get(), PyValue::flt(finished_double(value.get().as_float())));
    else
      dict.dict().items.emplace_back(key.get(), finished_value(value).take());
  }
  return V(std::move(dict));
}

}  // namespace qv::act
