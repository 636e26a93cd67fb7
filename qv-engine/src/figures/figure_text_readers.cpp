/*
 * Recognises three kinds of short input text with hand-written scanners: a leading number with a
 * unit, a list of truth assignments, and a boolean formula. Each returns nothing as soon as the
 * text leaves its pattern. The assignment and formula scanners read ASCII syntax byte by byte, and
 * the formula scanner also decodes UTF-8 to accept operator symbols outside ASCII. Their results
 * keep byte ranges into the text as given.
 */
#include "figures/figure_text_readers.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "num/decimal_double.hpp"
#include "text/ascii_case.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

bool name_start(char c) { return is_ascii_letter(c) || c == '_'; }
bool name_char(char c) { return name_start(c) || is_ascii_digit(c); }

// Every U+2212 minus sign written "-".
std::string ascii_minus(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Advancing i by 2, plus the loop's own ++i, skips the rest of the three-byte sequence.
    if (s.compare(i, 3, "\xE2\x88\x92") == 0) {
      out.push_back('-');
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

}  // namespace

std::optional<NumberAndUnit> split_number_unit(std::string_view text) {
  const std::string t = ascii_minus(trim_white_space(text));
  std::size_t i = 0;
  // One optional sign, then a run of digits and dots holding at least one digit: "-.5 m" reads, ".
  // m" does not.
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const std::size_t run_start = i;
  bool digit = false;
  while (i < t.size() && (is_ascii_digit(t[i]) || t[i] == '.')) digit |= is_ascii_digit(t[i++]);
  if (!digit) return std::nullopt;
  // An exponent is taken only with a digit after e and its optional sign. Otherwise the e stays in
  // the unit, so "3eV" gives 3 with unit "eV".
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    if (j < t.size() && is_ascii_digit(t[j])) {
      while (j < t.size() && is_ascii_digit(t[j])) ++j;
      i = j;
    }
  }
  (void)run_start;
  const std::string_view number_text = std::string_view(t).substr(0, i);
  // Dots are counted only after the run ends, so "1.2.3" is refused instead of read as 1.2.
  if (std::count(number_text.begin(), number_text.end(), '.') > 1) return std::nullopt;
  const std::optional<double> value = read_decimal_double(number_text);
  // A value that is not finite, such as from "1e999", gives nothing.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  const std::string_view rest = trim_white_space(std::string_view(t).substr(i));
  // A unit starting with an operator or "(" marks an expression, so "2*x" and "3 + y" give nothing
  // while "2x" reads as 2 with unit "x".
  if (!rest.empty() && std::string_view("(*+-/^").find(rest.front()) != std::string_view::npos) return std::nullopt;
  return NumberAndUnit{*value, std::string(rest)};
}

std::optional<std::vector<Assignment>> parse_assignments(std::string_view text) {
  // Texts over 400 bytes are refused before scanning.
  if (text.empty() || text.size() > 400) return std::nullopt;
  const auto blank = [](char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; };
  const auto separator = [&](char c) { return blank(c) || c == ',' || c == ';'; };
  std::vector<Assignment> items;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && separator(text[i])) ++i;
    if (i >= text.size()) break;
    if (!name_start(text[i])) return std::nullopt;
    const std::size_t name_begin = i;
    while (i < text.size() && name_char(text[i])) ++i;
    const std::string name(text.substr(name_begin, i - name_begin));
    while (i < text.size() && blank(text[i])) ++i;
    // Both "=" and ":" assign, with blanks allowed around them: "p = true; q:0" gives two items.
    if (i >= text.size() || (text[i] != '=' && text[i] != ':')) return std::nullopt;
    ++i;
    while (i < text.size() && blank(text[i])) ++i;
    const std::size_t value_begin = i;
    while (i < text.size() && (is_ascii_letter(text[i]) || is_ascii_digit(text[i]))) ++i;
    const std::string value = to_ascii_lower(text.substr(value_begin, i - value_begin));
    static constexpr std::array<std::string_view, 6> kTruth = {"true", "false", "1", "0", "t", "f"};
    if (std::find(kTruth.begin(), kTruth.end(), value) == kTruth.end()) return std::nullopt;
    // A repeated name or a seventh item refuses the whole text.
    for (const Assignment& a : items)
      if (a.name == name) return std::nullopt;
    if (items.size() == 6) return std::nullopt;
    // The value's range is in bytes of the text as given, start inclusive and end exclusive.
    items.push_back({name, value_begin, i});
    // The value must be followed by a separator or the end, so "p=true!" is refused.
    if (i < text.size() && !separator(text[i])) return std::nullopt;
  }
  if (items.empty()) return std::nullopt;
  return items;
}

