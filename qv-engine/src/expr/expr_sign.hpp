#pragma once
// The sign of a tree's value, also where the value overflows: +1, -1, or
// nothing when it cannot be told.
#include <optional>

#include "expr/expr.hpp"
#include "expr/symbol_values.hpp"

namespace qv {

std::optional<int> sign_of(const Expr& tree, const SymbolValues& values);

}  // namespace qv
