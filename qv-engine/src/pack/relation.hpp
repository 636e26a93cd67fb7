#pragma once
// A formula capability: one equation between named quantities, with its
// closed solved forms and the terms of its residual.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "expr/expr.hpp"

namespace qv {

// The value a quantity takes when the request leaves it out.
struct SymbolDefault {
  double value = 0.0;
  std::string unit;
  std::optional<std::string> assumption;
  std::vector<std::string> unless;
};

// Whether a symbol's role is "plain", which the document writes so or leaves
// empty, or another; read once with the role's text.
enum class SymbolRole : std::uint8_t { Plain, Named };

constexpr SymbolRole symbol_role_named(std::string_view role) {
  return role == "plain" ? SymbolRole::Plain : SymbolRole::Named;
}

struct RelationSymbol {
  std::string name;
  std::string kind;
  std::string role = "plain";
  std::string sign = "any";
  std::string desc;
  std::optional<SymbolDefault> default_;  // "default" is a keyword
  SymbolRole role_kind = SymbolRole::Plain;  // what `role` is, read once
};

// One closed form solving the relation for a quantity.
struct RelationForm {
  std::optional<Expr> alt;
  std::vector<Expr> variants;
  Expr form;
  std::vector<Expr> terms;
  std::vector<Expr> bounded_terms;
};

struct Relation {
  std::string key;
  std::string name;
  std::string equation;
  std::string lhs;
  std::vector<RelationSymbol> symbols;  // in the document's "order"
  std::unordered_map<std::string, std::vector<RelationForm>> forms;
  std::vector<std::string> assumptions;
  std::vector<std::string> requires_;  // "requires" is a keyword
  std::vector<std::string> excludes;
  bool dimensions_consistent = false;
  std::vector<Expr> residual_terms;
  std::vector<Expr> residual_bounded;
  std::string family;
  std::vector<std::string> examples;
};

}  // namespace qv
