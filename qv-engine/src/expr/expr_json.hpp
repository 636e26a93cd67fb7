#pragma once
// Reading expression trees from their JSON node form:
//   {"n": 2.5}  {"k": "pi"}  {"q": [1, 3]}  {"c": [0, 1]}  {"s": "x"}
//   {"+": [...]}  {"*": [...]}  {"^": [base, exponent]}  {"f": "sin", "a": [...]}
#include <cstddef>
#include <vector>

#include "expr/expr.hpp"
#include "json/json.hpp"
#include "base/result.hpp"

namespace qv {

// Trees nested deeper than this are refused, so that every walk over a tree
// read here recurses a bounded number of times.
inline constexpr std::size_t kMaxExprDepth = 128;

// One node and everything below it. A failure is a Value error whose text
// names what failed ("bad power", "unsupported function sqrt", ...).
Result<Expr> expr_from_json(const JsonValue& node);

// A JSON list of nodes, in order; the first failing element's error.
Result<std::vector<Expr>> read_expr_list(const JsonValue& list);

}  // namespace qv
