#include "support/shared_checks.hpp"

#include <cmath>
#include <string>

#include "py/repr.hpp"
#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

constexpr const char* kNotFinite = "every input must be a finite number";

std::string text_of(const V& x) { return format(x, ""); }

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
void require_each(const V& name, const V& values, const char* ending, Test test) {
  for_each_element(values, [&](const V& x) {
    if (!test(x)) require(false, V(text_of(name) + ending));
  });
}

// A raising check run as a PyResult: None, or the error it raised.
template <class Check>
PyResult as_result(Check check) {
  return run_body([&] {
    check();
    return V();
  });
}

}  // namespace

// The checks themselves, in their raising form: a body calls them without a
// PyResult in between, and the returning forms below run them as they are.

bool finite(const V& x) {
  switch (x.kind()) {
    // The double of an int or a float, tested as the math function
    // "isfinite" tests it: every int converts to a finite double.
    case Kind::Int: return true;
    case Kind::Float: return std::isfinite(x.get().as_float());
    // A big int beyond the double range fails its conversion with Overflow.
    case Kind::BigInt: return static_cast<bool>(isfinite(x));
    default: return false;  // bools, texts, Fractions, containers
  }
}

// A tuple of floats, as a body's tuple of its number inputs is: finite
// when every float is, which is what the walk below tests of each.
bool all_finite_floats(const V& values) {
  if (!values.get().is(Kind::Tuple)) return false;
  for (const PyValue& x : values.get().tuple().items)
    if (!x.is(Kind::Float) || !std::isfinite(x.as_float())) return false;
  return true;
}

void check_all_finite(const V& values) {
  if (all_finite_floats(values)) return;
  for_each_element(values, [](const V& x) { require(finite(x), kNotFinite); });
}

void check_interest_rate(const V& i) {
  require(finite(i) && 0 < i && i < 1, "the interest rate i must lie between 0 and 100% (write 5% or 0.05)");
}

void check_security_level(const V& p) {
  require(finite(p) && 0 < p && p < 1, "the security level p must lie strictly between 0 and 1");
}

void check_whole_number(const V& name, const V& value, const V& bound) {
  bool ok = (value.kind() == Kind::Int || value.kind() == Kind::BigInt) && bound <= value;
  if (ok) return;
  std::string message = text_of(name) + " must be a whole number of at least ";
  message += text_of(bound);
  require(ok, V(message));
}

void check_positive(const V& name, const V& values) {
  require_each(name, values, " must be a positive number", [](const V& x) { return finite(x) && 0 < x; });
}

void check_non_negative(const V& name, const V& values) {
  require_each(name, values, " must be zero or positive", [](const V& x) { return finite(x) && 0 <= x; });
}

void check_fraction(const V& name, const V& x, const V& strict_low, const V& strict_high) {
  // check_all_finite of the one-element tuple (x,): the walk meets x alone.
  require(finite(x), kNotFinite);
  bool ok = strict_low ? 0 < x : 0 <= x;
  if (ok) ok = strict_high ? x < 1 : x <= 1;
  if (ok) return;
  require(ok, V(text_of(name) + " must be a fraction between 0 and 1"));
}

void check_death_probabilities(const V& q, const V& whole_life, const V& n) {
  require(1 <= len(q), "give at least one death probability");
  for (V x : iterate(q)) {
    bool ok = finite(x) && 0 <= x && x <= 1;
    require(ok, "every death probability q must lie between 0 and 1");
  }
  if (whole_life) require(q[-1] == 1, "a whole-life table must close: its last q must be 1");
  if (!is_none(n)) {
    check_whole_number("the term n", n, 1);
    require(n <= len(q), "the table must cover the whole term (at least n death probabilities)");
  }
}

namespace checks {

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
  return run_body([&] { return V::boolean(act::finite(x)); });
}

PyResult check_all_finite(const V& values) {
  return as_result([&] { act::check_all_finite(values); });
}

PyResult check_interest_rate(const V& i) {
  return as_result([&] { act::check_interest_rate(i); });
}

PyResult check_security_level(const V& p) {
  return as_result([&] { act::check_security_level(p); });
}

PyResult check_whole_number(const V& name, const V& value, const V& bound) {
  return as_result([&] { act::check_whole_number(name, value, bound); });
}

PyResult check_positive(const V& name, const V& values) {
  return as_result([&] { act::check_positive(name, values); });
}

PyResult check_non_negative(const V& name, const V& values) {
  return as_result([&] { act::check_non_negative(name, values); });
}

PyResult check_fraction(const V& name, const V& x, const V& strict_low, const V& strict_high) {
  return as_result([&] { act::check_fraction(name, x, strict_low, strict_high); });
}

PyResult check_death_probabilities(const V& q, const V& whole_life, const V& n) {
  return as_result([&] { act::check_death_probabilities(q, whole_life, n); });
}

}  // namespace checks

}  // namespace qv::act
