#pragma once
#include "expr/expr.hpp"

namespace qv {

// Whether a Log1p call occurs anywhere in the tree (a form built on log1p
// may lose every digit to cancellation where its argument is tiny).
bool contains_log1p(const Expr& tree);

}  // namespace qv
