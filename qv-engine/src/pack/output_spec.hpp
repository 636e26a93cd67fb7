#pragma once
// A procedure's declared output.
#include <optional>
#include <string>

#include "expr/expr.hpp"

namespace qv {

struct OutputSpec {
  std::string symbol;
  std::string kind;  // a kind name, or "number" for a plain number
  std::string meaning;
  // The output's formula; only non-native procedures have one.
  std::optional<Expr> expr;
};

}  // namespace qv
