/*
 * Reads expression fields strictly: the node under the key goes to the expression reader, and a
 * failure refuses rather than defaults.
 */
#include "pack/expr_fields.hpp"

#include "expr/expr_json.hpp"
#include "pack/json_fields.hpp"

namespace qv {

Result<Expr> expr_field(JsonNode record, std::string_view key) {
  return expr_from_json(field_or_null(record, key).value());
}

Result<std::vector<Expr>> expr_list_field(JsonNode record, std::string_view key) {
  const JsonNode v = field_or_null(record, key);
  // This check comes first, so a missing or non-array value fails with this text before any
  // element is read.
  if (!v.is_array()) return PyError::value("expected a list");
  return read_expr_list(v.value());
}

}  // namespace qv
