#pragma once
// A table of body calls for the tests of this topic: each case calls the
// body of a procedure as the dispatcher does and compares the repr of its
// finished dict, or its error as kind and text.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "procedure_bodies.hpp"
#include "test_support/body_values.hpp"

namespace qv::act::test_support {

using namespace qv::test_support::body_values;

struct BodyCase {
  const char* label;
  PyVec inputs;
  std::string want;
};

inline void expect_cases(VecBody body, const std::initializer_list<BodyCase>& cases) {
  for (const BodyCase& c : cases) EXPECT_EQ(show(body(c.inputs)), c.want) << c.label;
}

inline const char* const kRateMessage = "Value: the interest rate i must lie between 0 and 100% (write 5% or 0.05)";
inline const char* const kSumMessage = "Value: the sum insured S must be a positive number";
inline const char* const kPaymentMessage = "Value: the annual payment P must be a positive number";
inline const char* const kCloseMessage = "Value: a whole-life table must close: its last q must be 1";
inline const char* const kRangeMessage = "Value: every death probability q must lie between 0 and 1";
inline const char* const kTermMessage = "Value: the term n must be a whole number of at least 1";
inline const char* const kCoverMessage =
    "Value: the table must cover the whole term (at least n death probabilities)";

// The four-year table of the documented examples, closing with q = 1.
inline V four_years() { return L({F(0.1), F(0.2), F(0.5), F(1)}); }

}  // namespace qv::act::test_support
