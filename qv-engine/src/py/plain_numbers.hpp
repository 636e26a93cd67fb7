#pragma once
// Plain numbers: bools, ints and floats. Among them the operators need no
// library layer, no big integer and no exact rational: a pair with a float
// goes straight to doubles, and two bools or ints compare as integers. The
// operators decide with these tests, and so may callers that want to skip the
// general dispatch on such pairs, provided they count the work step first as
// the operator does. Every other pair goes to the operator itself.
#include <cstdint>

#include "py/value.hpp"

namespace qv {

// One bit test: the operators' fast paths run it at every step.
inline bool is_plain_number(const PyValue& v) {
  constexpr unsigned kPlain = 1u << unsigned(Kind::Bool) | 1u << unsigned(Kind::Int) | 1u << unsigned(Kind::Float);
  return (kPlain >> unsigned(v.kind())) & 1u;
}

// A plain number as a double: bool 1.0 or 0.0, int the nearest double.
inline double plain_double(const PyValue& v) {
  return v.is(Kind::Float) ? v.as_float() : static_cast<double>(v.small_int());
}

// Two plain numbers of which at least one is a float: the pairs of the float
// step of + - * / and of the double comparison of < and <=. Their doubles in
// `x` and `y`.
inline bool plain_float_pair(const PyValue& a, const PyValue& b, double& x, double& y) {
  if (!is_plain_number(a) || !is_plain_number(b) || !(a.is(Kind::Float) || b.is(Kind::Float))) return false;
  x = plain_double(a);
  y = plain_double(b);
  return true;
}

// a < b and a <= b of two plain numbers, without the work step: doubles
// when a float takes part (false for NaN), else the integers.
inline bool plain_less(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Float) || b.is(Kind::Float)) return plain_double(a) < plain_double(b);
  return a.small_int() < b.small_int();
}
inline bool plain_less_equal(const PyValue& a, const PyValue& b) {
  if (a.is(Kind::Float) || b.is(Kind::Float)) return plain_double(a) <= plain_double(b);
  return a.small_int() <= b.small_int();
}

}  // namespace qv
