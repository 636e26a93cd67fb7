#include "support/shared_checks.hpp"

#include <string>

#include "py/repr.hpp"

namespace qv::act::checks {

using namespace qv::body;

namespace {

constexpr const char* kNotFinite = "every input must be a finite number";

std::string text_of(const V& x) { return format(x, ""); }

bool finite(const V& x) { return static_cast<bool>(unwrap(is_finite(x))); }

// Calls `f` on each element of `values` in order, as a for loop over it
// would: a tuple's items directly, a list live (an element appended during
// the walk is reached), anything else through the runtime's iteration.
template <class F>
void for_each_element(const V& values, F f) {
  const PyValue& v = values.get();
  if (v.is(Kind::Tuple)) {
    for (const PyValue& x : v.tuple().items) f(V(x));
  } else if (v.is(Kind::List)) {
    const PyVec& items = v.list().items;
    for (std::size_t k = 0; k < items.size(); ++k) f(V(items[k]));
  } else {
    for (V x : iterate(values)) f(x);
  }
}

// Requires `test(element)` of every element, in order, with the message
// name + ending; the first failure ends the walk.
template <class Test>
PyResult check_each(const V& name, const V& values, const char* ending, Test test) {
  return run_body([&] {
    for_each_element(values, [&](const V& x) {
      bool ok = test(x);
      if (!ok) unwrap(require(ok, V(text_of(name) + ending)));
    });
    return V();
  });
}

}  // namespace

PyResult require(const V& condition, const V& message) {
  return require(py_truthy(condition.get()), message);
}

PyResult require(bool condition, const V& message) {
  if (condition) return PyValue::none();
  return PyError::value(py_str(message.get()));
}

PyResult require(bool condition, const char* message) {
  if (condition) return PyValue::none();
  return require(condition, V(message));
}

PyResult is_finite(const V& x) {
  Kind k = x.kind();
  if (k != Kind::Int && k != Kind::BigInt && k != Kind::Float) return PyValue::boolean(false);
  return py_math_call("isfinite", x.get());
}

PyResult check_all_finite(const V& values) {
  return run_body([&] {
    for_each_element(values, [](const V& x) { unwrap(require(finite(x), kNotFinite)); });
    return V();
  });
}

PyResult check_interest_rate(const V& i) {
  return run_body([&] {
    bool ok = finite(i) && 0 < i && i < 1;
    return unwrap(require(ok, "the interest rate i must lie between 0 and 100% (write 5% or 0.05)"));
  });
}

PyResult check_security_level(const V& p) {
  return run_body([&] {
    bool ok = finite(p) && 0 < p && p < 1;
    return unwrap(require(ok, "the security level p must lie strictly between 0 and 1"));
  });
}

PyResult check_whole_number(const V& name, const V& value, const V& bound) {
  return run_body([&] {
    bool ok = (value.kind() == Kind::Int || value.kind() == Kind::BigInt) && bound <= value;
    if (ok) return V();
    std::string message = text_of(name) + " must be a whole number of at least ";
    message += text_of(bound);
    return unwrap(require(ok, V(message)));
  });
}

PyResult check_positive(const V& name, const V& values) {
  return check_each(name, values, " must be a positive number",
                    [](const V& x) { return finite(x) && 0 < x; });
}

PyResult check_non_negative(const V& name, const V& values) {
  return check_each(name, values, " must be zero or positive",
                    [](const V& x) { return finite(x) && 0 <= x; });
}

PyResult check_fraction(const V& name, const V& x, const V& strict_low, const V& strict_high) {
  return run_body([&] {
    unwrap(check_all_finite(tuple({x})));
    bool ok = strict_low ? 0 < x : 0 <= x;
    if (ok) ok = strict_high ? x < 1 : x <= 1;
    if (ok) return V();
    return unwrap(require(ok, V(text_of(name) + " must be a fraction between 0 and 1")));
  });
}

PyResult check_death_probabilities(const V& q, const V& whole_life, const V& n) {
  return run_body([&] {
    unwrap(require(1 <= len(q), "give at least one death probability"));
    for (V x : iterate(q)) {
      bool ok = finite(x) && 0 <= x && x <= 1;
      unwrap(require(ok, "every death probability q must lie between 0 and 1"));
    }
    if (whole_life) unwrap(require(q[-1] == 1, "a whole-life table must close: its last q must be 1"));
    if (!is_none(n)) {
      unwrap(check_whole_number("the term n", n, 1));
      unwrap(require(n <= len(q), "the table must cover the whole term (at least n death probabilities)"));
    }
    return V();
  });
}

}  // namespace qv::act::checks
