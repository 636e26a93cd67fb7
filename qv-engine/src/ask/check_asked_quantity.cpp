/*
 * Judges whether a typed question asks for something a procedure gives. check_asked_quantity first
 * finds the asked target, then runs the numbered steps in a fixed order. Each step may append a
 * doubt to the shared reading state, and each raises at most one, so the step order is the order
 * of the doubts. It returns the target and the bonus step 5 computes from words shared by the
 * asked phrase and the target output. Helpers compare question words with the capability's
 * document, name and outputs, and with capabilities filed under the same input signature.
 */
#include "ask/check_asked_quantity.hpp"

#include <algorithm>
#include <cmath>

#include "ask/asked_phrase.hpp"
#include "ask/asked_target.hpp"
#include "ask/build_reader_index.hpp"
#include "ask/find_capability.hpp"
#include "ask/index_words.hpp"
#include "ask/model_text_words.hpp"
#include "ask/question_chars.hpp"
#include "ask/reader_words.hpp"
#include "ask/stop_words.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/value_context.hpp"
#include "text/ascii_digit.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

// A null result, when there is no target or no output has its symbol, makes steps 2 and 5 do
// nothing.
const OutputSpec* output_with_symbol(const Procedure& p, const std::optional<std::string>& symbol) {
  if (!symbol) return nullptr;
  for (const OutputSpec& o : p.outputs)
    if (o.symbol == *symbol) return &o;
  return nullptr;
}

WordSet question_word_set(std::span<const Token> tokens) {
  WordSet q;
  for (const std::string& part : word_parts(tokens)) q.insert(normalize_word(part));
  return q;
}

// Step 2: a qualifying word of the asked output's own phrase ("net" of
// "net single premium") that the question does not say.
void check_unsaid_qualifier(const OutputSpec* o, std::span<const Token> tokens, ReadingState& state) {
  if (!o) return;
  const std::vector<Token>& meaning = model_text_tokens(o->meaning);
  // The loop stops before the last head word, so only the words in front of it count as
  // qualifiers. For "net single premium" it checks "net", then "single".
  const std::vector<std::string> head = asked_words(meaning, 0, meaning.size()).head;
  if (head.size() < 2) return;
  const WordSet q = question_word_set(tokens);
  for (std::size_t k = 0; k + 1 < head.size(); ++k) {
    const std::vector<std::string> fresh = fresh_content_words(hyphen_parts(head[k]), q);
    if (fresh.empty()) continue;
    state.doubts.push_back(fill("the result is the '{}' one, which the question does not say", {fresh.front()}));
    return;
  }
}

// Returns the first all-caps token known somewhere in the index but absent from this document;
// all-caps words the index never saw are ignored here.
std::optional<std::string> unknown_capitalised(const ReaderIndex& index, std::size_t d, std::span<const Token> tokens) {
  for (const Token& t : tokens) {
    if (!capitalised_word(t, true)) continue;
    std::string w = normalize_word(t.lower);
    if (index.idf.contains(w) && !doc_has_word(index.docs, d, w)) return w;
  }
  return std::nullopt;
}

std::optional<std::string> unknown_in_asked_range(const ReaderIndex& index, std::size_t d,
                                                  std::span<const Token> tokens) {
  const TokenRange r = asked_range(tokens);
  const float thr = significant_idf(index.docs.size());
  for (std::size_t i = r.start; i < r.end && i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    // find looks the token's text up as a substring of "/+*|", so a lone operator symbol in the
    // asked range is returned as the finding.
    if (t.kind == TokenKind::Symbol && !t.raw.empty() && std::string_view("/+*|").find(t.raw) != std::string_view::npos)
      return t.raw;
    if (t.kind != TokenKind::Word) continue;
    const bool capitalised = capitalised_word(t, false);
    for (std::string_view part : split_at(t.lower, '-')) {
      std::string w = normalize_word(without_apostrophes(part));
      if (is_stop_word(w) || utf8_length(w) < 2) continue;
      // Capitalised and operator words count even when the index never saw them. Any other word
      // must be rare enough, with an idf at or above the threshold.
      if ((capitalised || in_table(operator_words, w)) && !doc_has_word(index.docs, d, w)) return w;
      const auto idf = index.idf.find(w);
      if (idf != index.idf.end() && idf->second >= thr && !doc_has_word(index.docs, d, w)) return w;
    }
  }
  return std::nullopt;
}

