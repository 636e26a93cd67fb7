/*
 * Reads the unit written after a number by joining the following tokens one at a time and trying
 * each joined text as a unit quantity. Texts that end in an operator or an opening bracket are not
 * tried, and each text that reads replaces the one before, so the longest readable text wins.
 * takes and unit_symbol decide which tokens may join at each position.
 */
#include "ask/read_unit_after.hpp"

#include <string_view>

#include "units/unit_text.hpp"

namespace qv::ask {

namespace {

constexpr std::size_t kMaxUnitTokens = 7;

bool unit_symbol(const Token& t, std::size_t i) {
  // Right after the number only "%" and "°" may stand among symbols, so "10 /s" gives no unit.
  if (i == 1) return t.raw == "%" || t.raw == "°";
  return t.raw == "/" || t.raw == "^" || t.raw == "*" || t.raw == "(" || t.raw == ")" || t.raw == "°" ||
         t.raw == "%" || t.raw == "-";
}

bool takes(const Token& t, std::size_t i) {
  switch (t.kind) {
    case TokenKind::Word: return true;
    // A number may not be the first token of a unit, but may join later, as the 2 in "m^2".
    case TokenKind::Number: return i >= 2;
    case TokenKind::Symbol: return unit_symbol(t, i);
    case TokenKind::List: return false;
  }
  return false;
}

// A text ending in an operator or an opening bracket is not yet a unit.
bool incomplete(std::string_view u) {
  return u.ends_with('(') || u.ends_with('*') || u.ends_with('-') || u.ends_with('/') || u.ends_with('^');
}

}  // namespace

std::optional<UnitAfter> read_unit_after(std::span<const Token> tokens, std::size_t number) {
  std::optional<UnitAfter> best;
  std::string u;
  for (std::size_t i = 1; i <= kMaxUnitTokens; ++i) {
    if (number + i >= tokens.size()) break;
    const Token& t = tokens[number + i];
    // The first token may follow a blank ("10 m"), but every later one must touch the token before
    // it.
    if (i >= 2 && t.space_before) break;
    if (!takes(t, i)) break;
    u += t.raw;
    if (incomplete(u)) continue;
    Result<Unit> unit = read_unit_quantity(u);
    if (unit.ok()) best = UnitAfter{u, i, unit.value()};
  }
  return best;
}

}  // namespace qv::ask
