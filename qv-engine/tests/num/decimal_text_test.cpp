#include <gtest/gtest.h>

#include <cstddef>

#include "num/decimal_text.hpp"

namespace qv {
namespace {

struct DecimalLengthCase {
  const char* text;
  std::size_t length;  // of the decimal text at its start
};

TEST(DecimalText, LongestDecimalAtTheStart) {
  const DecimalLengthCase cases[] = {
      {"5", 1},          {"-5", 2},      {"+5", 2},        {"5.", 2},           {".5", 2},
      {"-.5", 3},        {"1.e5", 4},    {"1E-2", 4},      {"0.05", 4},         {"00012", 5},
      {"5 m", 1},        {"12abc", 2},   {"3e2m", 3},      {"5.5%", 3},
      // An exponent without digits, a second point or sign ends the number.
      {"5e", 1},         {"5e+", 1},     {"5E-x", 1},      {"1.2.3", 3},        {"1..", 2},
      {"1+5", 1},        {"1e5e5", 3},   {"1,5", 1},
      // No digit on either side of the point, or no number at all.
      {"", 0},           {"+", 0},       {"-", 0},         {".", 0},            {"+.e5", 0},
      {"e5", 0},         {" 5", 0},      {"+-5", 0},       {"inf", 0},          {"\xD9\xA3", 0},  // Arabic-Indic 3
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decimal_length(c.text), c.length) << '"' << c.text << '"';
    const bool whole = c.length > 0 && c.length == std::char_traits<char>::length(c.text);
    EXPECT_EQ(is_decimal_text(c.text), whole) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace qv
