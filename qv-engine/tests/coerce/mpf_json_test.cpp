// A multiprecision float goes to JSON as its nearest double.
#include <gtest/gtest.h>

#include <mpfr.h>

#include <string>
#include <utility>
#include <vector>

#include "coerce/interop.hpp"
#include "json/json.hpp"
#include "py/mpf_value.hpp"

namespace qv {
namespace {

PyValue mpf(const char* text, mpfr_prec_t bits) {
  MpfNum x(bits);
  mpfr_set_str(x.get(), text, 0, MPFR_RNDN);
  return py_mpf_new(std::move(x));
}

TEST(MpfJson, WritesTheNearestDouble) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"0.1", "0.1"},                        // 100 bits of 0.1 round to the double 0.1
      {"0x1.0000000000000cp0", "1.0000000000000002"},
      {"-0", "0.0"},
      {"1e400", "null"},                      // beyond the doubles
      {"@nan@", "null"},
  };
  for (const auto& [text, want] : cases) EXPECT_EQ(json_write(py_to_json(mpf(text, 100))), want) << text;
}

}  // namespace
}  // namespace qv
