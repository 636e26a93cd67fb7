#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "compute/compute_capability.hpp"
#include "test_support/decimal_comma_locale.hpp"

namespace qv::desk {
namespace {

// The desktop reads the numbers of a form with a point whatever the
// process's locale.
using DesktopUnderDecimalComma = test_support::DecimalCommaLocale;

TEST_F(DesktopUnderDecimalComma, FormNumbersKeepTheirPoint) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.05", "0.05"}, {"-1.5e-3", "-0.0015"}, {".5", "0.5"}, {"0,05", "\"0,05\""},
  };
  for (const auto& [text, json] : cases) EXPECT_EQ(json_write(typed_value(InputType::Number, text)), json) << text;
}

}  // namespace
}  // namespace qv::desk
