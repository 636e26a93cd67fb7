// Stage 2 of a procedure reading: lists written in the question, placed on
// the procedure's list inputs.
#include <algorithm>

#include "ask/assign_values.hpp"
#include "ask/list_text.hpp"
#include "ask/read_procedure.hpp"
#include "ask/value_context.hpp"

namespace qv::ask {

namespace {

// How deep a stated list of the type nests: 1 for a list of numbers, 2 for
// a list of rows or edges, 0 for a type that takes no list.
std::size_t list_depth(InputType type) {
  switch (type) {
    case InputType::Vector: return 1;
    case InputType::Matrix:
    case InputType::Edges: return 2;
    case InputType::Number:
    case InputType::Integer:
    case InputType::Choice:
    case InputType::Text:
    case InputType::Boolean:
    case InputType::Unknown: return 0;
  }
  return 0;  // not reached: every enumerator is listed above
}

// A list found in the question: the token where it starts and its parsed value.
struct StatedList {
  std::size_t token;
  JsonValue value;
};

bool is_list_type(InputType type) { return list_depth(type) != 0; }

bool fits_shape(const InputSpec& in, std::size_t depth) { return list_depth(in.type) == depth; }

bool single(const Token& t, char c) { return t.raw.size() == 1 && t.raw[0] == c; }

bool starts_with_parenthesis(const Token& t) { return t.kind == TokenKind::List && t.raw.starts_with("("); }

bool free_number(std::span<const Token> tokens, const ReadingState& state, std::size_t q) {
  // A number right after "^" is an exponent: it neither starts nor joins a run.
  return q < tokens.size() && tokens[q].kind == TokenKind::Number && !state.used[q] &&
         !(q > 0 && tokens[q - 1].raw == "^");
}

// The positions of a run of numbers starting at p: "100, 200 and 300".
std::vector<std::size_t> number_run(std::span<const Token> tokens, const ReadingState& state, std::size_t p) {
  // Trace of "100, 200 and 300": from 100 a comma leads to 200, which joins; after 200 "and" leads
  // to 300, which joins and ends the run. In "1, 2 and 3, 4" the comma after 3 ends the run at 1,
  // 2. A run stops at kMaxListElements numbers.
  std::vector<std::size_t> run = {p};
  for (;;) {
    const std::size_t c = run.back();
    const bool comma = c + 1 < tokens.size() && single(tokens[c + 1], ',');
    std::size_t q = c + 1 + (comma ? 1 : 0);
    bool last = false;
    if (q < tokens.size() && tokens[q].lower == "and") {
      ++q;
      if (q + 1 < tokens.size() && single(tokens[q + 1], ',')) break;  // "and" opens a new clause
      last = true;
    } else if (!comma) {
      break;
    }
    if (!free_number(tokens, state, q) || run.size() >= kMaxListElements) break;
    run.push_back(q);
    if (last) break;
  }
  return run;
}

std::vector<StatedList> collect_lists(const Procedure& p, std::span<const Token> tokens, ReadingState& state) {
  const bool has_list = std::any_of(p.inputs.begin(), p.inputs.end(),
                                    [](const InputSpec& in) { return is_list_type(in.type); });
  // Parenthesised list tokens are counted over all tokens, used ones included.
  const auto pairs = std::count_if(tokens.begin(), tokens.end(), starts_with_parenthesis);
  std::vector<StatedList> lists;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind == TokenKind::List && !state.used[i]) {
      // When two or more parenthesised lists exist, each one adds the same doubt.
      if (t.raw.starts_with("(") && pairs > 1)
        state.doubts.push_back("points written as pairs are read only by a documented form");
      if (std::optional<JsonValue> value = parse_list_text(t.raw))
        lists.push_back({i, std::move(*value)});
      else
        state.doubts.push_back("a list that is not a list of numbers");
      // The list token is marked used whether or not it parsed.
      state.mark(i);
    } else if (has_list && free_number(tokens, state, i)) {
      const std::vector<std::size_t> run = number_run(tokens, state, i);
      // Runs shorter than 3 stay unmarked; the loop goes on at the next token, which may start a
      // shorter run of its own.
      if (run.size() < 3) continue;
      JsonArray items;
      for (std::size_t q : run) {
        items.push_back(JsonValue::number(tokens[q].value));
        state.mark(q);
      }
      lists.push_back({i, JsonValue::array(std::move(items))});
      i = run.back();
    }
  }
  return lists;
}

