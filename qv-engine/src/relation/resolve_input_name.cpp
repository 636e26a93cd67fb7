#include "relation/resolve_input_name.hpp"

#include <algorithm>

#include "text/unicode.hpp"

namespace qv {

namespace {

using Symbols = std::vector<RelationSymbol>;

// Trimmed, lower-cased, with "_" read as a blank.
std::string normalised(std::string_view text) {
  std::string out = to_lower_full(trim_white_space(text));
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

// The one symbol that `fits`, or nothing for none or several.
template <class Pred>
std::optional<std::string> the_one(const Symbols& symbols, Pred fits) {
  const RelationSymbol* found = nullptr;
  for (const RelationSymbol& s : symbols) {
    if (!fits(s)) continue;
    if (found) return std::nullopt;
    found = &s;
  }
  if (!found) return std::nullopt;
  return found->name;
}

// "kind/role", both compared exactly; a bare "kind/" means the plain role.
std::optional<std::string> by_kind_and_role(const Symbols& symbols, std::string_view text, std::size_t slash) {
  const std::string_view kind = text.substr(0, slash);
  const std::string_view role = text.substr(slash + 1);
  if (role.empty())
    return the_one(symbols, [&](const RelationSymbol& s) { return s.kind == kind && s.role_kind == SymbolRole::Plain; });
  return the_one(symbols, [&](const RelationSymbol& s) { return s.kind == kind && s.role == role; });
}

// A label names a kind and a role; failing the role, the kind alone may
// still single out one symbol.
std::optional<std::string> by_label(const Symbols& symbols, const Label& label) {
  const bool any_exact = std::any_of(symbols.begin(), symbols.end(), [&](const RelationSymbol& s) {
    return s.kind == label.kind && s.role == label.role;
  });
  if (any_exact)
    return the_one(symbols, [&](const RelationSymbol& s) { return s.kind == label.kind && s.role == label.role; });
  return the_one(symbols, [&](const RelationSymbol& s) { return s.kind == label.kind; });
}

std::optional<std::string> by_description(const Symbols& symbols, const std::string& text) {
  return the_one(symbols,
                 [&](const RelationSymbol& s) { return !s.desc.empty() && to_lower_full(s.desc) == text; });
}

}  // namespace

std::optional<std::string> resolve_input_name(const Symbols& symbols, const Pack& pack, std::string_view name) {
  for (const RelationSymbol& s : symbols)
    if (s.name == name) return s.name;
  const std::string text = normalised(name);
  if (const std::size_t slash = name.find('/'); slash != std::string_view::npos)
    return by_kind_and_role(symbols, name, slash);
  std::string kind = text;
  std::replace(kind.begin(), kind.end(), ' ', '_');
  // several symbols of the kind leave the choice to a label
  if (auto one = the_one(symbols, [&](const RelationSymbol& s) { return s.kind == kind; })) return one;
  if (const auto label = pack.labels.find(text); label != pack.labels.end()) return by_label(symbols, label->second);
  return by_description(symbols, text);
}

}  // namespace qv
