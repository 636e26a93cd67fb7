#pragma once
// Evaluation and the tree walks recurse once per level of a tree. The reader
// builds no tree deeper than kMaxExprDepth; trees built in code are held to
// the same bound, so no walk can exhaust the stack.
#include <cstddef>

#include "expr/complex_value.hpp"
#include "expr/expr.hpp"
#include "expr/expr_json.hpp"
#include "expr/symbol_values.hpp"
#include "base/result.hpp"

namespace qv::expr_detail {

inline bool too_deep(std::size_t depth) { return depth >= kMaxExprDepth; }
inline PyError too_deep_error() { return PyError::value("expression nested too deeply"); }

// eval_complex and eval_bounded of a node `depth` levels below the root.
Result<ComplexValue> eval_complex_at(const Expr& e, const SymbolValues& values, std::size_t depth);
Result<BoundedValue> eval_bounded_at(const Expr& e, const SymbolValues& values, std::size_t depth);

}  // namespace qv::expr_detail
