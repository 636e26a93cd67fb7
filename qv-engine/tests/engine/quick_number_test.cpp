#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/quick_number.hpp"
#include "engine/request_values.hpp"
#include "json/json.hpp"

namespace qv {
namespace {

using Form = QuickNumber::Form;

// The writer's text of a double as it works it out itself: on a fresh
// thread, whose recent number texts hold nothing noted.
std::string writer_text(double d) {
  std::string text;
  std::thread([&] { text = json_number_text(d); }).join();
  return text;
}

// What the general readers make of a text the quick reader read: the same
// integer, or the same double, whose writer's text is the text itself.
void expect_as_general_reader(std::string_view text, const QuickNumber& quick) {
  const char* end = text.data() + text.size();
  if (quick.form == Form::Integer) {
    std::int64_t i = 0;
    const auto r = std::from_chars(text.data(), end, i);
    ASSERT_TRUE(r.ec == std::errc() && r.ptr == end) << text;
    EXPECT_EQ(quick.integer, i) << text;
  } else if (quick.form == Form::Decimal) {
    double d = 0.0;
    const auto r = std::from_chars(text.data(), end, d);
    ASSERT_TRUE(r.ec == std::errc() && r.ptr == end) << text;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(quick.value), std::bit_cast<std::uint64_t>(d)) << text;
    EXPECT_EQ(writer_text(quick.value), text);
  }
}

// What the one scan of a request's number makes of a text: the same as
// read_quick_number for every whole JSON number, and a text that is not one
// is never a quick number either.
void expect_scan_as_quick_reader(std::string_view text) {
  const QuickNumber quick = read_quick_number(text);
  const char* p = text.data();
  const char* const end = p + text.size();
  ScannedNumber scanned;
  if (!scan_json_number(p, end, scanned) || p != end) {
    EXPECT_EQ(quick.form, Form::None) << text;
    return;
  }
  const QuickNumber once = quick_number_of(scanned);
  EXPECT_EQ(once.form, quick.form) << text;
  EXPECT_EQ(once.integer, quick.integer) << text;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(once.value), std::bit_cast<std::uint64_t>(quick.value)) << text;
}

TEST(QuickNumber, ReadsTheUsualNumbersAndLeavesTheRest) {
  struct Case {
    const char* text;
    Form form;
  };
  const std::vector<Case> cases = {
      {"0", Form::Integer},
      {"-0", Form::Integer},
      {"1000", Form::Integer},
      {"-7", Form::Integer},
      {"9223372036854775807", Form::Integer},
      {"-9223372036854775808", Form::Integer},
      {"9223372036854775808", Form::None},  // beyond 64 bits: a double
      {"12345678901234567890", Form::None},
      {"134365.11", Form::Decimal},
      {"0.1696", Form::Decimal},
      {"-38.2", Form::Decimal},
      {"1000.0", Form::Decimal},
      {"0.0", Form::Decimal},
      {"-0.0", Form::Decimal},
      {"0.00001", Form::Decimal},  // the smallest written positionally
      {"0.000012345678901", Form::Decimal},
      {"12345678901234.0", Form::Decimal},
      {"99999999999999.9", Form::Decimal},
      {"123456789012345.0", Form::None},  // sixteen digits in all: left to the full reader
      {"0.000001", Form::None},             // written 1e-06
      {"1234567890123456.0", Form::None},   // sixteen digits: may not be the shortest
      {"0.1234567890123456", Form::None},
      {"12345678901234567.0", Form::None},  // written 1.2345678901234568e+16
      {"1.50", Form::None},                 // written 1.5
      {"10.00", Form::None},
      {"0.00", Form::None},
      {"1.", Form::None},
      {".5", Form::None},
      {"01", Form::None},
      {"00.5", Form::None},
      {"1e3", Form::None},
      {"1.5E7", Form::None},
      {"+5", Form::None},
      {"--5", Form::None},
      {"1.2.3", Form::None},
      {"", Form::None},
      {"-", Form::None},
      {"inf", Form::None},
      {"nan", Form::None},
      {"1 ", Form::None},
  };
  for (const Case& c : cases) {
    const QuickNumber quick = read_quick_number(c.text);
    EXPECT_EQ(quick.form, c.form) << c.text;
    expect_as_general_reader(c.text, quick);
    expect_scan_as_quick_reader(c.text);
  }
}

