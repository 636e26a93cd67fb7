#include "pack/expr_fields.hpp"

#include "expr/expr_json.hpp"
#include "pack/json_fields.hpp"

namespace qv {

Result<Expr> expr_field(const JsonValue& record, std::string_view key) {
  return expr_from_json(field_or_null(record, key));
}

Result<std::vector<Expr>> expr_list_field(const JsonValue& record, std::string_view key) {
  const JsonValue& v = field_or_null(record, key);
  if (!v.is_array()) return PyError::value("expected a list");
  return read_expr_list(v);
}

}  // namespace qv
