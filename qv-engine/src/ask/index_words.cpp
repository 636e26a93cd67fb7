/*
 * Turns a text into index words. The tokenizer's Word tokens lose their apostrophes and are
 * normalized, mapping Greek letters to names and simple plurals to the singular. Stop words are
 * dropped, and a hyphenated word adds its normalized pieces after the whole word.
 */
#include "ask/index_words.hpp"

#include <array>
#include <utility>

#include "ask/stop_words.hpp"
#include "ask/tokenize_question.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

// Each entry is a word of exactly that one character.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kGreekNames = {{
    {"σ", "sigma"},
    {"μ", "mu"},
    {"µ", "mu"},  // the micro sign
    {"λ", "lambda"},
    {"α", "alpha"},
    {"β", "beta"},
    {"ρ", "rho"},
    {"θ", "theta"},
    {"ω", "omega"},
    {"δ", "delta"},
    {"Δ", "delta"},
    {"π", "pi"},
}};

}  // namespace

std::string normalize_word(std::string_view word) {
  // "times" returns before the plural rule, which would otherwise cut it to "time".
  if (word == "times") return std::string(word);
  for (const auto& [letter, name] : kGreekNames)
    if (word == letter) return std::string(name);
  const std::size_t n = utf8_length(word);
  if (n < 4) return std::string(word);
  // At least five characters are needed, so a four-character word such as "ties" falls to the "s"
  // rule instead and gives "tie".
  if (n >= 5 && word.ends_with("ies")) return std::string(word.substr(0, word.size() - 3)) + "y";
  if (word.ends_with("s") && !word.ends_with("ss") && !word.ends_with("us") && !word.ends_with("is"))
    return std::string(word.substr(0, word.size() - 1));
  return std::string(word);
}

std::string without_apostrophes(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  for (char c : word)
    if (c != '\'') out += c;
  return out;
}

std::vector<std::string> index_words(std::string_view text) {
  std::vector<std::string> out;
  for (const Token& token : tokenize_question(text)) {
    if (token.kind != TokenKind::Word) continue;
    const std::string w = without_apostrophes(token.lower);
    std::string n = normalize_word(w);
    // Both the written and the normalized form are tested, so a word whose singular is a stop word
    // is dropped as well.
    if (!is_stop_word(w) && !is_stop_word(n)) out.push_back(std::move(n));
    if (w.find('-') == std::string::npos) continue;
    // Only the piece as written is tested against the stop words: "values"
    // in "present-values" gives "value".
    std::size_t start = 0;
    // The loop runs up to start == w.size(), so a trailing hyphen yields an empty last piece,
    // which the emptiness test skips.
    while (start <= w.size()) {
      std::size_t end = w.find('-', start);
      if (end == std::string::npos) end = w.size();
      const std::string_view piece = std::string_view(w).substr(start, end - start);
      if (!piece.empty() && !is_stop_word(piece)) out.push_back(normalize_word(piece));
      start = end + 1;
    }
  }
  return out;
}

}  // namespace qv::ask
