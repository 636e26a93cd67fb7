#pragma once
// The comparison a procedure's condition makes between the value of its
// difference expression and zero. The model data writes it as ">", "<",
// ">=", "<=" or "!="; the loader reads it once, so any other text stops the
// load.
#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

enum class ConditionOp : std::uint8_t {
  Greater,       // ">"
  Less,          // "<"
  GreaterEqual,  // ">="
  LessEqual,     // "<="
  NotEqual,      // "!=": farther from zero than the evaluation's tolerance
};

// The operator a text writes; nothing for any other text.
std::optional<ConditionOp> condition_op_named(std::string_view text);

}  // namespace qv
