/*
 * Helpers the procedure reading stages share: the unit and percent sign after a stated number, an
 * input's dimension and words, and the filling of message patterns.
 */
#include "ask/reading_state.hpp"

#include "ask/model_text_words.hpp"

namespace qv::ask {

NumberTerms number_terms(std::span<const Token> tokens, std::size_t number) {
  NumberTerms terms;
  terms.unit = read_unit_after(tokens, number);
  terms.pure = !terms.unit || terms.unit->unit.dim.is_dimensionless();
  // The "%" test looks at the raw next token alone, whatever the unit reading gave.
  terms.percent = number + 1 < tokens.size() && tokens[number + 1].raw == "%";
  // "%" takes priority: "5%" spans 1 token even when "%" also read as a unit.
  terms.span = terms.percent ? 1 : terms.unit ? terms.unit->tokens : 0;
  return terms;
}

std::optional<Dim> input_dimension(const Pack& model, const InputSpec& input) {
  const auto it = model.kinds.find(input.kind);
  if (it == model.kinds.end() || it->second.dim.is_dimensionless()) return std::nullopt;
  return it->second.dim;
}

WordSet input_words(const InputSpec& input) {
  WordSet words = model_text_word_set(input.meaning);
  for (std::string& part : symbol_parts(input.symbol)) words.insert(std::move(part));
  return words;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Extra arguments are dropped, and a "{}" left without an argument stays as written: fill("{}
    // and {}", {"a"}) gives "a and {}".
    if (pattern[i] == '{' && i + 1 < pattern.size() && pattern[i + 1] == '}' && arg != args.end()) {
      out += *arg++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace qv::ask
