#pragma once
// A fixture that runs its tests under a locale whose decimal separator is a
// comma, where strtod reads "0.05" as 0; the test is skipped when the
// machine has no such locale ('locale -a'), and fails instead when
// QV_REQUIRE_DECIMAL_COMMA=1 says the machine was set up with one, so that
// these tests cannot quietly stop running there. The process's locale is
// restored after each test.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace qv::test_support {

class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
      if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point == std::string(",")) return;
    }
    std::setlocale(LC_ALL, saved_.c_str());
    if (required()) {
      GTEST_FAIL() << "no locale with a decimal comma is installed, and QV_REQUIRE_DECIMAL_COMMA=1 asks for one: "
                      "scripts/setup-debian.sh generates de_DE.UTF-8";
    }
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

 private:
  static bool required() {
    const char* require = std::getenv("QV_REQUIRE_DECIMAL_COMMA");
    return require != nullptr && std::string(require) == "1";
  }

  std::string saved_;
};

}  // namespace qv::test_support
