/*
 * Orders, subset-tests and identity-tests runtime values. py_cmp picks a method from the operand
 * kinds: small integers directly, multiprecision floats through the mpf hook, and big ints or
 * Fractions exactly as rationals. Strings compare bytewise, lists and tuples element by element
 * with py_eq and a recursive py_cmp, and everything else goes through doubles. py_less and
 * py_less_equal count a work step, treat two sets as a proper-subset or subset test, and take a
 * double shortcut for plain numbers before falling back to py_cmp. A NaN makes py_cmp an error but
 * makes those shortcuts false.
 */
#include "py/compare.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "py/convert.hpp"
#include "py/plain_numbers.hpp"
#include "py/work.hpp"

namespace qv {

namespace {

template <class T>
Ordering order_of(const T& x, const T& y) {
  // Only operator< is used. When neither test holds, the values count as Equal.
  if (x < y) return Ordering::Less;
  if (y < x) return Ordering::Greater;
  return Ordering::Equal;
}

Ordering order_of_sign(int c) {
  return c < 0 ? Ordering::Less : c > 0 ? Ordering::Greater : Ordering::Equal;
}

Ordering compare_bytes(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  // A shared prefix compares equal and then the lengths decide: "ab" against "abc" is Less, and ""
  // sorts before any other string.
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  if (c != 0) return order_of_sign(c);
  return order_of(a.size(), b.size());
}

const PyVec& sequence_items(const PyValue& v) {
  // Anything not a List is read as a Tuple; callers pass only list/list or tuple/tuple pairs.
  return v.is(Kind::List) ? v.list().items : v.tuple().items;
}

// Lexicographic: the first unequal position decides, else the lengths.
Result<Ordering> compare_sequences(const PyValue& a, const PyValue& b) {
  // Nested sequences recurse through py_cmp, and the depth guard turns runaway nesting into a
  // recursion error.
  DepthScope depth;
  if (depth.too_deep()) return recursion_error();
  ReadScope ra(a), rb(b);
  const PyVec& x = sequence_items(a);
  const PyVec& y = sequence_items(b);
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i)
    if (!py_eq(x[i], y[i])) return py_cmp(x[i], y[i]);
  return order_of(x.size(), y.size());
}

Result<Ordering> compare_as_doubles(const PyValue& a, const PyValue& b) {
  QV_TRY(double x, py_to_float(a));
  QV_TRY(double y, py_to_float(b));
  // Here a NaN is an error, while the shortcut in py_less answers false.
  if (std::isnan(x) || std::isnan(y)) return PyError::unsupported("nan");
  return order_of(x, y);
}

// A float side of an exact comparison: its rational, or unordered for NaN.
// Infinities are settled by the caller.
Result<std::optional<mpq_class>> exact_side(const PyValue& v) {
  if (v.is(Kind::Float)) {
    // A NaN side has no rational; the empty optional makes py_cmp_float_exact answer Unordered.
    if (std::isnan(v.as_float())) return std::optional<mpq_class>();
    QV_TRY(mpq_class q, py_as_integer_ratio(v.as_float()));
    return std::optional<mpq_class>(std::move(q));
  }
  auto q = py_to_rational(v);
  if (!q) return PyError::operand("<");
  return std::optional<mpq_class>(std::move(*q));
}

bool are_sets(const PyValue& a, const PyValue& b) { return a.is(Kind::Set) && b.is(Kind::Set); }
bool either_set(const PyValue& a, const PyValue& b) { return a.is(Kind::Set) || b.is(Kind::Set); }

}  // namespace

Result<Ordering> py_cmp_float_exact(const PyValue& a, const PyValue& b) {
  // Infinities have no rational, so they are settled before conversion. For 10**400 against
  // float('inf'), b's check gives Less.
  if (b.is(Kind::Float) && std::isinf(b.as_float()))
    return b.as_float() > 0 ? Ordering::Less : Ordering::Greater;
  if (a.is(Kind::Float) && std::isinf(a.as_float()))
    return a.as_float() > 0 ? Ordering::Greater : Ordering::Less;
  QV_TRY(std::optional<mpq_class> x, exact_side(a));
  QV_TRY(std::optional<mpq_class> y, exact_side(b));
  // Unordered comes back only when a side is NaN; py_cmp turns it into an error.
  if (!x || !y) return Ordering::Unordered;
  return order_of_sign(cmp(*x, *y));
}

