#pragma once
// Expression-valued fields of the model data.
#include <string_view>
#include <vector>

#include "expr/expr.hpp"
#include "json/json_index.hpp"
#include "base/result.hpp"

namespace qv {

// The node under `key`, read even when the key is missing (which fails as a
// node that is not an object).
Result<Expr> expr_field(JsonNode record, std::string_view key);

// The nodes of the array under `key`, in order; the first failing node's
// text, or "expected a list" when the value is missing or not an array.
Result<std::vector<Expr>> expr_list_field(JsonNode record, std::string_view key);

}  // namespace qv
