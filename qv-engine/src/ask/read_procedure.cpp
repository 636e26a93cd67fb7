/*
 * Reads one procedure's inputs from a question's tokens in stages that share a ReadingState:
 * explicit "symbol = value" pairs, lists, free numbers matched by their surrounding words, then
 * choices. Tokens marked as used by earlier stages are skipped by the free-number stage.
 * read_inputs_and_needs then turns placed values into inputs, lists the required inputs still open
 * as needs, and warns about optional inputs the question mentions. check_asked_quantity supplies
 * the target and a bonus. Values that cannot be placed are counted in unread or explained in
 * doubts.
 */
#include "ask/read_procedure.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "ask/assign_values.hpp"
#include "ask/check_asked_quantity.hpp"
#include "ask/index_words.hpp"
#include "ask/list_text.hpp"
#include "ask/model_text_words.hpp"
#include "ask/question_chars.hpp"
#include "ask/value_context.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

const InputSpec* input_with_symbol(const Procedure& p, const std::string& lower) {
  // Symbols are compared lower-cased, so "V = 3" finds an input whose symbol is "v" when the
  // caller passes the lowered name.
  for (const InputSpec& in : p.inputs)
    if (lower_case(in.symbol) == lower) return &in;
  return nullptr;
}

bool ends_a_word_value(const Token& t) {
  // A one-character punctuation mark or "and" ends a one-word value; anything else after the word
  // means an expression.
  return (t.raw.size() == 1 && std::string_view("!,.;?").find(t.raw) != std::string_view::npos) || t.lower == "and";
}

// The value "symbol = v" gives the input, or nothing (with a doubt where
// the reader sees why).
std::optional<InputValue> symbol_value(const Pack& model, const InputSpec& in, std::span<const Token> tokens,
                                       std::size_t i, ReadingState& state) {
  // read_symbol_values calls this only with i + 2 inside the tokens.
  const Token& v = tokens[i + 2];
  switch (v.kind) {
    case TokenKind::Number: {
      if (!is_number_type(in.type)) return std::nullopt;
      const NumberTerms terms = number_terms(tokens, i + 2);
      if (const std::optional<Dim> dim = input_dimension(model, in)) {
        // A dimensioned input accepts the number only with a unit of its own dimension.
        if (!terms.unit || terms.unit->unit.dim != *dim) {
          state.doubts.push_back(fill("{} needs a unit of its kind", {in.symbol}));
          return std::nullopt;
        }
        // Marks the unit's tokens, which start at i + 3 and number terms.unit->tokens, so no later
        // stage reads them again.
        for (std::size_t k = i + 3; k <= i + 2 + terms.unit->tokens; ++k) state.mark(k);
        return InputValue::text(v.raw + " " + terms.unit->text);
      }
      if (!terms.pure) {
        state.doubts.push_back(fill("{} is a pure number, but a unit is written after it", {in.symbol}));
        return std::nullopt;
      }
      if (terms.percent) {
        // The percent token after the number is marked, and "50 %" becomes 0.5.
        state.mark(i + 3);
        return InputValue::flt(v.value / 100.0);
      }
      return InputValue::flt(v.value);
    }
    case TokenKind::List: {
      if (is_number_type(in.type)) return std::nullopt;
      std::optional<JsonValue> list = parse_list_text(v.raw);
      if (!list) return std::nullopt;
      return InputValue::json(std::move(*list));
    }
    case TokenKind::Word: {
      if (in.type != InputType::Choice && in.type != InputType::Text) return std::nullopt;
      // A word value is taken only at the end of the question or before a terminator: "mode =
      // fast." reads "fast", while "mode = very fast" gives a doubt.
      if (i + 3 >= tokens.size() || ends_a_word_value(tokens[i + 3])) return InputValue::text(v.raw);
      state.doubts.push_back(fill("{} is written as an expression this reader does not read", {in.symbol}));
      return std::nullopt;
    }
    case TokenKind::Symbol: break;
  }
  return std::nullopt;
}

// NaN and infinities give false, because the difference is NaN for them.
bool is_whole(double v) { return v - std::trunc(v) == 0.0; }

