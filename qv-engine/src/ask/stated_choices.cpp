// Stage 4 of a procedure reading: a named choice written out in words
// ("constant force" for the choice "constant_force").
#include <algorithm>

#include "ask/read_procedure.hpp"

namespace qv::ask {

namespace {

bool occurs_in_a_row(const std::vector<std::string>& phrase, const std::vector<std::string>& words) {
  if (phrase.empty() || phrase.size() > words.size()) return false;
  return std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end();
}

}  // namespace

void read_choice_values(const Procedure& p, std::span<const Token> tokens, ReadingState& state) {
  const std::vector<std::string> parts = word_parts(tokens);
  for (const InputSpec* in : open_choice_inputs(p.inputs, state.placed)) {
    std::vector<const std::string*> matching;
    for (const std::string& choice : in->choices)
      if (occurs_in_a_row(phrase_words(choice), parts)) matching.push_back(&choice);
    if (matching.size() == 1)
      state.placed.insert_or_assign(in->symbol, InputValue::text(*matching.front()));
    else if (matching.size() > 1)
      state.doubts.push_back(fill("several values of {} are written", {in->symbol}));
  }
}

}  // namespace qv::ask
