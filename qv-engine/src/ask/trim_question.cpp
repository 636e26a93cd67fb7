/*
 * Finds the content span of a tokenised question by repeatedly skipping lead-in phrases from
 * kLeadingPhrases at the front and dropping closing ".", "?" and "!" marks at the back.
 */
#include "ask/trim_question.hpp"

#include <array>
#include <string_view>

namespace qv::ask {

namespace {

struct Phrase {
  std::array<std::string_view, 2> words;
  std::size_t size;
};

constexpr std::array<Phrase, 19> kLeadingPhrases = {{
    {{"please", ""}, 1},   {{"can", "you"}, 2},  {{"could", "you"}, 2}, {{"what", "is"}, 2},
    {{"what", "are"}, 2},  {{"what's", ""}, 1},  {{"whats", ""}, 1},    {{"find", ""}, 1},
    {{"compute", ""}, 1},  {{"calculate", ""}, 1}, {{"determine", ""}, 1}, {{"evaluate", ""}, 1},
    {{"give", ""}, 1},     {{"get", ""}, 1},     {{"obtain", ""}, 1},   {{"tell", "me"}, 2},
    {{"work", "out"}, 2},  {{"me", ""}, 1},      {{"the", ""}, 1},
}};

bool phrase_applies(const Phrase& phrase, std::span<const Token> tokens, std::size_t start) {
  // Because `start` never exceeds tokens.size(), this subtraction cannot underflow. The ">="
  // refuses any phrase that would leave no token, and with no tokens it refuses every phrase.
  if (phrase.size >= tokens.size() - start) return false;
  for (std::size_t i = 0; i < phrase.size; ++i) {
    const Token& t = tokens[start + i];
    if (t.kind != TokenKind::Word || t.lower != phrase.words[i]) return false;
  }
  return true;
}

bool closing_mark(const Token& t) {
  return t.kind == TokenKind::Symbol && (t.raw == "." || t.raw == "?" || t.raw == "!");
}

}  // namespace

TokenRange trim_question(std::span<const Token> tokens) {
  std::size_t start = 0;
  // Each pass takes the first phrase that matches in table order, then starts over. "please tell
  // me the speed" skips "please", "tell me" and "the", giving {4, 5}.
  for (bool advanced = true; advanced;) {
    advanced = false;
    for (const Phrase& phrase : kLeadingPhrases) {
      if (!phrase_applies(phrase, tokens, start)) continue;
      start += phrase.size;
      advanced = true;
      break;
    }
  }
  std::size_t end = tokens.size();
  while (end > start && closing_mark(tokens[end - 1])) --end;
  return {start, end};
}

}  // namespace qv::ask
