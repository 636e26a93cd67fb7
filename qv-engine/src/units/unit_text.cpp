// Reading a unit text: normalising, then the grammar
//   product := factor {("*" | "/") factor}
//   factor  := atom [power]
//   atom    := "1" | "(" product ")" | symbol | "%"
#include "units/unit_text.hpp"

#include <cmath>

#include "text/unicode.hpp"
#include "units/rational_text.hpp"
#include "units/unit_symbols.hpp"

namespace qv {
namespace {

PyError fail(std::string message) { return PyError::value(std::move(message)); }
PyError not_a_unit(std::string_view text) { return fail("not a unit: " + std::string(text)); }
// Exponents beyond 64-bit fractions, and factors that overflow to infinity
// or underflow to zero, would convert values wrongly: refused.
PyError out_of_range(std::string_view text) { return fail("unit out of range: " + std::string(text)); }

// Factors of zero, infinity or NaN are refused; e.g. "fm^30" gives 1e-15^30, which underflows to
// 0.
bool usable_factor(double f) { return std::isfinite(f) && f != 0.0; }

// Maps each code point through normalize_unit_char, then turns "**" into "^" and trims white
// space, so "kg·m²" becomes "kg*m^2" before tokenising.
std::string normalize_text(std::string_view text) {
  std::string chars;
  std::size_t pos = 0;
  while (pos < text.size()) chars += normalize_unit_char(utf8_next(text, pos));
  std::string out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    bool power = chars[i] == '*' && i + 1 < chars.size() && chars[i + 1] == '*';
    out += power ? '^' : chars[i];
    if (power) ++i;
  }
  return std::string(trim_white_space(out));
}

// The exponent of a power token: "^2", "^-1", "^1.5", "^( -1 / 3 )".
std::optional<Ratio> power_exponent(std::string_view token) {
  // Drops the leading "^", then spaces and parentheses at both ends and all inner spaces: "^( -1 /
  // 3 )" becomes "-1/3", read as -1/3.
  std::string_view body = token.substr(1);
  auto strippable = [](char c) { return c == ' ' || c == '(' || c == ')'; };
  while (!body.empty() && strippable(body.front())) body.remove_prefix(1);
  while (!body.empty() && strippable(body.back())) body.remove_suffix(1);
  std::string compact;
  for (char c : body)
    if (c != ' ') compact += c;
  return parse_rational(compact);
}

// Recursive-descent reader over already split tokens; pos_ refers to the caller's index, so after
// a call the caller sees how many tokens were consumed.
class UnitParser {
 public:
  UnitParser(const std::vector<std::string>& tokens, std::size_t& pos, std::string_view text)
      : tokens_(tokens), pos_(pos), text_(text) {}

  Result<Unit> product() {
    QV_TRY(Unit acc, factor());
    while (at("*") || at("/")) {
      bool multiply = tokens_[pos_++] == "*";
      QV_TRY(Unit next, factor());
      // Offsets are checked only once a second factor exists, so "degC" alone keeps its offset
      // while "degC/s" is refused.
      if (acc.offset != 0.0 || next.offset != 0.0)
        return fail("an offset unit cannot be combined with another unit");
      QV_TRY(acc, combine(acc, next, multiply));
    }
    return acc;
  }

  Result<Unit> factor() {
    QV_TRY(Unit unit, atom());
    // A power applies to the single atom just read, so "m*s^2" squares only s.
    if (pos_ < tokens_.size() && tokens_[pos_].starts_with('^')) return raise(unit);
    return unit;
  }

 private:
  bool at(std::string_view token) const { return pos_ < tokens_.size() && tokens_[pos_] == token; }

  Result<Unit> atom() {
    if (pos_ >= tokens_.size()) return not_a_unit(text_);
    const std::string& token = tokens_[pos_++];
    // "1" is the dimensionless unit with factor 1, which allows texts such as "1/s".
    if (token == "1") return Unit{};
    if (token == "(") return parenthesised();
    char first = token.front();
    // An operator or ")" where an atom is due reports not a unit rather than an unknown unit.
    if (first == ')' || first == '*' || first == '/' || first == '^') return not_a_unit(text_);
    if (auto unit = resolve_unit_symbol(token)) return *unit;
    return fail("unknown unit: " + token);
  }

  Result<Unit> parenthesised() {
    if (depth_ >= kMaxUnitNesting) return fail("unit nested too deeply");
    ++depth_;
    auto inner = product();
    --depth_;
    if (!inner) return inner;
    // The inner product stops at the first token it cannot continue with, which must be the
    // matching ")".
    if (!at(")")) return fail("unbalanced parenthesis");
    ++pos_;
    return inner;
  }

  Result<Unit> raise(Unit unit) {
    auto exponent = power_exponent(tokens_[pos_]);
    if (!exponent) return not_a_unit(text_);
    ++pos_;
    if (unit.offset != 0.0) return fail("an offset unit cannot be raised to a power");
    // The exponent is applied exactly to the dimension but as a double to the factor: "km^(1/2)"
    // gives length^(1/2) and a factor of sqrt(1000).
    auto dim = dimension_pow(unit.dim, exponent->num, exponent->den);
    double factor = std::pow(unit.factor, double(exponent->num) / double(exponent->den));
    if (!dim || !usable_factor(factor)) return out_of_range(text_);
    return Unit{*dim, factor, 0.0};
  }

  Result<Unit> combine(const Unit& a, const Unit& b, bool multiply) {
    auto dim = multiply ? dim_mul(a.dim, b.dim) : dim_div(a.dim, b.dim);
    double factor = multiply ? a.factor * b.factor : a.factor / b.factor;
    if (!dim || !usable_factor(factor)) return out_of_range(text_);
    return Unit{*dim, factor, 0.0};
  }

  const std::vector<std::string>& tokens_;
  std::size_t& pos_;
  std::string_view text_;
  std::size_t depth_ = 0;
};

}  // namespace

// Superscripts two and three become "^2" and "^3", both multiplication dots become "*", and U+2212
// becomes "-"; every other code point is re-encoded unchanged.
std::string normalize_unit_char(char32_t c) {
  switch (c) {
    case U'\u00B2': return "^2";
    case U'\u00B3': return "^3";
    case U'\u00B7':
    case U'\u22C5': return "*";
    case U'\u2212': return "-";
    default: {
      std::string out;
      utf8_append(out, c);
      return out;
    }
  }
}

Result<Unit> parse_unit_product(const std::vector<std::string>& tokens, std::size_t& pos, std::string_view text) {
  return UnitParser(tokens, pos, text).product();
}

// Reads one factor only, leaving any following "*" or "/" to the caller.
Result<Unit> parse_unit_expression(const std::vector<std::string>& tokens, std::size_t& pos,
                                   std::string_view text) {
  return UnitParser(tokens, pos, text).factor();
}

Result<Unit> read_unit_quantity(std::string_view text) {
  std::string normalized = normalize_text(text);
  // The length limit counts code points of the normalised text, where "²" already counts as the
  // two characters "^2".
  if (normalized.empty() || utf8_length(normalized) > kMaxUnitTextLength) return fail("empty or oversized unit");
  auto tokens = split_unit_tokens(normalized);
  if (!tokens) return not_a_unit(text);
  std::size_t pos = 0;
  QV_TRY(Unit unit, parse_unit_product(*tokens, pos, text));
  // Any token the product leaves unread makes the whole text not a unit, rather than a unit of its
  // leading part.
  if (pos != tokens->size()) return not_a_unit(text);
  return unit;
}

}  // namespace qv
