#pragma once
// One computation shaped for display.
#include <optional>
#include <string>
#include <vector>

#include "engine/outcome_code.hpp"

namespace qv::desk {

struct ValueRow {
  std::string name;   // the output's symbol
  std::string label;  // the words beside it; may be empty
  std::string text;   // the value as shown
  std::string raw;    // the value as the engine wrote it
  std::string unit;   // empty for a dimensionless value
};

struct ComputeResult {
  OutcomeCode outcome;
  std::string message;
  std::vector<ValueRow> rows;
  std::string equation_line;
  std::vector<std::string> assumptions;
  std::optional<std::string> explanation;
  double elapsed_ms = 0.0;
  std::string request;  // the request text computed, for the figures

  bool solved() const { return outcome == Outcome::Solved; }
};

}  // namespace qv::desk