// Whether every list found its input by the words before it.
bool place_by_words(const std::vector<StatedList>& lists, const std::vector<const InputSpec*>& inputs,
                    std::span<const Token> tokens, const ReaderIndex& index, ReadingState& state) {
  // Each list is scored against each open input by the words before it; a pair whose nesting depth
  // does not fit the input's type keeps 0.
  ScoreMatrix matrix(lists.size(), std::vector<float>(inputs.size(), 0.0f));
  bool evidence = false;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    const std::vector<ContextWord> ctx = context_words(tokens, lists[l].token, 0);
    for (std::size_t c = 0; c < inputs.size(); ++c) {
      if (!fits_shape(*inputs[c], nesting_depth(lists[l].value))) continue;
      matrix[l][c] = context_similarity(ctx, input_words(*inputs[c]), index.idf);
      evidence = evidence || matrix[l][c] > 0.0f;
    }
  }
  const Assignment a = assign_values(matrix, 1.25f);
  // The words are trusted only when every list gets an input.
  if (a.open_rows.empty() && a.pairs.size() == lists.size()) {
    for (const auto& [l, c] : a.pairs) state.placed.insert_or_assign(inputs[c]->symbol, InputValue::json(lists[l].value));
    return true;
  }
  // The doubt is added only when some words matched; without any, the order decides silently.
  if (evidence) state.doubts.push_back("which list is which is not clear from the words before them");
  return false;
}

void place_in_order(const std::vector<StatedList>& lists, const std::vector<const InputSpec*>& inputs,
                    ReadingState& state) {
  // The cursor only moves forward. A list skips optional inputs of another shape, but stops at a
  // required one, is counted unread and leaves the cursor there. With required vector and matrix
  // inputs and lists matrix then vector, the matrix is unread and the vector takes the first
  // input.
  std::size_t cursor = 0;
  for (const StatedList& list : lists) {
    const std::size_t depth = nesting_depth(list.value);
    bool placed = false;
    while (cursor < inputs.size()) {
      const InputSpec& in = *inputs[cursor];
      if (fits_shape(in, depth)) {
        state.placed.insert_or_assign(in.symbol, InputValue::json(list.value));
        ++cursor;
        placed = true;
        break;
      }
      if (in.required) break;
      ++cursor;
    }
    if (!placed) ++state.unread;
  }
}

}  // namespace

std::size_t nesting_depth(const JsonValue& value) {
  if (!value.is_array()) return 0;
  const JsonArray& items = value.as_array();
  // An empty array has depth 1, so "[]" fits a vector input and "[[]]" a matrix or edge input.
  return items.empty() ? 1 : 1 + nesting_depth(items.front());
}

std::vector<const InputSpec*> open_list_inputs(std::span<const InputSpec> inputs, const PlacedValues& placed) {
  std::vector<const InputSpec*> out;
  for (const InputSpec& in : inputs)
    if (is_list_type(in.type) && !placed.contains(in.symbol)) out.push_back(&in);
  return out;
}

void read_list_values(const Procedure& p, std::span<const Token> tokens, const ReaderIndex& index,
                      ReadingState& state) {
  const std::vector<StatedList> lists = collect_lists(p, tokens, state);
  const std::vector<const InputSpec*> inputs = open_list_inputs(p.inputs, state.placed);
  // Placing by words is tried only with two or more lists and open inputs; otherwise, or when it
  // fails, lists go in order.
  if (lists.size() >= 2 && inputs.size() >= 2 && place_by_words(lists, inputs, tokens, index, state)) return;
  place_in_order(lists, inputs, state);
}

}  // namespace qv::ask
