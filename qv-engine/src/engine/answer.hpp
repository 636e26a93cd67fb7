#pragma once
// The result of solving one capability: the outcome, the value solved for,
// the other computed values and the texts that describe the capability.
// An Answer owns copies of every text it shows; nothing in it refers into
// the Pack.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/outcome.hpp"
#include "json/json.hpp"

namespace qv {

// One computed output: the value as the computation produced it, and the
// canonical unit of the output's kind (empty for a plain number).
struct OutputValue {
  std::string symbol;
  JsonValue value;
  std::string unit;
  friend bool operator==(const OutputValue&, const OutputValue&) = default;
};

// One given input as the solver read it. A numeric input has its value in
// base units and an empty text; a text input has an empty unit, NaN as the
// value and its text.
struct AnswerInput {
  std::string name;
  std::string unit;
  double value = 0.0;
  std::string text;
};

// Each numeric input in base units, in the order its name was first given.
using SiValues = std::vector<std::pair<std::string, double>>;

struct Answer {
  Outcome outcome = Outcome::InternalError;
  std::string message;
  std::optional<double> value;
  std::optional<std::string> unit;  // may be present and empty
  std::optional<std::string> solved_for;
  SiValues si;
  std::vector<OutputValue> values;
  std::optional<std::string> target;
  std::string phrase;
  std::vector<std::string> assumptions;
  std::string name;
  std::string equation;
  std::vector<AnswerInput> inputs;  // never written to the answer JSON
};

}  // namespace qv
