/*
 * Scans a pack's procedures in order and reports the first input of an unrecognised type or
 * condition of an unrecognised comparison, with the raw text written. The scan stops at the first
 * fault found.
 */
#include "model/unknown_names.hpp"

namespace qv::act {

namespace {

std::optional<std::string> unknown_type(const Procedure& p) {
  for (const InputSpec& in : p.inputs)
    if (in.type == InputType::Unknown)
      return p.key + ": the input " + in.symbol + " has the unknown type '" + in.type_text + "'";
  return std::nullopt;
}

std::optional<std::string> unknown_comparison(const Procedure& p) {
  for (const Condition& c : p.conditions)
    if (c.op == ConditionOp::Other)
      return p.key + ": the condition " + c.text + " has the unknown comparison '" + c.op_text + "'";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unknown_type_or_comparison(const Pack& pack) {
  for (const Procedure& p : pack.procedures) {
    // A procedure's inputs are checked before its conditions, so a procedure with both faults
    // reports only its unknown type.
    if (std::optional<std::string> fault = unknown_type(p)) return fault;
    if (std::optional<std::string> fault = unknown_comparison(p)) return fault;
  }
  return std::nullopt;
}

}  // namespace qv::act
