/*
 * Small text and lookup helpers that formula answers and messages are assembled from. They find a
 * relation symbol by name, drop or pair names with their given values, show names with blanks for
 * underscores, and format numbers, with units taken from a quantity kind through kind_unit. The
 * functions share no state. needs_descriptions builds on find_relation_symbol, and
 * example_assignments and needs_descriptions both turn a symbol's kind into unit text.
 */
#include "relation/answer_parts.hpp"

#include <algorithm>

#include "num/number_print.hpp"
#include "pack/kind_unit.hpp"

namespace qv {

// Linear search that returns the first match, so with duplicate names the earlier symbol wins; the
// pointer points into `symbols` and is valid only while that vector is unchanged.
const RelationSymbol* find_relation_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name) {
  for (const RelationSymbol& s : symbols)
    if (s.name == name) return &s;
  return nullptr;
}

std::vector<std::string> names_except(const std::vector<std::string>& names, std::string_view name) {
  std::vector<std::string> out;
  for (const std::string& n : names)
    if (n != name) out.push_back(n);
  return out;
}

std::vector<std::pair<std::string, double>> given_values(const std::vector<std::string>& names,
                                                         const SymbolValues& values) {
  std::vector<std::pair<std::string, double>> out;
  out.reserve(names.size());
  // The find result is dereferenced unchecked, so every name must already be in `values`; the
  // output follows the order of `names`, not of the map.
  for (const std::string& n : names) out.emplace_back(n, values.find(n)->second);
  return out;
}

std::string display_name(std::string_view name) {
  std::string out(name);
  // Only underscores change, and case is kept: "initial_speed" shows as "initial speed".
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

std::vector<std::string> display_names(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  out.reserve(names.size());
  for (const std::string& n : names) out.push_back(display_name(n));
  return out;
}

std::vector<std::string> format_values6(const std::vector<double>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (double v : values) out.push_back(format_significant(v, 6));
  return out;
}

std::vector<std::string> example_assignments(const std::vector<RelationSymbol>& symbols, const QuantityKinds& kinds,
                                             std::string_view except) {
  std::vector<std::string> out;
  for (const RelationSymbol& s : symbols)
    if (s.name != except) out.push_back(s.name + "='... " + std::string(kind_unit(kinds, s.kind)) + "'");
  return out;
}

std::vector<std::string> needs_descriptions(const std::vector<RelationSymbol>& symbols, const QuantityKinds& kinds,
                                            const std::vector<std::string>& missing) {
  std::vector<std::string> out;
  out.reserve(missing.size());
  for (const std::string& name : missing) {
    const RelationSymbol* s = find_relation_symbol(symbols, name);
    // A name that is not a symbol still gets an entry, with an empty kind and description, so
    // there is exactly one line per missing name.
    const std::string kind = s ? s->kind : std::string();
    const std::string desc = s && !s->desc.empty() ? s->desc : kind;
    out.push_back(name + " (" + desc + ", " + std::string(kind_unit(kinds, kind)) + ")");
  }
  return out;
}

std::string format_value_unit(double value, std::string_view unit) {
  std::string out = format_significant(value, 4);
  if (!unit.empty()) {
    out += ' ';
    out += unit;
  }
  return out;
}

}  // namespace qv
