/*
 * Draws a truth table, or a Karnaugh map past four variables, for up to three formulas typed into
 * text inputs. It does this by solving the request again with each formula's variables replaced,
 * row by row. formula_truth_table picks a boolean answer output, reads the formulas and their
 * sorted variables, and hands them to FormulaTable::draw. draw probes which truth texts the answer
 * accepts and builds a baseline with every formula set to true. It keeps only the formulas whose
 * falsity changes the answer, fills one column per kept formula plus an answer column, and writes
 * the title and caption from them. Every solve spends samples from the shared sampler.
 */
#include "figures/formula_truth_table.hpp"

#include <algorithm>

#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/sample_inputs.hpp"
#include "figures/truth_table_bodies.hpp"
#include "text/join_texts.hpp"

namespace qv::figures {

namespace {

// The main output when its value is a boolean, else the first boolean one.
std::optional<std::string> boolean_output(const FigureContext& context) {
  for (const FigureOutput& o : context.outputs)
    if (o.name == context.main_output) {
      // The first output with the main name decides: when it is not boolean the loop stops, and
      // the fallback search over all outputs begins.
      if (o.value.is_bool()) return o.name;
      break;
    }
  for (const FigureOutput& o : context.outputs)
    if (o.value.is_bool()) return o.name;
  return std::nullopt;
}

// The variables of all formulas, in byte order, each once.
std::vector<std::string> formula_variables(const std::vector<FormulaInput>& formulas) {
  std::vector<std::string> names;
  for (const FormulaInput& f : formulas)
    for (const VariableOccurrence& o : f.formula.occurrences) names.push_back(o.name);
  // Sorting by std::string order and erasing adjacent duplicates leaves each variable once, and
  // this order fixes the row numbers: answer_ring and the map both treat the first variable as the
  // most significant bit.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// An output of the answer that reads as one row of the table: label is that output's name and row
// is the row's index.
struct Ring {
  std::string label;
  std::size_t row = 0;
};

// An assignment the answer itself returns: the first output holding an object
// of 1 to n entries, each a variable set to a boolean or a finite number.
std::optional<Ring> answer_ring(const FigureContext& context, const std::vector<std::string>& variables) {
  for (const FigureOutput& o : context.outputs) {
    if (!o.value.is_object()) continue;
    const JsonObject& members = o.value.as_object();
    // An object with more entries than there are variables cannot assign distinct variables, so it
    // is passed over.
    if (members.empty() || members.size() > variables.size()) continue;
    const bool fits = std::all_of(members.begin(), members.end(), [&](const JsonMember& m) {
      // One key that is not a variable, or one value that truth_value gives nothing for, rejects
      // the whole object.
      return std::find(variables.begin(), variables.end(), m.first) != variables.end() && truth_value(m.second);
    });
    if (!fits) continue;
    std::size_t row = 0;
    for (const std::string& v : variables) {
      const JsonValue* entry = o.value.find(v);
      // A variable the object leaves out counts as 0. For variables a, b, c and the object {a: 1,
      // c: 1}, the row is ((0*2+1)*2+0)*2+1 = 5.
      row = 2 * row + (entry && truth_value(*entry).value_or(0) != 0 ? 1 : 0);
    }
    return Ring{o.name, row};
  }
  return std::nullopt;
}

class FormulaTable {
 public:
  FormulaTable(FigureSampler& sampler, const FigureContext& context, std::vector<FormulaInput> formulas,
               std::vector<std::string> variables, std::string answer)
      : sampler_(sampler), context_(context), formulas_(std::move(formulas)), variables_(std::move(variables)),
        answer_(std::move(answer)), rows_(std::size_t{1} << variables_.size()) {
    for (const FormulaInput& f : formulas_) names_.push_back(f.name);
  }

  std::optional<FigureContent> draw() {
    // There must be enough samples for one probe solve plus one full column; further columns are
    // checked per formula in formulas_that_matter.
    if (sampler_.remaining_samples() < rows_ + 1) return std::nullopt;
    if (!probe()) return std::nullopt;
    // The baseline sets every formula to true, so each formula column varies one formula alone. It
    // must exist before formulas_that_matter and formula_column run.
    baseline_ = set_inputs_text(context_.inputs, names_, texts_.true_text);
    std::vector<TruthColumn> columns;
    for (const FormulaInput* f : formulas_that_matter()) columns.push_back(formula_column(*f));
    // A lone formula that matters already shows how the answer depends on it, so its column stands
    // alone. In every other case the answer column is added, which also means columns is never
    // empty.
    const bool answer_column_drawn = !(formulas_.size() == 1 && columns.size() == 1);
    if (answer_column_drawn) columns.push_back(answer_column());
    if (columns_too_sparse(columns)) return std::nullopt;
    const std::optional<Ring> ring = answer_ring(context_, variables_);
    const std::optional<std::size_t> ringed = ring ? std::optional<std::size_t>(ring->row) : std::nullopt;
    FigureContent content;
    // Four variables or fewer give a table of every column; five or more give a map of the last
    // column only, which is the answer column whenever that column is drawn.
    content.body = variables_.size() <= 4
                       ? truth_table_body(variables_, columns, ringed, context_.answer_summary)
                       : karnaugh_body(variables_, columns.back().values, ringed, context_.answer_summary);
    content.title = "Truth table of " + shorten_label(join_texts(names_, " and "), 30) + " over " +
                    shorten_label(join_texts(variables_, ", "), 30);
    content.description = caption(columns, answer_column_drawn, ring);
    return content;
  }

 private:
  // Which truth texts the capability reads: "1" first, then "true". The
  // value found is the reference that the formula columns compare with.
  bool probe() {
    const TruthAssignment all_formulas{context_.inputs, names_, answer_};
    // The answer with every formula true becomes reference_. texts_ then holds the true and false
    // texts that every later substitution uses.
    if (const std::optional<double> v = solve_assignment(all_formulas, "1", sampler_)) {
      texts_ = {"1", "0"};
      reference_ = *v;
      return true;
    }
    if (const std::optional<double> v = solve_assignment(all_formulas, "true", sampler_)) {
      texts_ = {"true", "false"};
      reference_ = *v;
      return true;
    }
    return false;
  }

  // A formula matters when setting it alone to false changes the answer. A
  // further formula is tested only while the samples left cover the columns
  // found so far, its own and the answer's.
  std::vector<const FormulaInput*> formulas_that_matter() {
    std::vector<const FormulaInput*> out;
    for (const FormulaInput& f : formulas_) {
      const std::uint64_t r = sampler_.remaining_samples();
      // Before this formula's test solve, the r-1 samples left must cover the columns already
      // kept, this one and the answer's, each rows_ long. With rows_ = 4 and no column kept yet, r
      // must be at least 9.
      if ((r > 0 ? r - 1 : 0) < (out.size() + 2) * rows_) continue;
      const std::optional<double> v =
          solve_truth_value(sampler_, inputs_with_text(baseline_, f.name, texts_.false_text), answer_);
      // A missing answer counts as not mattering.
      if (v && *v != reference_) out.push_back(&f);
    }
    return out;
  }

  std::string substituted(const FormulaInput& f, const std::vector<int>& bits) const {
    return substitute_variables(f.text, f.formula.occurrences, variables_, bits, texts_);
  }

  // The formula's own truth in each row: the answer with the other formulas
  // true, compared with the reference.
  TruthColumn formula_column(const FormulaInput& f) {
    TruthColumn column{f.name, std::vector<std::optional<double>>(rows_)};
    for (std::size_t r = 0; r < rows_; ++r) {
      const std::vector<NamedInput> inputs =
          inputs_with_text(baseline_, f.name, substituted(f, row_bits(r, variables_.size())));
      if (const std::optional<double> v = solve_truth_value(sampler_, inputs, answer_))
        column.values[r] = *v == reference_ ? 1.0 : 0.0;
    }
    return column;
  }

  // The answer with every formula evaluated at the row.
  TruthColumn answer_column() {
    TruthColumn column{answer_, std::vector<std::optional<double>>(rows_)};
    for (std::size_t r = 0; r < rows_; ++r) {
      const std::vector<int> bits = row_bits(r, variables_.size());
      // Starts from the entered inputs rather than the baseline, because every formula is replaced
      // here anyway.
      std::vector<NamedInput> inputs = context_.inputs;
      for (const FormulaInput& f : formulas_) inputs = inputs_with_text(inputs, f.name, substituted(f, bits));
      // Stored as solved, not compared with the reference; a row that cannot be solved stays
      // absent.
      column.values[r] = solve_truth_value(sampler_, inputs, answer_);
    }
    return column;
  }

  std::string caption(const std::vector<TruthColumn>& columns, bool answer_column_drawn,
                      const std::optional<Ring>& ring) const {
    // This must agree with the body chosen in draw: four variables or fewer give rows, five or
    // more give a map.
    const bool map = variables_.size() >= 5;
    const std::string rows = std::to_string(rows_);
    // Counts the last column, the same one a map shows.
    const std::string trues = std::to_string(true_count(columns.back().values));
    std::string out = "Every assignment of true (1) and false (0) to " + join_texts(variables_, ", ") + " (" + rows +
                      " " + (map ? "cells, ordered as a Karnaugh map" : "rows") +
                      "), each computed with the variables of " + join_texts(names_, " and ") +
                      " replaced by those values. ";
    const std::vector<std::string> formula_columns = other_column_names(columns, answer_);
    // The single-formula wording applies only when there is no answer column.
    if (formula_columns.size() == 1 && !answer_column_drawn) {
      out += "Column " + formula_columns.front() + ": the formula's value in that row; " + trues + " of " + rows +
             " rows make it true.";
    } else {
      // A map shows no formula columns, so they are named only under a table.
      if (!map && !formula_columns.empty())
        out += "Columns " + join_texts(formula_columns, ", ") + ": each formula's value in that row; ";
      out += "column " + answer_ + " (" + lowercase_first_word(display_name(context_.outputs, answer_)) +
             "): the answer for that row's values alone; " + trues + " of " + rows + " rows give true.";
    }
    if (ring)
      out += " Ringed: " + ring->label + " (" +
             join_texts(assignment_texts(variables_, row_bits(ring->row, variables_.size()), 0), ", ") + ").";
    return out;
  }

  FigureSampler& sampler_;
  const FigureContext& context_;
  std::vector<FormulaInput> formulas_;
  std::vector<std::string> variables_;
  std::vector<std::string> names_;
  std::string answer_;
  std::size_t rows_;
  // Set by probe: the pair of texts that the answer was found to read as true and false.
  TruthTexts texts_;
  double reference_ = 0;
  // Set in draw before any column is built; formula_column replaces one formula of it at a time.
  std::vector<NamedInput> baseline_;
};

}  // namespace

std::optional<FigureContent> formula_truth_table(FigureSampler& sampler, const FigureContext& context,
                                                 const std::vector<TextInput>& texts) {
  std::optional<std::string> answer = boolean_output(context);
  if (!answer) return std::nullopt;
  std::vector<FormulaInput> formulas;
  // Reading stops at the first formula that is not found; allowed starts at 3, matching the three
  // formulas at most that the table takes.
  std::size_t cursor = 0, allowed = 3;
  while (std::optional<FormulaInput> f = next_formula_input(texts, cursor, allowed)) formulas.push_back(std::move(*f));
  if (formulas.empty()) return std::nullopt;
  std::vector<std::string> variables = formula_variables(formulas);
  // Past kMaxTruthVariables the 2^n rows are not drawn at all.
  if (variables.size() > kMaxTruthVariables) return std::nullopt;
  return FormulaTable(sampler, context, std::move(formulas), std::move(variables), std::move(*answer)).draw();
}

}  // namespace qv::figures
