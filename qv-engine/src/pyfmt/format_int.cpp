// Integer presentations: decimal, binary, octal, hexadecimal and character.
// One routine serves 64-bit ints and big ints through sign and magnitude.
#include "num/number_print.hpp"
#include "pyfmt/format.hpp"
#include "text/unicode.hpp"

namespace qv {
namespace {

IntFormatOutcome text(std::string t) { return {IntFormatOutcome::Text, std::move(t)}; }
IntFormatOutcome error(std::string t) { return {IntFormatOutcome::Error, std::move(t)}; }
IntFormatOutcome not_integer_type() { return {IntFormatOutcome::NotIntegerType, {}}; }

// 0 for a type that is no integer presentation.
int base_of(std::string_view type) {
  // An empty type and 'n' take the same decimal path as 'd'.
  if (type.empty() || type == "d" || type == "n") return 10;
  if (type == "b") return 2;
  if (type == "o") return 8;
  if (type == "x" || type == "X") return 16;
  return 0;
}

IntFormatOutcome format_char(int sign, const mpz_class& magnitude, const FormatSpec& spec) {
  // Negative values, values above 0x10FFFF and the surrogate range 0xD800 to 0xDFFF are refused,
  // so only a valid scalar value reaches utf8_append, and get_ui cannot lose bits.
  const bool in_range = sign >= 0 && magnitude <= 0x10FFFF && !(magnitude >= 0xD800 && magnitude <= 0xDFFF);
  if (!in_range) return error("%c arg not in range(0x110000)");
  std::string ch;
  utf8_append(ch, char32_t(magnitude.get_ui()));
  return text(pad_formatted(spec, "", "", ch, '<'));
}

// The digits of the magnitude in the base; decimal obeys the digit limit.
Result<std::string> magnitude_digits(const mpz_class& magnitude, int base, bool upper) {
  // Decimal goes through int_to_decimal, which can fail under the digit limit. Other bases use
  // GMP's get_str, which writes lowercase letters, so 'X' raises them afterwards.
  if (base == 10) return int_to_decimal(magnitude);
  std::string digits = magnitude.get_str(base);
  if (upper)
    for (char& c : digits)
      if (c >= 'a' && c <= 'f') c = char(c - 'a' + 'A');
  return digits;
}

std::string group_digits(std::string_view digits, char separator, std::size_t group) {
  std::string out;
  out.reserve(digits.size() + digits.size() / group);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes before each digit whose count of digits to its right is a multiple of
    // group; e.g. 1234567 with group 3 gets one at i=1 and i=4, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % group == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string_view sign_text(int sign, char sign_field) {
  if (sign < 0) return "-";
  // A non-negative value gets a space or a plus only when the sign field asks for it; the default
  // '-' adds nothing.
  if (sign_field == ' ') return " ";
  if (sign_field == '+') return "+";
  return "";
}

std::string_view prefix_of(const FormatSpec& spec) {
  // Base prefixes are written only with '#', and never for decimal.
  if (!spec.alternate) return "";
  if (spec.type == "b") return "0b";
  if (spec.type == "o") return "0o";
  if (spec.type == "x") return "0x";
  if (spec.type == "X") return "0X";
  return "";
}

}  // namespace

IntFormatOutcome format_int(int sign, const mpz_class& magnitude, std::string_view spec_text) {
  const auto parsed = parse_format_spec(spec_text);
  if (!parsed) return not_integer_type();
  const FormatSpec& spec = *parsed;
  // 'c' is tested before base_of, which would give 0 for it.
  if (spec.type == "c") return format_char(sign, magnitude, spec);
  const int base = base_of(spec.type);
  if (base == 0) return not_integer_type();
  if (spec.precision) return error("Precision not allowed in integer format specifier");
  if (spec.grouping == ',' && base != 10) return error("Cannot specify ',' with '" + spec.type + "'.");

  auto digits = magnitude_digits(magnitude, base, spec.type == "X");
  if (!digits) return error(digits.error().text);
  std::string body = std::move(digits).value();
  // A ',' reaches this point only for base 10, so '_' is what groups by four in binary, octal and
  // hex, e.g. ffffffff becomes ffff_ffff.
  if (spec.grouping) body = group_digits(body, *spec.grouping, base == 10 ? 3 : 4);
  return text(pad_formatted(spec, sign_text(sign, spec.sign), prefix_of(spec), body, '>'));
}

}  // namespace qv
