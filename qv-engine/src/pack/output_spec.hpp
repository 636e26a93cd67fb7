#pragma once
// A procedure's declared output.
#include <optional>
#include <string>

#include "coerce/kind_sentinel.hpp"
#include "expr/expr.hpp"

namespace qv {

struct OutputSpec {
  std::string symbol;
  std::string kind;  // a kind name, or "number" for a plain number
  std::string meaning;
  // The output's formula; only non-native procedures have one.
  std::optional<Expr> expr;
  KindSentinel kind_sentinel = KindSentinel::None;  // what `kind` names, read once
};

}  // namespace qv
