/*
 * Resolves a single unit token to a Unit by searching three tables in a fixed order: the exact
 * symbol table, then the special names that carry an angle or an offset, then a prefix followed by
 * a table symbol marked prefixable. Because an exact match is tried first, a token such as "min"
 * or "mmHg" never splits into a prefix and a rest. Each result's factor is the prefix factor times
 * the table factor, with the dimension built from the table's whole exponents.
 */
#include "units/unit_symbols.hpp"

#include <algorithm>

namespace qv {
namespace {

// Exponents: kg, m, s, A, K, mol, cd, rad.
constexpr UnitSymbol kSymbols[] = {
    {"%", {0, 0, 0, 0, 0, 0, 0, 0}, 0.01, false},
    {"A", {0, 0, 0, 1, 0, 0, 0, 0}, 1.0, true},
    {"C", {0, 0, 1, 1, 0, 0, 0, 0}, 1.0, true},
    {"F", {-1, -2, 4, 2, 0, 0, 0, 0}, 1.0, true},
    {"H", {1, 2, -2, -2, 0, 0, 0, 0}, 1.0, true},
    {"J", {1, 2, -2, 0, 0, 0, 0, 0}, 1.0, true},
    {"K", {0, 0, 0, 0, 1, 0, 0, 0}, 1.0, true},
    {"L", {0, 3, 0, 0, 0, 0, 0, 0}, 0.001, true},
    {"N", {1, 1, -2, 0, 0, 0, 0, 0}, 1.0, true},
    {"S", {-1, -2, 3, 2, 0, 0, 0, 0}, 1.0, true},
    {"T", {1, 0, -2, -1, 0, 0, 0, 0}, 1.0, true},
    {"V", {1, 2, -3, -1, 0, 0, 0, 0}, 1.0, true},
    {"W", {1, 2, -3, 0, 0, 0, 0, 0}, 1.0, true},
    {"g", {1, 0, 0, 0, 0, 0, 0, 0}, 0.001, true},
    {"h", {0, 0, 1, 0, 0, 0, 0, 0}, 3600.0, false},
    {"m", {0, 1, 0, 0, 0, 0, 0, 0}, 1.0, true},
    {"s", {0, 0, 1, 0, 0, 0, 0, 0}, 1.0, true},
    {"t", {1, 0, 0, 0, 0, 0, 0, 0}, 1000.0, false},
    {"Hz", {0, 0, -1, 0, 0, 0, 0, 0}, 1.0, true},
    {"Nm", {1, 2, -2, 0, 0, 0, 0, 0}, 1.0, false},
    {"Pa", {1, -1, -2, 0, 0, 0, 0, 0}, 1.0, true},
    {"VA", {1, 2, -3, 0, 0, 0, 0, 0}, 1.0, true},
    {"Wb", {1, 2, -2, -1, 0, 0, 0, 0}, 1.0, true},
    {"Wh", {1, 2, -2, 0, 0, 0, 0, 0}, 3600.0, true},
    {"cd", {0, 0, 0, 0, 0, 0, 1, 0}, 1.0, false},
    {"eV", {1, 2, -2, 0, 0, 0, 0, 0}, 1.602176634e-19, true},
    {"ft", {0, 1, 0, 0, 0, 0, 0, 0}, 0.3048, false},
    {"hp", {1, 2, -3, 0, 0, 0, 0, 0}, 745.6998715822702, false},
    {"hr", {0, 0, 1, 0, 0, 0, 0, 0}, 3600.0, false},
    {"kg", {1, 0, 0, 0, 0, 0, 0, 0}, 1.0, false},
    {"mi", {0, 1, 0, 0, 0, 0, 0, 0}, 1609.344, false},
    {"yd", {0, 1, 0, 0, 0, 0, 0, 0}, 0.9144, false},
    {"yr", {0, 0, 1, 0, 0, 0, 0, 0}, 31557600.0, false},
    {"\u03A9", {1, 2, -3, -2, 0, 0, 0, 0}, 1.0, true},
    {"Cal", {1, 2, -2, 0, 0, 0, 0, 0}, 4184.0, false},
    {"VAr", {1, 2, -3, 0, 0, 0, 0, 0}, 1.0, true},
    {"atm", {1, -1, -2, 0, 0, 0, 0, 0}, 101325.0, false},
    {"bar", {1, -1, -2, 0, 0, 0, 0, 0}, 100000.0, true},
    {"cal", {1, 2, -2, 0, 0, 0, 0, 0}, 4.184, true},
    {"day", {0, 0, 1, 0, 0, 0, 0, 0}, 86400.0, false},
    {"mho", {-1, -2, 3, 2, 0, 0, 0, 0}, 1.0, false},
    {"min", {0, 0, 1, 0, 0, 0, 0, 0}, 60.0, false},
    {"mol", {0, 0, 0, 0, 0, 1, 0, 0}, 1.0, true},
    {"mph", {0, 1, -1, 0, 0, 0, 0, 0}, 0.44704, false},
    {"ohm", {1, 2, -3, -2, 0, 0, 0, 0}, 1.0, true},
    {"rad", {0, 0, 0, 0, 0, 0, 0, 1}, 1.0, true},
    {"rpm", {0, 0, -1, 0, 0, 0, 0, 1}, 0.10471975511965977, false},
    {"var", {1, 2, -3, 0, 0, 0, 0, 0}, 1.0, true},
    {"mmHg", {1, -1, -2, 0, 0, 0, 0, 0}, 133.322387415, false},
};

struct Prefix {
  std::string_view text;
  double factor;
};

// Each prefix is a single code point; the micro sign and Greek mu take two bytes in UTF-8 and give
// the same factor as "u".
constexpr Prefix kPrefixes[] = {
    {"G", 1e9},  {"M", 1e6},  {"k", 1000.0},     {"c", 0.01},        {"m", 0.001},
    {"u", 1e-6}, {"n", 1e-9}, {"p", 1e-12},      {"f", 1e-15},       {"\u00B5", 1e-6},
    {"\u03BC", 1e-6},
};

struct SpecialName {
  std::string_view token;
  BaseQuantity quantity;
  double factor;
  double offset;
};

constexpr double kDegree = 0.017453292519943295;  // pi/180

// Matched only as whole tokens and never after a prefix, since prefixed_symbol searches only
// kSymbols. The Celsius entries add their offset: 20 degC reads as 20 * 1.0 + 273.15 = 293.15 K.
constexpr SpecialName kSpecialNames[] = {
    {"\u00B0", BaseQuantity::Angle, kDegree, 0.0},
    {"deg", BaseQuantity::Angle, kDegree, 0.0},
    {"rev", BaseQuantity::Angle, 6.283185307179586, 0.0},
    {"\u00B0C", BaseQuantity::Temperature, 1.0, 273.15},
    {"degC", BaseQuantity::Temperature, 1.0, 273.15},
};

Unit unit_of(const UnitSymbol& s, double prefix_factor = 1.0) {
  return Unit{s.dim(), prefix_factor * s.factor, 0.0};
}

std::optional<Unit> special_name(std::string_view token) {
  for (const SpecialName& n : kSpecialNames)
    if (n.token == token) return Unit{Dim::base(n.quantity), n.factor, n.offset};
  return std::nullopt;
}

// At most one prefix, and only before a symbol that admits one.
std::optional<Unit> prefixed_symbol(std::string_view token) {
  // The first prefix that starts the token and leaves a prefixable symbol wins; e.g. "kWh" gives
  // 1000 * 3600 = 3.6e6 with the exponents of J.
  for (const Prefix& p : kPrefixes) {
    // A token that is only a prefix, such as "k", leaves an empty rest and is skipped.
    if (!token.starts_with(p.text) || token.size() == p.text.size()) continue;
    const UnitSymbol* s = unit_symbol_lookup(token.substr(p.text.size()));
    // A rest that is not prefixable refuses that pairing and the loop goes on; "mkg" finds "kg"
    // unprefixable, so the token resolves to nothing.
    if (s && s->prefixable) return unit_of(*s, p.factor);
  }
  return std::nullopt;
}

}  // namespace

// Linear scan; the bytes must match exactly, so "Cal" and "cal" are different entries.
const UnitSymbol* unit_symbol_lookup(std::string_view text) {
  auto it = std::find_if(std::begin(kSymbols), std::end(kSymbols),
                         [text](const UnitSymbol& s) { return s.symbol == text; });
  return it == std::end(kSymbols) ? nullptr : &*it;
}

std::optional<Unit> resolve_unit_symbol(std::string_view token) {
  if (const UnitSymbol* s = unit_symbol_lookup(token)) return unit_of(*s);
  if (auto special = special_name(token)) return special;
  return prefixed_symbol(token);
}

}  // namespace qv