// Step 3: a subject the capability's document does not know.
void check_unknown_subject(const ReaderIndex& index, const Procedure& p, std::span<const Token> tokens,
                           ReadingState& state) {
  std::optional<std::size_t> d;
  // Without a document for this key the step raises nothing.
  for (std::size_t k = 0; k < index.docs.size() && !d; ++k)
    if (index.docs[k].key == p.key) d = k;
  if (!d) return;
  std::optional<std::string> finding = unknown_capitalised(index, *d, tokens);
  if (!finding) finding = unknown_in_asked_range(index, *d, tokens);
  if (finding)
    state.doubts.push_back(fill("the question asks about '{}', which this capability does not mention", {*finding}));
}

// Keys are merged in first-seen order, and a key already present is not added again.
void add_group(const ReaderIndex& index, const InputSignature& signature, std::vector<std::string>& keys) {
  const auto it = index.signatures.find(signature);
  if (it == index.signatures.end()) return;
  for (const std::string& k : it->second)
    if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
}

// Step 4: a capability with the same inputs whose name lacks a word of this
// one's name that the question does not say either.
void check_twin(const ReaderIndex& index, const Pack& model, const Procedure& p, std::span<const Token> tokens,
                ReadingState& state) {
  // The two groups the index files this procedure under.
  std::vector<std::string> keys;
  add_group(index, input_signature(p.inputs, false), keys);
  add_group(index, input_signature(p.inputs, true), keys);
  // build_reader_index files every procedure under both signatures, so for its index a single key
  // is this procedure alone.
  if (keys.size() <= 1) return;
  const WordSet q = question_word_set(tokens);
  const WordSet& own = model_text_distinctive_words(p.name);
  std::size_t examined = 0;
  for (const std::string& key : keys) {
    if (key == p.key) continue;
    // At most 64 other capabilities are compared; the procedure's own key is skipped before it is
    // counted.
    if (examined++ == 64) break;
    const Procedure* other = find_capability(model.procedures, key);
    if (!other) continue;
    const WordSet& theirs = model_text_distinctive_words(other->name);
    std::vector<std::string> d;
    for (const std::string& w : own)
      if (!theirs.contains(w)) d.push_back(w);
    if (d.empty()) continue;
    // The differing words are sorted so the doubt names the alphabetically first one. The doubt is
    // raised when the question has no words or says none of them, and only for the first such
    // twin.
    std::sort(d.begin(), d.end());
    if (q.empty() || std::none_of(d.begin(), d.end(), [&q](const std::string& w) { return q.contains(w); })) {
      state.doubts.push_back(
          fill("the question does not say '{}', which tells this capability from {}", {d.front(), other->name}));
      return;
    }
  }
}

AskedWords asked_words_of(std::span<const Token> tokens) {
  const TokenRange r = asked_range(tokens);
  std::size_t from = r.start;
  if (r.start < tokens.size() && tokens[r.start].kind == TokenKind::Word &&
      in_table(instruction_words, tokens[r.start].lower))
    from = r.start + 1;
  if (asked_phrase(tokens).empty()) return {};
  return asked_words(tokens, from, r.end);
}

// Step 5: the bonus the asked words earn, and an asked quantity that is an input.
float asked_bonus(const Procedure& p, const std::optional<std::string>& target, const OutputSpec* o,
                  const AskedWords& aw, ReadingState& state) {
  if (!target || !o) return 0.0f;
  WordSet as;
  for (const std::string& w : aw.head) add_content_word(as, w);
  for (const std::string& w : aw.qualifier) add_content_word(as, w);
  WordSet os = model_text_word_set(o->meaning);
  os.insert(normalize_word(lower_case(*target)));
  // Example: two asked words shared with the output's meaning or symbol, where the target is the
  // primary output, give 2 + 1.5 = 3.5.
  const std::size_t shared = count_common_words(as, os);
  float bonus = static_cast<float>(shared);
  if (*target == p.primary) bonus += 1.5f;
  // An input whose words share strictly more asked words than the output suggests the question
  // asks for that input; only the first such input is named.
  for (const InputSpec& in : p.inputs)
    if (count_common_words(as, input_words(in)) > shared) {
      state.doubts.push_back(fill("the asked quantity is the input {}", {in.symbol}));
      break;
    }
  return bonus;
}

void insert_all(WordSet& set, const std::vector<std::string>& words) { set.insert(words.begin(), words.end()); }

bool skipped_word(const std::string& w) { return is_stop_word(w) || is_generic_noun(w); }

