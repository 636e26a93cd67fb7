#pragma once
// Readers of input texts that decide which figures apply: a number with a
// unit, a list of truth assignments, a boolean formula.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv::figures {

struct NumberAndUnit {
  double number = 0.0;
  std::string unit;  // trimmed; may be empty
};
// A leading number and the unit text after it; nothing for an expression
// ("2*x") or a text that does not begin with a finite number.
std::optional<NumberAndUnit> split_number_unit(std::string_view text);

// One "name = value" item; the value's byte range in the text.
struct Assignment {
  std::string name;
  std::size_t start = 0;
  std::size_t end = 0;
};
// 1 to 6 distinct names each set to true/false/1/0/t/f; nothing otherwise.
std::optional<std::vector<Assignment>> parse_assignments(std::string_view text);

struct VariableOccurrence {
  std::size_t start = 0;
  std::size_t end = 0;
  std::string name;
};
struct BoolFormula {
  std::vector<std::string> variables;  // distinct, in byte order
  std::vector<VariableOccurrence> occurrences;  // in text order
};
// A formula with at least one operator and 1 to 6 distinct variables.
std::optional<BoolFormula> parse_bool_formula(std::string_view text);

}  // namespace qv::figures
