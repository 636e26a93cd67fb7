/*
 * Turns a percentage typed into a form field into the decimal fraction the engine reads.
 * offers_percent decides from the field's label whether the percent form applies.
 * percent_as_fraction parses the typed text and moves the decimal point two places left by
 * shifting digit strings, not by floating arithmetic. sent_value combines the two and sends the
 * text unchanged in every other case.
 */
#include "data/percent_input.hpp"

#include "text/ascii_digit.hpp"

namespace qv::desk {

namespace {

// The digits with the decimal point two places further left, without
// needless zeros: ("95", 2) gives "0.95", ("1000", 4) gives "10".
std::string hundredth(const std::string& digits, std::ptrdiff_t point) {
  // point counts the digits left of the decimal point. Moving it two places left can make it zero
  // or negative, and then zeros are padded in front: ("5", 1) gives point -1 and fraction "05", so
  // "0.05".
  point -= 2;
  std::string whole, fraction;
  if (point <= 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
  } else {
    whole = digits.substr(0, static_cast<std::size_t>(point));
    fraction = digits.substr(static_cast<std::size_t>(point));
  }
  const std::size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
  const std::size_t last = fraction.find_last_not_of('0');
  fraction = last == std::string::npos ? "" : fraction.substr(0, last + 1);
  return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace

bool offers_percent(std::string_view label) {
  // Starts at 1 because the "%" needs a character before it.
  for (std::size_t i = 1; i < label.size(); ++i)
    if (label[i] == '%' && is_ascii_digit(label[i - 1])) return true;
  return false;
}

std::optional<std::string> percent_as_fraction(std::string_view text) {
  std::size_t i = 0;
  std::string sign;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) sign = text[i++] == '-' ? "-" : "";
  std::string digits;
  std::ptrdiff_t point = -1;
  // Only the first "." is taken as the point, and a second one ends the number. Example: ".5%"
  // gives digits "5" and point 0, so "0.005".
  for (; i < text.size() && (is_ascii_digit(text[i]) || (text[i] == '.' && point < 0)); ++i) {
    if (text[i] == '.')
      point = static_cast<std::ptrdiff_t>(digits.size());
    else
      digits.push_back(text[i]);
  }
  if (digits.empty()) return std::nullopt;
  // No point means a whole number: "95" has point 2.
  if (point < 0) point = static_cast<std::ptrdiff_t>(digits.size());
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  // After the blanks, exactly one "%" must remain and end the text; this also refuses text that
  // ends before any "%".
  if (i + 1 != text.size() || text[i] != '%') return std::nullopt;
  const std::string fraction = hundredth(digits, point);
  // A zero result drops the sign, so "-0%" gives "0".
  return fraction == "0" ? fraction : sign + fraction;
}

std::string sent_value(const FormField& field, std::string_view trimmed) {
  if (offers_percent(field.label))
    if (auto fraction = percent_as_fraction(trimmed)) return *fraction;
  return std::string(trimmed);
}

}  // namespace qv::desk
