/*
 * Matches the comparison text exactly and case-sensitively, so " >", "=" or "==" load as Other.
 */
#include "pack/condition_op.hpp"

namespace qv {

ConditionOp condition_op_named(std::string_view text) {
  if (text == ">") return ConditionOp::Greater;
  if (text == "<") return ConditionOp::Less;
  if (text == ">=") return ConditionOp::GreaterEqual;
  if (text == "<=") return ConditionOp::LessEqual;
  if (text == "!=") return ConditionOp::NotEqual;
  return ConditionOp::Other;
}

}  // namespace qv
