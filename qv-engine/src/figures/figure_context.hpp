#pragma once
// What the figure builder hands to every figure kind: the answer's outputs,
// the values that plots follow, the declared inputs, and the input values
// that a figure may vary.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/named_input.hpp"
#include "json/json.hpp"
#include "coerce/input_spec.hpp"

namespace qv::figures {

// One output value of an answer as the figure kinds see it.
struct FigureOutput {
  std::string name;
  std::string unit;     // may be empty; "1" means dimensionless
  std::string meaning;  // the declared meaning, used as its label
  JsonValue value;
};

// A whole output, or the entry at a zero-based index of a list output.
struct OutputRef {
  std::string name;
  std::optional<std::size_t> index;  // present for an entry
  bool is_entry() const { return index.has_value(); }
  static OutputRef whole(std::string n) { return {std::move(n), std::nullopt}; }
  static OutputRef entry(std::string n, std::size_t i) { return {std::move(n), i}; }
  friend bool operator==(const OutputRef&, const OutputRef&) = default;
};

// One declared input as the figures see it.
struct FigureInputSpec {
  std::optional<double> lower;
  std::optional<double> upper;
  std::optional<InputSpec> declaration;  // absent for a formula's quantities
  std::string symbol;
  std::string kind;
  std::string meaning;
  InputType type = InputType::Number;
  std::vector<std::string> choices;  // "true", "false" for a boolean
  std::string unit;                  // the kind's unit; empty for "number"
  const std::string& label() const { return meaning.empty() ? symbol : meaning; }
};

// The number written inside a text input: the whole text and the byte range
// of the number in it.
struct TextSpot {
  std::string text;
  std::size_t start = 0;
  std::size_t end = 0;
};

// One input value that a figure may vary.
struct SweepCandidate {
  enum class Kind : std::uint8_t { Scalar, Entry };
  Kind kind = Kind::Scalar;
  std::size_t index = 0;
  std::optional<double> lower;
  std::optional<double> upper;
  std::optional<double> step;
  std::optional<std::size_t> columns;  // a matrix entry's column count
  std::string name;
  std::string written_unit;
  std::string label;
  std::string display_unit;
  std::vector<double> list_values;
  std::vector<OutputRef> series;
  std::optional<TextSpot> text;
  std::optional<std::string> display_output;
  std::optional<std::vector<double>> explicit_points;
  double value = 0.0;
  bool integer = false;
  bool wide = false;
  bool log = false;
  bool dense = false;

  bool is_entry() const { return kind == Kind::Entry; }
  bool in_text() const { return text.has_value(); }
  // A whole scalar input, not a number inside a text.
  bool is_plain_scalar() const { return kind == Kind::Scalar && !text; }
};

struct FigureContext {
  std::string main_output;
  std::vector<FigureOutput> outputs;
  std::vector<OutputRef> tracked_refs;
  std::string answer_summary;
  std::vector<FigureInputSpec> input_specs;
  std::optional<std::string> headline_output;
  std::vector<NamedInput> inputs;

  // The first spec declared under `symbol`, or nullptr.
  const FigureInputSpec* spec_of(const std::string& symbol) const {
    for (const FigureInputSpec& s : input_specs)
      if (s.symbol == symbol) return &s;
    return nullptr;
  }
};

}  // namespace qv::figures