Result<Ordering> py_cmp(const PyValue& a, const PyValue& b) {
  if (is_small_int(a) && is_small_int(b)) return order_of(a.small_int(), b.small_int());
  if (a.is(Kind::Mpf) || b.is(Kind::Mpf)) {
    const Ordering o = mpf_cmp_values(a, b);
    // The hook also answers Unordered for a kind it cannot convert, and py_cmp makes both cases an
    // error.
    if (o == Ordering::Unordered) return PyError::unsupported("nan or not a number");
    return o;
  }
  const bool symbolic = a.is(Kind::Sym) || b.is(Kind::Sym);
  // Exact here means 2**53 + 1 against 9007199254740992.0 is Greater, where doubles would give
  // Equal.
  if (!symbolic && (a.is(Kind::BigInt) || a.is(Kind::Fraction) || b.is(Kind::BigInt) || b.is(Kind::Fraction))) {
    QV_TRY(Ordering o, py_cmp_float_exact(a, b));
    if (o == Ordering::Unordered) return PyError::unsupported("nan");
    return o;
  }
  // Among non-numeric pairs, only two strings, two lists or two tuples are ordered; a list against
  // a tuple is a type error.
  if (!symbolic && !(is_small_int_or_float(a) && is_small_int_or_float(b))) {
    if (a.is(Kind::Str) && b.is(Kind::Str)) return compare_bytes(a.str(), b.str());
    if ((a.is(Kind::List) && b.is(Kind::List)) || (a.is(Kind::Tuple) && b.is(Kind::Tuple)))
      return compare_sequences(a, b);
    return PyError::type("'<' not supported");
  }
  return compare_as_doubles(a, b);
}

bool set_is_subset(const PyValue& a, const PyValue& b) {
  ReadScope ra(a), rb(b);
  // Each element of a is searched linearly in b with py_eq. An empty a is a subset of any set.
  for (const PyValue& x : a.set().items) {
    bool found = false;
    for (const PyValue& y : b.set().items)
      if (py_eq(x, y)) { found = true; break; }
    if (!found) return false;
  }
  return true;
}

PyResult py_less(const PyValue& a, const PyValue& b) {
  QV_CHECK(work_tick());
  // Proper subset: {1} < {1, 2} is true, {1, 2} < {1, 2} is false.
  if (are_sets(a, b)) return PyValue::boolean(set_is_subset(a, b) && !set_is_subset(b, a));
  if (either_set(a, b)) return PyError::operand("<");
  // Unlike py_cmp, an unordered mpf pair gives false here rather than an error.
  if (a.is(Kind::Mpf) || b.is(Kind::Mpf)) return PyValue::boolean(mpf_cmp_values(a, b) == Ordering::Less);
  // Ints against floats go through doubles here; big ints are compared exactly.
  double x, y;
  if (plain_float_pair(a, b, x, y)) return PyValue::boolean(x < y);  // false for NaN
  QV_TRY(Ordering o, py_cmp(a, b));
  return PyValue::boolean(o == Ordering::Less);
}

PyResult py_less_equal(const PyValue& a, const PyValue& b) {
  QV_CHECK(work_tick());
  if (are_sets(a, b)) return PyValue::boolean(set_is_subset(a, b));
  if (either_set(a, b)) return PyError::operand("<=");
  if (is_real(a) && is_real(b)) {
    // A small int against any integer, or a big int on either side, goes to py_cmp for an exact
    // answer. Other real pairs, such as 3 <= 2.5, are compared as doubles.
    const bool exact = (is_small_int(a) && is_integer(b)) || a.is(Kind::BigInt) || b.is(Kind::BigInt);
    if (!exact) {
      // A multiprecision float is compared through its double value here.
      QV_TRY(double x, py_to_float(a));
      QV_TRY(double y, py_to_float(b));
      return PyValue::boolean(x <= y);  // false for NaN
    }
  }
  QV_TRY(Ordering o, py_cmp(a, b));
  return PyValue::boolean(o == Ordering::Less || o == Ordering::Equal);
}

bool py_is(const PyValue& a, const PyValue& b) {
  // Values of different kinds are never identical, so True is not 1.
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::None: return true;
    case Kind::Bool: return a.as_bool() == b.as_bool();
    // Only the small ints are cached objects.
    case Kind::Int: return a.as_int() == b.as_int() && a.as_int() >= -5 && a.as_int() <= 256;
    case Kind::Str:
    case Kind::List:
    case Kind::Tuple:
    case Kind::Dict:
    // For these kinds, identity means the same underlying object, not equal contents.
    case Kind::Set: return a.object() == b.object();
    // Floats, big ints, Fractions and the other remaining kinds are never identical, even to an
    // equal value.
    default: return false;
  }
}

}  // namespace qv
