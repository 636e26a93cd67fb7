#pragma once
// Pieces of the truth-table figure: the rows of an assignment of 0 and 1 to a
// few variables, a formula text rewritten for one row, one row solved, and
// the text inputs that hold an assignment list or a formula.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/named_input.hpp"
#include "figures/figure_context.hpp"
#include "figures/figure_sampler.hpp"
#include "figures/figure_text_readers.hpp"

namespace qv::figures {

// At most six variables, so at most 64 rows.
inline constexpr std::size_t kMaxTruthVariables = 6;

// One computed column: a value per row in row order, absent where the
// capability gave no answer.
struct TruthColumn {
  std::string name;
  std::vector<std::optional<double>> values;
};

// The n bits of row r, the first variable most significant.
std::vector<int> row_bits(std::uint64_t row, std::size_t n);
// The w lowest bits of the value as "0" and "1", most significant first.
std::string bits_text(std::uint64_t value, std::size_t width);
// "name = bit" for each variable from `first` on.
std::vector<std::string> assignment_texts(const std::vector<std::string>& names, const std::vector<int>& bits,
                                          std::size_t first);
// The bit of the named variable; 0 for a name that is not a variable.
int variable_bit(const std::vector<std::string>& names, const std::vector<int>& bits, const std::string& name);

// The texts that stand for true and false in a row fed to the capability.
struct TruthTexts {
  std::string true_text;
  std::string false_text;
};
// The formula with every variable occurrence replaced by the truth text of
// its bit in the row; the bytes between occurrences copied unchanged.
std::string substitute_variables(std::string_view formula, const std::vector<VariableOccurrence>& occurrences,
                                 const std::vector<std::string>& names, const std::vector<int>& bits,
                                 const TruthTexts& texts);

// Every input named in `names` holds the text.
std::vector<NamedInput> set_inputs_text(const std::vector<NamedInput>& inputs, const std::vector<std::string>& names,
                                        const std::string& text);

// A value that a truth table shows: a finite number, or a boolean as 1 or 0.
std::optional<double> truth_value(const JsonValue& value);
// truth_value of the first output of that name.
std::optional<double> output_truth_value(const std::vector<FigureOutput>& outputs, const std::string& name);
// One solve through the sampler, read for the named output; none without an
// answer.
std::optional<double> solve_truth_value(FigureSampler& sampler, const std::vector<NamedInput>& inputs,
                                        const std::string& output);

// The base inputs, the inputs that hold the variables, and the output read.
struct TruthAssignment {
  const std::vector<NamedInput>& inputs;
  std::vector<std::string> variable_inputs;
  std::string output;
};
// The output's value after one solve with every variable input set to text.
std::optional<double> solve_assignment(const TruthAssignment& assignment, const std::string& text,
                                       FigureSampler& sampler);

struct TextInput {
  std::string name;
  std::string text;
};
// The next request input from `cursor` on that is declared "text" and whose
// value has a text; the cursor moves past it.
std::optional<TextInput> next_text_input(const FigureContext& context, std::size_t& cursor);

struct FormulaInput {
  std::string name;
  std::string text;
  BoolFormula formula;
};
// The next pair from `cursor` on whose text reads as a boolean formula, while
// `allowed` is not 0; each pair yielded lowers `allowed` by one.
std::optional<FormulaInput> next_formula_input(const std::vector<TextInput>& pairs, std::size_t& cursor,
                                               std::size_t& allowed);

// True when no column has two or more present values.
bool columns_too_sparse(const std::vector<TruthColumn>& columns);
// The names of the columns not called `name`, in order.
std::vector<std::string> other_column_names(const std::vector<TruthColumn>& columns, const std::string& name);
// How many rows hold a value other than 0.
std::size_t true_count(const std::vector<std::optional<double>>& values);

}  // namespace qv::figures
