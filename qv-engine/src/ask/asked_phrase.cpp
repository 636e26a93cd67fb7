/*
 * Finds the clause of a tokenised question that asks for something and reads the words it asks
 * for. asked_range picks the clause, asked_words walks it for head words and an optional qualifier
 * after a link word, and asked_phrase joins the two. When no instruction word opens the clause,
 * asked_phrase returns nothing for a text whose first token is not a word or is a non-question
 * word. Every kept word is lower case without apostrophes.
 */
#include "ask/asked_phrase.hpp"

#include <algorithm>
#include <string_view>

#include "ask/index_words.hpp"
#include "ask/reader_words.hpp"

namespace qv::ask {

namespace {

bool symbol_within(const Token& t, std::string_view marks) {
  return t.kind == TokenKind::Symbol && !t.raw.empty() && marks.find(t.raw) != std::string_view::npos;
}

bool is_instruction(const Token& t) { return t.kind == TokenKind::Word && in_table(instruction_words, t.lower); }

// Before the first head word these are read past: "what is 5% of ...".
bool skipped_before_head(const Token& t) {
  return t.kind == TokenKind::Number || t.raw == "'" || t.raw == "%";
}

void read_qualifier(std::span<const Token> tokens, std::size_t i, std::size_t limit, AskedWords& out) {
  for (; i < limit && out.qualifier.size() < kMaxQualifierWords && tokens[i].kind == TokenKind::Word; ++i) {
    std::string w = without_apostrophes(tokens[i].lower);
    if (in_table(qualifier_fillers, w)) continue;
    if (in_table(boundary_words, w)) return;
    out.qualifier.push_back(std::move(w));
  }
}

}  // namespace

bool is_sentence_mark(const Token& t) { return symbol_within(t, ".?!;"); }
bool is_clause_mark(const Token& t) { return symbol_within(t, ".?!;,"); }

TokenRange asked_range(std::span<const Token> tokens) {
  std::size_t start = 0;
  // The last instruction word wins, so in a text with two requests the later one sets the clause;
  // without one the clause starts at token 0.
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (is_instruction(tokens[i])) start = i;
  std::size_t end = tokens.size();
  // The search starts after `start`, so a mark that is the very first token never ends the clause.
  for (std::size_t i = start + 1; i < tokens.size(); ++i)
    if (is_sentence_mark(tokens[i])) {
      end = i;
      break;
    }
  if (tokens.empty()) end = 0;
  return {start, end};
}

AskedWords asked_words(std::span<const Token> tokens, std::size_t start, std::size_t end) {
  const std::size_t limit = std::min(end, tokens.size());
  AskedWords out;
  std::size_t i = start;
  for (; i < limit; ++i) {
    const Token& t = tokens[i];
    if (t.kind != TokenKind::Word) {
      if (!out.head.empty() || !skipped_before_head(t)) break;
      continue;
    }
    std::string w = without_apostrophes(t.lower);
    if (out.head.empty() && in_table(asked_fillers, w)) continue;
    if (!out.head.empty() && in_table(boundary_words, w)) break;
    out.head.push_back(std::move(w));
    // Stepping past the eighth head word leaves `i` on the token after it, where a link word can
    // still open the qualifier.
    if (out.head.size() == kMaxHeadWords) {
      ++i;
      break;
    }
  }
  if (i < limit && in_table(link_words, tokens[i].lower)) read_qualifier(tokens, i + 1, limit, out);
  return out;
}

std::vector<std::string> asked_phrase(std::span<const Token> tokens) {
  const TokenRange r = asked_range(tokens);
  if (r.start < tokens.size() && is_instruction(tokens[r.start]))
    return asked_words(tokens, r.start + 1, r.end).head;
  if (tokens.empty()) return {};
  const Token& first = tokens.front();
  if (first.kind != TokenKind::Word || in_table(non_question_words, first.lower)) return {};
  return asked_words(tokens, r.start, r.end).head;
}

}  // namespace qv::ask
