#pragma once
// The comparison a procedure's condition makes between the value of its
// difference expression and zero. The model data writes it as ">", "<",
// ">=", "<=" or "!="; the loader reads it once. Any other text loads as
// Other, a comparison that never holds.
#include <cstdint>
#include <string_view>

namespace qv {

enum class ConditionOp : std::uint8_t {
  Greater,       // ">"
  Less,          // "<"
  GreaterEqual,  // ">="
  LessEqual,     // "<="
  NotEqual,      // "!=": farther from zero than the evaluation's tolerance
  Other,         // any other text: never holds
};

// The comparison a text writes; Other for any other text.
ConditionOp condition_op_named(std::string_view text);

}  // namespace qv