// Step 6: an asked head word that is not this capability's.
void check_asked_head(const Procedure& p, const OutputSpec* o, const AskedWords& aw, ReadingState& state) {
  // Collects the capability's words: its name, topic and keywords, plus the asked output's
  // meaning, symbol parts and lowered symbol when that output is known.
  WordSet cs = model_text_word_set(p.name);
  insert_all(cs, model_text_words(p.topic));
  for (const std::string& k : p.keywords) insert_all(cs, model_text_words(k));
  if (o) {
    insert_all(cs, model_text_words(o->meaning));
    insert_all(cs, symbol_parts(o->symbol));
    cs.insert(normalize_word(lower_case(o->symbol)));
  }
  for (const std::string& a : aw.head) {
    const std::string w = normalize_word(a);
    if (skipped_word(w)) continue;
    // A head word under three characters is taken as a symbol and doubted before the word set is
    // consulted, even when the capability uses it.
    if (utf8_length(w) < 3) {
      state.doubts.push_back(fill("the asked quantity is written as the symbol '{}'", {w}));
      return;
    }
    if (cs.contains(w)) continue;
    // A hyphenated head word passes when every piece is short, skipped or known.
    if (a.find('-') != std::string::npos) {
      const std::vector<std::string> parts = hyphen_parts(a);
      if (std::all_of(parts.begin(), parts.end(), [&cs](const std::string& part) {
            return utf8_length(part) < 3 || skipped_word(part) || cs.contains(part);
          }))
        continue;
    }
    state.doubts.push_back(fill("the asked '{}' is not a word of this capability", {w}));
    return;
  }
}

// Step 7: a qualifier word that none of the capability's words uses.
void check_qualifier(const Procedure& p, const AskedWords& aw, ReadingState& state) {
  if (aw.qualifier.empty()) return;
  // This set is wider than step 6's: every output's meaning and symbol, every input's meaning and
  // the keywords, but not the topic.
  WordSet bs = model_text_word_set(p.name);
  for (const OutputSpec& o : p.outputs) {
    insert_all(bs, model_text_words(o.meaning));
    bs.insert(normalize_word(lower_case(o.symbol)));
  }
  for (const InputSpec& in : p.inputs) insert_all(bs, model_text_words(in.meaning));
  for (const std::string& k : p.keywords) insert_all(bs, model_text_words(k));
  for (const std::string& q : aw.qualifier)
    for (const std::string& part : hyphen_parts(q)) {
      if (skipped_word(part) || bs.contains(part)) continue;
      state.doubts.push_back(fill("the question asks about a result of '{}', which this capability does not name", {part}));
      return;
    }
}

}  // namespace

// This equals idf_weight for a word found in 15 documents, so a word passes the threshold when it
// occurs in at most 15, up to float rounding. Example: 150 documents give ln 11 ≈ 2.398.
float significant_idf(std::size_t documents) {
  const float x = static_cast<float>(documents) / 15.0f + 1.0f;
  return static_cast<float>(std::log(static_cast<double>(x)));
}

// True when there are at least two code points and every one is an ASCII digit or upper case; with
// needs_letter, at least one must not be a digit. "AB" and "X2" pass, "A" and "Ab" fail, and "42"
// passes only without needs_letter.
bool capitalised_word(const Token& t, bool needs_letter) {
  if (t.kind != TokenKind::Word) return false;
  std::size_t count = 0;
  bool letter = false;
  for (std::size_t pos = 0; pos < t.raw.size();) {
    const char32_t c = utf8_next(t.raw, pos);
    ++count;
    const bool digit = is_ascii_digit(c);
    if (!digit && !is_upper_case(c)) return false;
    letter = letter || !digit;
  }
  return count >= 2 && (letter || !needs_letter);
}

AskedCheck check_asked_quantity(const ReaderIndex& index, const Pack& model, const Procedure& p,
                                std::span<const Token> tokens, ReadingState& state) {
  AskedCheck out;
  out.target = asked_target(p, tokens);
  // Later steps still run without a target; steps 2 and 5 then do nothing, and the bonus is 0.
  if (!out.target) state.doubts.push_back("the question does not name a result this capability gives");
  const OutputSpec* o = output_with_symbol(p, out.target);
  check_unsaid_qualifier(o, tokens, state);
  check_unknown_subject(index, p, tokens, state);
  check_twin(index, model, p, tokens, state);
  const AskedWords aw = asked_words_of(tokens);
  // An empty head raises this doubt and leaves step 6 nothing to check.
  if (aw.head.empty()) state.doubts.push_back("the question does not say which quantity it asks for");
  out.bonus = asked_bonus(p, out.target, o, aw, state);
  check_asked_head(p, o, aw, state);
  check_qualifier(p, aw, state);
  return out;
}

}  // namespace qv::ask
