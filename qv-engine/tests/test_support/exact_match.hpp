#pragma once
// Exact-match assertions for the operator tests. Results are compared by
// kind and payload (floats bit for bit) so that an int never passes for a
// big int, a Fraction for an int, or 0.0 for -0.0.
//   EXPECT_OUTCOME(py_add(I(1), F(0.5)), Expected(F(1.5)));
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "py/value.hpp"

namespace qv::test_support {

// What an operation is expected to give: a value or an error.
using Expected = std::variant<PyValue, PyError>;

bool same_value(const PyValue& x, const PyValue& y);

// The text a failed match shows: kinds spelled out ("int 1", "float 1"), a
// big int of more than 256 bits by its size only.
std::string exact_text(const PyValue& v);
std::string exact_text(const PyError& e);
std::string exact_text(const Expected& e);
std::string exact_text(const PyResult& r);

::testing::AssertionResult result_is(const char* expr, const char*, const PyResult& r, const Expected& want);

}  // namespace qv::test_support

#define EXPECT_OUTCOME(result, want) EXPECT_PRED_FORMAT2(::qv::test_support::result_is, result, want)
