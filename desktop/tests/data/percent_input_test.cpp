// Percentages typed into a form field whose label offers the percent form.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/percent_input.hpp"

namespace qv::desk {
namespace {

// Labels that write a percentage beside a decimal offer the form, in either order and joined by or
// or =. A lone % sign, as in share in %, does not.
TEST(PercentInput, LabelsThatOfferThePercentForm) {
  EXPECT_TRUE(offers_percent("security level (95% or 0.95)"));
  EXPECT_TRUE(offers_percent("constant force of interest per year (0.05 or 5%)"));
  EXPECT_TRUE(offers_percent("indicated rate change (0.05 = +5%)"));
  EXPECT_FALSE(offers_percent("time in years"));
  EXPECT_FALSE(offers_percent("share in %"));
  EXPECT_FALSE(offers_percent("%"));
  EXPECT_FALSE(offers_percent(""));
}

// A sign, leading zeros, a bare leading point and one space before % are accepted. The fraction is
// written without trailing zeros, so 100% gives 1 and -0% gives 0. Exponents, inner or trailing
// spaces, a doubled % and non-numbers give nothing.
TEST(PercentInput, PercentagesBecomeTheSameFractionInDecimalText) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"95%", "0.95"},   {"5%", "0.05"},     {"100%", "1"},      {"250%", "2.5"},   {"12.5%", "0.125"},
      {"0.5%", "0.005"}, {".5%", "0.005"},   {"095%", "0.95"},   {"1095%", "10.95"}, {"-3%", "-0.03"},
      {"+7%", "0.07"},   {"95 %", "0.95"},   {"0%", "0"},        {"-0%", "0"},
      // anything else is left to the engine, which names what is wrong
      {"95", std::nullopt}, {"%", std::nullopt},  {"95%%", std::nullopt}, {"9 5%", std::nullopt},
      {"1e2%", std::nullopt}, {"1.2.3%", std::nullopt}, {"95% ", std::nullopt}, {"x%", std::nullopt},
  };
  for (const auto& [text, fraction] : cases) EXPECT_EQ(percent_as_fraction(text), fraction) << text;
}

// The typed text is sent unchanged unless the label offers the percent form and the text reads as
// a percentage.
TEST(PercentInput, OnlyAFieldThatOffersItReadsAPercentage) {
  FormField rate;
  rate.label = "annual effective interest rate (5% or 0.05)";
  FormField time;
  time.label = "time in years";
  EXPECT_EQ(sent_value(rate, "5%"), "0.05");
  EXPECT_EQ(sent_value(rate, "0.05"), "0.05");
  EXPECT_EQ(sent_value(rate, "five"), "five");
  EXPECT_EQ(sent_value(time, "5%"), "5%");
}

}  // namespace
}  // namespace qv::desk
