#pragma once
// The value builders as handles of procedure bodies (body::V), for the tests
// of the model's procedures, with the text of a body's result:
//   using namespace qv::test_support::body_values;
//   EXPECT_EQ(show(run(F(1000), F(0.05))), "1628.894626777442");
#include <cstdint>
#include <initializer_list>

#include "body/body.hpp"
#include "test_support/describe.hpp"
#include "test_support/value_builders.hpp"

namespace qv::test_support::body_values {

using body::V;
using test_support::as_double;
using test_support::kInf;
using test_support::kNaN;
using test_support::show;

inline V F(double d) { return V(test_support::F(d)); }
inline V I(std::int64_t i) { return V(test_support::I(i)); }
inline V B(bool b) { return V(test_support::B(b)); }
inline V S(const char* s) { return V(test_support::S(s)); }
inline V None() { return V(); }
inline V L(std::initializer_list<V> xs) { return body::list(xs); }
inline V T(std::initializer_list<V> xs) { return body::tuple(xs); }
inline V Q(long n, long d) { return V(test_support::Q(n, d)); }
// 10**e as a big int.
inline V Big10(unsigned long e) { return V(test_support::Big10(e)); }
// A list of floats.
inline V floats(std::initializer_list<double> xs) {
  V out = L({});
  for (double x : xs) body::append(out, F(x));
  return out;
}

}  // namespace qv::test_support::body_values
