#pragma once
// A procedure capability: declared inputs and outputs, the conditions the
// inputs must meet, the equations the outputs must satisfy, and its texts.
#include <string>
#include <vector>

#include "expr/expr.hpp"
#include "coerce/input_spec.hpp"
#include "pack/condition_op.hpp"
#include "pack/output_spec.hpp"

namespace qv {

// Holds when the value of `diff` compares with zero as `op` says.
struct Condition {
  std::string text;  // the condition in words, for the refusal message
  Expr diff;
  ConditionOp op = ConditionOp::Greater;
  std::string op_text;  // the comparison as the model data writes it
};

struct Equation {
  Expr lhs;
  Expr rhs;
};

struct Procedure {
  std::string key;
  std::string name;
  std::string method;   // the answer's equation text
  std::string primary;  // symbol of the output whose value is the answer's value
  std::vector<InputSpec> inputs;
  std::vector<OutputSpec> outputs;
  std::vector<Condition> conditions;
  std::vector<Equation> equations;
  std::vector<std::string> assumptions;
  std::string structured_example;  // quoted when inputs are missing
  bool native = false;             // outputs computed by the native entry
  std::string topic;               // "area / subtopic"
  std::vector<std::string> keywords;
  std::vector<std::string> templates;
  std::vector<std::string> questions;
};

}  // namespace qv