// The scan stops at the number's end and refuses a broken grammar; what it
// scans reads as read_quick_number reads the same text.
TEST(QuickNumber, OneScanReadsAsTheQuickReader) {
  for (const char* text :
       {"0", "-0", "7", "-7", "10", "100", "1000", "9223372036854775807", "-9223372036854775808",
        "9223372036854775808", "-9223372036854775809", "9999999999999999999", "18446744073709551615",
        "18446744073709551616", "12345678901234567890", "123456789012345678901234567890", "0.0", "-0.0", "0.5",
        "-0.5", "0.05", "0.00001", "-0.00001", "0.000012345678901", "0.0000123456789012", "0.000001", "0.00000",
        "0.0000", "0.00", "0.10", "1.50", "10.00", "1000.0", "1000.50", "134365.11", "12345678901234.0",
        "99999999999999.9", "123456789012345.0", "999999999999999.0", "1234567890123456.0",
        "9999999999999999.0", "12345678901234567.0", "0.123456789012345", "0.1234567890123456",
        "1.23456789012345", "1.234567890123456", "1e3", "1E3", "-1e3", "1.5e7", "1.5E+7", "1.5e-7", "0e0",
        "1.0e0", "1e-999", "1e999", "1.", ".5", "01", "-01", "00.5", "1.e5", "1e", "1e+", "-", "", "+5", "--5",
        "1.2.3", "inf", "nan", "1 ", "1,", "1}", "0x10"}) {
    expect_scan_as_quick_reader(text);
  }
}

// Random decimals in every form: whatever the quick reader reads, it reads
// as the general readers do, and the writer writes back the text read.
TEST(QuickNumber, AgreesWithTheGeneralReadersOnRandomTexts) {
  std::mt19937_64 rng(11);
  int read = 0;
  for (int k = 0; k < 4000; ++k) {
    std::string digits = std::to_string(rng() % 100000000000000000ULL);
    digits.resize(1 + rng() % digits.size());
    const std::size_t point = rng() % (digits.size() + 1);
    std::string text = digits;
    if (rng() % 4) {
      const std::string zeros(rng() % 7, '0');
      text = point ? digits.substr(0, point) + "." + digits.substr(point) : "0." + zeros + digits;
      if (text.back() == '.') text += "0";
    }
    if (rng() % 2) text = "-" + text;
    const QuickNumber quick = read_quick_number(text);
    read += quick.form != Form::None;
    expect_as_general_reader(text, quick);
    expect_scan_as_quick_reader(text);
  }
  EXPECT_GT(read, 1000);  // the table above is not all refusals
}

// A request's number goes through the quick reader first; the value is the
// one the full reader gives.
TEST(QuickNumber, RequestNumbersReadAsTheFullReaderReadsThem) {
  for (const char* text : {"0", "-12", "9223372036854775807", "9223372036854775808", "134365.11", "0.05", "1e3",
                           "1000.50", "0.000001", "-0.0", "1e-999"}) {
    const InputValue quick = json_to_input_value(JsonValue::number_text(text));
    const std::optional<InputValue> read = number_input_value(text);
    const std::optional<double> full = JsonValue::number_text(text).as_double();
    ASSERT_TRUE(full.has_value()) << text;
    if (quick.is_int()) {
      EXPECT_EQ(double(quick.as_int()), *full) << text;
    } else {
      ASSERT_TRUE(quick.is_float()) << text;
      EXPECT_EQ(std::bit_cast<std::uint64_t>(quick.as_float()), std::bit_cast<std::uint64_t>(*full)) << text;
    }
    // An underflowing text is left to the full reader by number_input_value.
    if (read) {
      EXPECT_EQ(*read, quick) << text;
    }
  }
}

}  // namespace
}  // namespace qv
