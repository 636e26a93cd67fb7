/*
 * Runs small procedure bodies that unpack pairs and build dicts, and checks each result by its
 * repr or its error kind.
 */
#include <gtest/gtest.h>

#include "body/body.hpp"
#include "py/repr.hpp"

namespace qv {
namespace {

using body::V;

TEST(BodyUnpack, PairsOfZipUnpackInOrder) {
  PyResult r = body::run_body([] {
    V total = 0;
    // zip stops at the shorter tuple, so there are two pairs: 1×10 + 2×20 = 50.
    V pairs = body::zip(body::list({1, 2, 3}), body::tuple({10, 20}));  // the shorter decides
    for (V pair : body::iterate(pairs)) {
      auto [a, b] = body::unpack<2>(pair);
      total += a * b;
    }
    return body::tuple({total, body::len(pairs)});
  });
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(py_repr(r.value()), "(50, 2)");
}

TEST(BodyUnpack, WrongCountIsValueUnpack) {
  // One item, three items and an empty list all miss the count of two and raise the same value
  // error; a plain integer fails earlier, with a type error.
  for (V xs : {body::tuple({1}), body::tuple({1, 2, 3}), body::list({})}) {
    PyResult r = body::run_body([&] { return body::unpack<2>(xs)[0]; });
    EXPECT_EQ(r.error(), PyError::value("unpack")) << py_repr(xs.get());
  }
  PyResult not_iterable = body::run_body([] { return body::unpack<2>(V(1))[0]; });
  EXPECT_EQ(not_iterable.error().kind, ErrorKind::Type);
}

TEST(BodyUnpack, DictKeepsTheOrderGiven) {
  PyResult r = body::run_body([] { return body::dict({{"z", 1}, {"a", 2.5}, {"m", "x"}}); });
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(py_repr(r.value()), "{'z': 1, 'a': 2.5, 'm': 'x'}");
}

}  // namespace
}  // namespace qv
