#pragma once
// What the stages of one procedure reading share: the working record, the
// terms by which a stated number is matched to an input, and the words of
// an input.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ask/read_unit_after.hpp"
#include "ask/token.hpp"
#include "ask/word_tests.hpp"
#include "pack/pack.hpp"

namespace qv::ask {

struct ReadingState {
  std::vector<bool> used;  // one per token: no longer a free value
  PlacedValues placed;     // by input symbol; a later value replaces an earlier one
  std::vector<std::string> doubts;
  std::size_t unread = 0;  // stated values that were not placed

  explicit ReadingState(std::size_t tokens) : used(tokens, false) {}
  void mark(std::size_t token) {
    if (token < used.size()) used[token] = true;
  }
};

// A number as the reader matches it: the unit written after it, whether it
// is a pure number, whether "%" follows, and how many tokens after it
// belong to it.
struct NumberTerms {
  std::optional<UnitAfter> unit;
  bool pure = true;     // no unit, or a dimensionless one
  bool percent = false; // the next token is "%"
  std::size_t span = 0; // 1 after "%", else the unit's tokens, else 0
};

NumberTerms number_terms(std::span<const Token> tokens, std::size_t number);

// The dimension of an input's kind when it has one; nothing for a kind the
// model does not know or a dimensionless one.
std::optional<Dim> input_dimension(const Pack& model, const InputSpec& input);

// The index words of the input's meaning and the normalised parts of its
// lower-cased symbol split at underscores ("a_due" gives "a", "due").
WordSet input_words(const InputSpec& input);

// "{}" in `pattern` replaced by each argument in turn.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace qv::ask