std::optional<BoolFormula> parse_bool_formula(std::string_view text) {
  // The scan counts operators and collects names token by token; it does not check how the tokens
  // are arranged.
  if (text.size() > 400) return std::nullopt;
  static constexpr std::array<char32_t, 13> kOperatorChars = {U'!',    U'&',    U'^',    U'|',    U'~',
                                                              0x00AC, 0x2192, 0x2194, 0x21D2, 0x21D4,
                                                              0x2227, 0x2228, 0x2295};
  static constexpr std::array<std::string_view, 9> kOperatorWords = {"or",  "and", "not",  "xor",    "iff",
                                                                     "nor", "nand", "xnor", "implies"};
  BoolFormula formula;
  std::size_t operators = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t at = pos;
    const char32_t cp = utf8_next(text, pos);
    // White space and parentheses are skipped, and parentheses are not matched against each other.
    if (is_white_space(cp) || cp == U'(' || cp == U')') continue;
    if (std::find(kOperatorChars.begin(), kOperatorChars.end(), cp) != kOperatorChars.end()) {
      ++operators;
      continue;
    }
    // A '-' or '=' must start "->" or "=>", and a '<' must start "<->" or "<=>"; each counts as
    // one operator.
    if (cp == U'-' || cp == U'=') {
      if (pos >= text.size() || text[pos] != '>') return std::nullopt;
      ++pos;
      ++operators;
      continue;
    }
    if (cp == U'<') {
      if (text.compare(pos, 2, "->") != 0 && text.compare(pos, 2, "=>") != 0) return std::nullopt;
      pos += 2;
      ++operators;
      continue;
    }
    // 0 and 1 are constants only when not followed by a dot, letter or digit, so "10" or "1.5"
    // refuse the text.
    if (cp == U'0' || cp == U'1') {
      if (pos < text.size() && (text[pos] == '.' || is_ascii_letter(text[pos]) || is_ascii_digit(text[pos])))
        return std::nullopt;
      continue;
    }
    // Names are ASCII words. The nine operator words count as operators in any case, "true" and
    // "false" are constants, and every other word is a variable, recorded with its byte range at
    // each occurrence.
    if (cp < 0x80 && name_start(static_cast<char>(cp))) {
      while (pos < text.size() && name_char(text[pos])) ++pos;
      const std::string word(text.substr(at, pos - at));
      const std::string lower = to_ascii_lower(word);
      if (std::find(kOperatorWords.begin(), kOperatorWords.end(), lower) != kOperatorWords.end()) {
        ++operators;
      } else if (lower != "true" && lower != "false") {
        formula.occurrences.push_back({at, pos, word});
        formula.variables.push_back(word);
      }
      continue;
    }
    return std::nullopt;
  }
  // Bytewise sort and removal of repeats give the distinct variables: "b or a or b" yields
  // variables [a, b] and three occurrences.
  std::sort(formula.variables.begin(), formula.variables.end());
  formula.variables.erase(std::unique(formula.variables.begin(), formula.variables.end()), formula.variables.end());
  // At least one operator and 1 to 6 distinct variables are needed, so "p" alone or a formula over
  // seven names gives nothing.
  if (operators == 0 || formula.variables.empty() || formula.variables.size() > 6) return std::nullopt;
  return formula;
}

}  // namespace qv::figures