std::int64_t saturated_integer(double v) {
  if (std::isnan(v)) return 0;
  const double t = std::trunc(v);
  // 9223372036854775807.0 rounds to 2^63 as a double, so any t reaching it is out of range and
  // clamps. NaN maps to 0, which keeps the cast below defined.
  if (t >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (t <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(t);
}

struct FreeNumber {
  std::size_t token;
  NumberTerms terms;
  std::vector<ContextWord> context;
};

bool cell_allowed(const Pack& model, const InputSpec& c, const FreeNumber& f, double value) {
  const std::optional<Dim> dim = input_dimension(model, c);
  // A dimensioned input needs a unit of that dimension; a plain input needs a pure number.
  const bool fits = dim ? (f.terms.unit && f.terms.unit->unit.dim == *dim) : f.terms.pure;
  if (!fits) return false;
  // An integer input also needs a whole value that is not written as a percent.
  return c.type != InputType::Integer || (is_whole(value) && !f.terms.percent);
}

WordSet output_word_set(const OutputSpec& o) {
  WordSet words = model_text_word_set(o.meaning);
  for (std::string& part : symbol_parts(o.symbol)) words.insert(std::move(part));
  return words;
}

bool only_generic_words(const std::string& meaning) {
  for (const std::string& w : model_text_words(meaning))
    if (!is_generic_noun(w) && utf8_length(w) != 1) return false;
  return true;
}

// A number no words tie to anything goes on the one required input left
// open, when that input says nothing more specific than "the value".
void place_leftover(const ReaderIndex& index, const Pack& model, const Procedure& p,
                    const std::vector<FreeNumber>& numbers, std::span<const Token> tokens,
                    const std::vector<const InputSpec*>& columns, const ScoreMatrix& matrix, Assignment& a) {
  // Applies only when exactly one number is unplaced.
  if (a.open_rows.size() != 1) return;
  std::optional<std::size_t> column;
  for (std::size_t c : a.open_columns) {
    if (!columns[c]->required) continue;
    // A second open required input makes the choice ambiguous, so nothing is placed.
    if (column) return;
    column = c;
  }
  if (!column) return;
  const std::size_t r = a.open_rows.front();
  for (float cell : matrix[r])
    if (!(cell == 0.0f)) return;
  const InputSpec& c = *columns[*column];
  const FreeNumber& f = numbers[r];
  const double value = tokens[f.token].value;
  // Only a pure number goes on a dimensionless input, and it must be whole when the input is an
  // integer.
  if (input_dimension(model, c) || (c.type == InputType::Integer && !is_whole(value)) || !f.terms.pure) return;
  if (!only_generic_words(c.meaning)) return;
  for (const OutputSpec& o : p.outputs)
    if (context_similarity(f.context, model_text_word_set(o.meaning), index.idf) > 0.0f) return;
  a.pairs.emplace_back(r, *column);
  // Clearing the open rows keeps this number out of the unread count.
  a.open_rows.clear();
}

InputValue free_number_value(const InputSpec& c, const FreeNumber& f, const Token& t, bool dimensioned) {
  if (dimensioned) return InputValue::text(t.raw + " " + f.terms.unit->text);
  // A percent becomes a fraction unless the input's meaning mentions "percent": "5 %" gives 0.05
  // for a rate, but 5 for an input that means a percentage.
  if (f.terms.percent && lower_case(c.meaning).find("percent") == std::string::npos)
    return InputValue::flt(t.value / 100.0);
  if (c.type == InputType::Integer) return InputValue::integer(saturated_integer(t.value));
  return InputValue::flt(t.value);
}

void read_inputs_and_needs(const ReaderIndex& index, const Procedure& p, std::span<const Token> tokens,
                           ReadingState& state, Candidate& out) {
  WordSet q;
  for (const std::string& part : word_parts(tokens)) q.insert(normalize_word(part));
  // Only words at least this rare across the index's documents can trigger the optional-input
  // doubt.
  const float thr = significant_idf(index.docs.size());
  for (const InputSpec& in : p.inputs) {
    if (const auto it = state.placed.find(in.symbol); it != state.placed.end()) {
      out.inputs.push_back({in.symbol, it->second});
    } else if (in.required) {
      out.needs.push_back(in.symbol);
    } else if (in.type != InputType::Choice) {
      for (const std::string& w : model_text_words(in.meaning)) {
        if (is_generic_noun(w) || !q.contains(w)) continue;
        const auto idf = index.idf.find(w);
        if (idf == index.idf.end() || !(idf->second >= thr)) continue;
        state.doubts.push_back(
            fill("the question mentions '{}' of the optional input {}, which is not read", {w, in.symbol}));
        // At most one doubt is added per optional input.
        break;
      }
    }
  }
}

}  // namespace

void read_symbol_values(const ReaderIndex& index, const Pack& model, const Procedure& p,
                        std::span<const Token> tokens, ReadingState& state) {
  // Each step reads a name, "=" or ":", and a value, so i stops two tokens short of the end.
  for (std::size_t i = 0; i + 2 < tokens.size(); ++i) {
    const Token& name = tokens[i];
    if (name.kind != TokenKind::Word || (tokens[i + 1].raw != "=" && tokens[i + 1].raw != ":")) continue;
    const InputSpec* in = input_with_symbol(p, name.lower);
    if (!in) {
      const TokenKind k = tokens[i + 2].kind;
      // An input symbol known to the index but not to this procedure, given a number or list, is
      // marked and counted as unread. It is not left for free-number reading.
      if (index.input_symbols.contains(name.lower) && (k == TokenKind::Number || k == TokenKind::List)) {
        state.mark(i + 2);
        ++state.unread;
      }
      continue;
    }
    std::optional<InputValue> value = symbol_value(model, *in, tokens, i, state);
    if (!value) continue;
    // A second value for the same input replaces the first and adds a doubt.
    if (state.placed.contains(in->symbol)) state.doubts.push_back(fill("{} is given twice", {in->symbol}));
    state.placed.insert_or_assign(in->symbol, std::move(*value));
    // Name, sign and value are marked only after a value was read; a rejected value leaves its
    // tokens free for later stages.
    state.mark(i);
    state.mark(i + 1);
    state.mark(i + 2);
  }
}

void read_free_numbers(const ReaderIndex& index, const Pack& model, const Procedure& p,
                       std::span<const Token> tokens, ReadingState& state) {
  std::vector<FreeNumber> numbers;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind != TokenKind::Number || state.used[i]) continue;
    if (i > 0 && tokens[i - 1].raw == "^") continue;  // an exponent is not a value
    NumberTerms terms = number_terms(tokens, i);
    std::vector<ContextWord> context = context_words(tokens, i, terms.span);
    numbers.push_back({i, std::move(terms), std::move(context)});
  }
  // Columns are the number inputs still without a value, after the symbol and list stages.
  const std::vector<const InputSpec*> columns = open_number_inputs(p.inputs, state.placed);
  std::vector<WordSet> column_words;
  for (const InputSpec* c : columns) column_words.push_back(input_words(*c));
  ScoreMatrix matrix(numbers.size(), std::vector<float>(columns.size(), 0.0f));
  for (std::size_t r = 0; r < numbers.size(); ++r)
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (cell_allowed(model, *columns[c], numbers[r], tokens[numbers[r].token].value))
        matrix[r][c] = context_similarity(numbers[r].context, column_words[c], index.idf);
  Assignment a = assign_values(matrix, 1.5f);
  place_leftover(index, model, p, numbers, tokens, columns, matrix, a);

  std::vector<WordSet> output_words;
  for (const OutputSpec& o : p.outputs) output_words.push_back(output_word_set(o));
  // A number whose words match some output better than its own input is still placed, but with a
  // doubt.
  for (const auto& [r, c] : a.pairs) {
    const FreeNumber& f = numbers[r];
    const float s = context_similarity(f.context, column_words[c], index.idf);
    for (const WordSet& words : output_words) {
      if (!(context_similarity(f.context, words, index.idf) > s)) continue;
      state.doubts.push_back(
          fill("the words before {} describe a result, not {}", {tokens[f.token].raw, columns[c]->symbol}));
      break;
    }
  }
  // Values are placed only after every pair has been checked against the outputs.
  for (const auto& [r, c] : a.pairs) {
    const FreeNumber& f = numbers[r];
    const bool dimensioned = input_dimension(model, *columns[c]).has_value();
    state.placed.insert_or_assign(columns[c]->symbol, free_number_value(*columns[c], f, tokens[f.token], dimensioned));
  }
  // Numbers still unassigned, including any place_leftover did not take, are counted as unread.
  state.unread += a.open_rows.size();
}

Candidate read_procedure(const ReaderIndex& index, const Pack& model, const Procedure& p,
                         std::span<const Token> tokens) {
  ReadingState state(tokens.size());
  // The order matters: explicit assignments claim their inputs and tokens before lists and free
  // numbers are matched.
  read_symbol_values(index, model, p, tokens, state);
  read_list_values(p, tokens, index, state);
  read_free_numbers(index, model, p, tokens, state);
  read_choice_values(p, tokens, state);
  Candidate out;
  out.key = p.key;
  read_inputs_and_needs(index, p, tokens, state, out);
  // check_asked_quantity also receives the state, so the doubts are moved out only after it runs.
  AskedCheck asked = check_asked_quantity(index, model, p, tokens, state);
  out.doubts = std::move(state.doubts);
  out.target = std::move(asked.target);
  out.unread = state.unread;
  out.bonus = asked.bonus;
  return out;
}

}  // namespace qv::ask
