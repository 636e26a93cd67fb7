/*
 * Answers a typed question against a model's reader index, first through documented question forms
 * and otherwise through the readers of the best-ranked capabilities. ask_question bounds and
 * sanitizes the text, tokenizes it and trims it to the kept tokens. It then tries answer_by_forms,
 * and only when no form matches does answer_by_readers rank the capabilities and gather formula
 * and procedure candidates. Those candidates go to answer_candidates, which answers a complete
 * reading, reports close rivals as ambiguous, or offers the best incomplete reading or an
 * out-of-scope error. The index is either passed in by the caller or taken from the model's shared
 * one, and QV_ASK_DEBUG=1 writes one line per candidate to stderr.
 */
#include "ask/ask_question.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unordered_set>

#include "ask/ask_answer.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/asked_target.hpp"
#include "ask/find_capability.hpp"
#include "ask/form_token_tests.hpp"
#include "ask/index_words.hpp"
#include "text/join_texts.hpp"
#include "ask/match_form.hpp"
#include "ask/model_text_words.hpp"
#include "ask/read_formulas.hpp"
#include "ask/read_procedure.hpp"
#include "ask/reader_words.hpp"
#include "ask/shared_reader_index.hpp"
#include "ask/stop_words.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/values_agree.hpp"
#include "ask/word_tests.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

// What a matched form answers: its capability (a form that names one is
// solved), or, for a form that names none, its outcome.
struct FormLabel {
  // Empty for a form that names no capability; the outcome then decides what the form answers.
  std::string key;
  OutcomeCode outcome;
  // The defaulted ordering lets single_reading sort and deduplicate labels.
  friend auto operator<=>(const FormLabel&, const FormLabel&) = default;
};

FormLabel form_label(const DocForm& form) { return {form.key, form.outcome}; }

bool matches_agree(const FormMatch& a, const FormMatch& b) {
  // Matches agree when they have the same target and the same inputs in the same order, with
  // values compared as JSON so numbers are equal by value.
  if (a.form->target != b.form->target || a.inputs.size() != b.inputs.size()) return false;
  for (std::size_t k = 0; k < a.inputs.size(); ++k)
    if (a.inputs[k].name != b.inputs[k].name ||
        !same_json_value(input_value_to_json(a.inputs[k].value), input_value_to_json(b.inputs[k].value)))
      return false;
  return true;
}

// The question is, token for token, the form's own documented question.
bool verbatim(const FormMatch& m, std::span<const Token> kept) {
  // Lengths are compared first, so the sequence test only sees equal-length spans.
  return m.form->tokens.size() == kept.size() && same_token_sequence(m.form->tokens, kept);
}

// Step 5.1: one label, and every match reads the values of the first.
bool single_reading(const std::vector<FormMatch>& matches) {
  std::vector<FormLabel> labels;
  for (const FormMatch& m : matches) labels.push_back(form_label(*m.form));
  std::sort(labels.begin(), labels.end());
  labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
  const bool agree = std::all_of(matches.begin(), matches.end(),
                                 [&](const FormMatch& m) { return matches_agree(matches.front(), m); });
  // Labels decide which form answers, and the agreement test checks that every match read the same
  // values as the first, itself included.
  return labels.size() == 1 && agree;
}

JsonValue answer_by_form(const Pack& model, const FormMatch& match, std::span<const Token> tokens) {
  const DocForm& form = *match.form;
  // A form with no key is answered with its own outcome, or UnrecognizedFormat when it has none,
  // and is never solved.
  if (form.key.empty()) {
    JsonValue out = ask_error_object(form.outcome.none() ? Outcome::UnrecognizedFormat : form.outcome,
                                     "This documented question is not answered by the package: see the "
                                     "capability's guide for what it computes.");
    out.set("reading", JsonValue::string("form"));
    return out;
  }
  Candidate c;
  c.key = form.key;
  c.inputs = match.inputs;
  c.target = form.target;
  // For a procedure, the target is read from the whole question, not only the kept tokens, and it
  // replaces the form's target.
  if (const Procedure* p = find_capability(model.procedures, c.key)) c.target = asked_target(*p, tokens);
  return build_ask_answer(model, c, "form", {});
}

// Steps 4 and 5: the documented forms. Nothing when no form matches.
std::optional<JsonValue> answer_by_forms(const Pack& model, const ReaderIndex& index, std::span<const Token> tokens,
                                         std::span<const Token> kept) {
  std::vector<FormMatch> matches;
  for (const DocForm& form : index.forms) {
    // Collection stops at kMaxFormMatches, so forms later in the index are not tried.
    if (matches.size() == kMaxFormMatches) break;
    if (std::optional<std::vector<NamedInput>> inputs = match_form(form, kept))
      matches.push_back({&form, std::move(*inputs)});
  }
  if (matches.empty()) return std::nullopt;
  if (single_reading(matches)) return answer_by_form(model, matches.front(), tokens);
  // A documented question typed as documented gets its documented outcome,
  // even where the slots of another form read it too.
  std::vector<FormMatch> exact;
  for (const FormMatch& m : matches)
    if (verbatim(m, kept)) exact.push_back(m);
  // When the forms disagree, the forms typed verbatim are tried alone; they answer only if they
  // make a single reading among themselves.
  if (!exact.empty() && single_reading(exact)) return answer_by_form(model, exact.front(), tokens);
  // Only keyed forms become alternatives, sorted and without repeats; a keyless form adds none.
  std::vector<std::string> keys;
  for (const FormMatch& m : matches)
    if (!m.form->key.empty()) keys.push_back(m.form->key);
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  JsonValue out = ask_error_object(Outcome::Ambiguous,
                                   "This question matches documented questions of different capabilities, or "
                                   "reads its values differently: choose one.");
  out.set("alternatives", JsonValue::array(alternatives_json(model, keys)));
  out.set("reading", JsonValue::string("form"));
  return out;
}

bool is_relation(const Pack& model, const std::string& key) {
  return find_capability(model.relations, key) != nullptr;
}

void write_debug_lines(const std::vector<Candidate>& candidates) {
  const char* flag = std::getenv("QV_ASK_DEBUG");
  // Debug lines are written only when the variable is exactly "1", and at most kMaxDebugLines of
  // them.
  if (!flag || std::string_view(flag) != "1") return;
  for (std::size_t k = 0; k < candidates.size() && k < kMaxDebugLines; ++k) {
    const std::string line = debug_line(candidates[k]) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);  // one write per line
  }
}

}  // namespace

// Step 13: one reading answered, or the question found ambiguous or out of scope.
JsonValue answer_candidates(const Pack& model, const ReaderIndex& index, const std::vector<Candidate>& candidates,
                 const std::vector<ReaderNote>& notes, const std::vector<RankedCapability>& ranked) {
  // Candidates arrive best first, and best is the first complete one, which need not be the first
  // candidate.
  const auto best = std::find_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.complete(); });
  if (best != candidates.end()) {
    const std::vector<const Candidate*> others = rivals(model, candidates, *best);
    if (others.empty()) {
      const Candidate& first = candidates.front();
      // With no rivals, best is answered when the top candidate is best itself or scores under 1.5
      // times best: with best at 2.0, a top score of 2.9 still solves, while 3.0 makes the
      // question ambiguous.
      if (first.key == best->key || first.score < 1.5f * best->score)
        return build_ask_answer(model, *best, "reader", {});
      // The top candidate comes before best, so it is incomplete and is not solved; its outcome is
      // replaced by Ambiguous.
      JsonValue out = build_ask_answer(model, first, "reader", alternatives_json(model, {best->key}));
      out.set("outcome", outcome_json(Outcome::Ambiguous));
      remove_member(out, "answer");
      out.set("message", JsonValue::string("This could be " + capability_name_kind(model, first.key).name + " or " +
                                           capability_name_kind(model, best->key).name + ": choose one."));
      return out;
    }
    std::vector<std::string> keys;
    for (const Candidate* c : others) keys.push_back(c->key);
    // Best is complete, so it is solved here; the solved "answer" is then removed and the outcome
    // replaced, leaving the read inputs and request. The message names best first, then its
    // rivals.
    JsonValue out = build_ask_answer(model, *best, "reader", alternatives_json(model, keys));
    keys.insert(keys.begin(), best->key);
    out.set("outcome", outcome_json(Outcome::Ambiguous));
    remove_member(out, "answer");
    out.set("message", JsonValue::string("This question can be read by several capabilities (" + join_texts(keys, ", ") +
                                         "): choose one."));
    return out;
  }
  // With no complete reading, the top candidate is offered as incomplete, with up to four keys of
  // other candidates in candidate order.
  if (!candidates.empty()) {
    const Candidate& first = candidates.front();
    std::vector<std::string> keys;
    for (const Candidate& c : candidates)
      if (c.key != first.key && keys.size() < 4) keys.push_back(c.key);
    return build_ask_answer(model, first, "reader", alternatives_json(model, keys));
  }
  // With no candidates, the answer is out of scope, with any reader notes in parentheses and the
  // top four ranked keys as alternatives.
  const std::string detail = notes.empty() ? "" : " (" + join_texts(note_texts(notes), "; ") + ")";
  JsonValue out = ask_error_object(Outcome::OutOfScope, "No capability of this model reads this question" + detail +
                                                       ". Search the capabilities, or use a documented example.");
  out.set("alternatives", JsonValue::array(alternatives_json(model, first_ranked_keys(ranked, index, 4))));
  return out;
}

namespace {

// Steps 6 to 13: the readers of the best-ranked capabilities.
JsonValue answer_by_readers(const Pack& model, const ReaderIndex& index, std::span<const Token> tokens,
                            std::span<const Token> kept) {
  // Ranking uses the words of the kept tokens only, capped at kMaxRankingWords groups.
  const std::vector<RankedCapability> ranked = rank_capabilities(index, question_words(kept, kMaxRankingWords));
  if (ranked.empty())
    return ask_error_object(Outcome::UnrecognizedFormat,
                            "No capability of this model matches these words. Search the capabilities or use one "
                            "of the documented examples.");
  const float top = ranked.front().score;
  std::vector<Candidate> candidates;
  std::vector<ReaderNote> notes;
  // Formulas are read only when the model has relations, and against the full token list.
  if (!model.relations.empty()) {
    FormulaReading formulas = read_formulas(index, model, tokens, ranked);
    candidates = std::move(formulas.candidates);
    notes = std::move(formulas.notes);
  }
  // Procedures are read while their rank score is at least 30% of the top: with a top of 5.0 the
  // cut is 1.5. The loop stops at the first score below the cut, at most kMaxReadEntries entries.
  const float cut = 0.3f * top;
  for (std::size_t k = 0; k < ranked.size() && k < kMaxReadEntries; ++k) {
    if (ranked[k].score < cut) break;
    const Procedure* p = find_capability(model.procedures, index.docs[ranked[k].doc].key);
    if (!p) continue;
    Candidate c = read_procedure(index, model, *p, tokens);
    // A procedure's score is its rank score plus the reader's bonus; the wording notes of the
    // formula reading become doubts of each procedure candidate.
    c.score = ranked[k].score + c.bonus;
    for (const ReaderNote& note : notes)
      if (note.kind == ReaderNote::Kind::Wording) c.doubts.push_back(note.text);
    candidates.push_back(std::move(c));
  }
  // The meaning-changing word is found after sorting and adds the same doubt to every candidate.
  rank_candidates_sort(candidates);
  if (const std::optional<std::string> word = meaning_changing_word(tokens))
    for (Candidate& c : candidates)
      c.doubts.push_back("the word '" + *word + "' changes the meaning in a way this reader does not read");
  // Once any formula reading is complete, every procedure candidate is dropped.
  if (!model.relations.empty() && std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& c) {
        return c.complete() && is_relation(model, c.key);
      }))
    keep_formula_candidates(candidates, model);
  write_debug_lines(candidates);
  return answer_candidates(model, index, candidates, notes, ranked);
}

}  // namespace

// Only words count; after normalizing, stop words and repeats are skipped. Each word becomes its
// own group of one term with weight 1, and reading stops after limit groups.
std::vector<TermGroup> question_words(std::span<const Token> tokens, std::size_t limit) {
  std::vector<TermGroup> groups;
  std::unordered_set<std::string> seen;
  for (const Token& t : tokens) {
    if (groups.size() == limit) break;
    if (t.kind != TokenKind::Word) continue;
    std::string w = normalize_word(without_apostrophes(t.lower));
    if (is_stop_word(w) || !seen.insert(w).second) continue;
    groups.push_back({QueryTerm{std::move(w), 1.0f}});
  }
  return groups;
}

// Returns the first word part found in the table, in the order of the tokens.
std::optional<std::string> meaning_changing_word(std::span<const Token> tokens) {
  for (std::string& part : word_parts(tokens))
    if (in_table(meaning_changing_words, part)) return std::move(part);
  return std::nullopt;
}

// The head words of the meaning of the output whose symbol is the candidate's target. None for a
// non-procedure, for no target or no such output, or when the meaning has no head words.
std::optional<std::vector<std::string>> target_words(const Pack& model, const Candidate& c) {
  const Procedure* p = find_capability(model.procedures, c.key);
  if (!p || !c.target) return std::nullopt;
  for (const OutputSpec& o : p->outputs) {
    if (o.symbol != *c.target) continue;
    const std::vector<Token> tokens = tokenize_question(o.meaning);
    std::vector<std::string> words;
    for (const std::string& w : asked_words(tokens, 0, tokens.size()).head) words.push_back(normalize_word(w));
    if (words.empty()) return std::nullopt;
    return words;
  }
  return std::nullopt;
}

// Only complete candidates after best can be rivals.
std::vector<const Candidate*> rivals(const Pack& model, const std::vector<Candidate>& candidates, const Candidate& best) {
  std::vector<const Candidate*> out;
  // The outer optional records whether best's words were computed; the inner one is target_words'
  // own result, which may be none.
  std::optional<std::optional<std::vector<std::string>>> best_words;  // computed when first needed
  bool after = false;
  for (const Candidate& c : candidates) {
    if (&c == &best) {
      after = true;
      continue;
    }
    if (!after || !c.complete()) continue;
    // A score within a factor of 1.2 is always a rival: best 3.0 and c 2.5 give 3.0 ≥ 3.0.
    if (c.score * 1.2f >= best.score) {
      out.push_back(&c);
      continue;
    }
    // Otherwise c must score at least half of best and ask for the same target symbol, or for an
    // output whose meaning has the same head words.
    const bool close = c.score * 2.0f >= best.score;
    if (c.target && best.target && *c.target == *best.target) {
      if (close) out.push_back(&c);
      continue;
    }
    if (!best_words) best_words = target_words(model, best);
    const std::optional<std::vector<std::string>> words = target_words(model, c);
    // When best has no target words, no candidate becomes a rival through words.
    if (words && *best_words && *words == **best_words && close) out.push_back(&c);
  }
  return out;
}

void keep_formula_candidates(std::vector<Candidate>& candidates, const Pack& model) {
  // The order of the remaining relation candidates is kept.
  std::erase_if(candidates, [&model](const Candidate& c) { return !is_relation(model, c.key); });
}

std::vector<std::string> first_ranked_keys(const std::vector<RankedCapability>& ranked, const ReaderIndex& index,
                                           std::size_t n) {
  std::vector<std::string> keys;
  // At most n keys, in ranked order.
  for (std::size_t k = 0; k < ranked.size() && k < n; ++k) keys.push_back(index.docs[ranked[k].doc].key);
  return keys;
}

bool same_json_value(const JsonValue& a, const JsonValue& b) {
  // Numbers are equal by their double value, so 1 and 1.0 agree; arrays and objects compare
  // element by element and member by member in order, and mixed kinds fall through to ==.
  if (a.is_number() && b.is_number()) return a.as_double() == b.as_double();
  if (a.is_array() && b.is_array()) {
    const JsonArray &x = a.as_array(), &y = b.as_array();
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), same_json_value);
  }
  if (a.is_object() && b.is_object()) {
    const JsonObject &x = a.as_object(), &y = b.as_object();
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const JsonMember& m, const JsonMember& n) {
             return m.first == n.first && same_json_value(m.second, n.second);
           });
  }
  return a == b;
}

JsonValue ask_question(const Pack& model, std::string_view raw_question, const ReaderIndex* given_index) {
  // Every character takes at most four bytes, so a longer text is refused
  // without being copied. An invalid byte counts as the U+FFFD that replaces it.
  const std::string too_long = "The question is longer than " + std::to_string(kMaxAskChars) + " characters.";
  // A text of more than four bytes per allowed character must exceed the limit, so it is refused
  // before the sanitizing copy.
  if (raw_question.size() > 4 * kMaxAskChars) return ask_error_object(Outcome::InvalidInput, too_long);
  const std::string question = utf8_sanitize(raw_question);
  // After sanitizing, the length is checked again in characters.
  if (utf8_length(question) > kMaxAskChars) return ask_error_object(Outcome::InvalidInput, too_long);
  const std::vector<Token> tokens = tokenize_question(question);
  if (tokens.size() >= kMaxQuestionTokens)
    return ask_error_object(Outcome::InvalidInput, "The question is too long to read.");
  if (tokens.empty())
    return ask_error_object(Outcome::UnrecognizedFormat, "Type a question, e.g. one of the documented examples.");
  // Called once per question, before any index lookup or reader runs.
  start_model_text_question();
  std::shared_ptr<const ReaderIndex> shared;
  // The shared pointer keeps the shared index alive for the whole call.
  if (!given_index) shared = shared_reader_index(model);
  const ReaderIndex& index = given_index ? *given_index : *shared;
  const TokenRange r = trim_question(tokens);
  // Forms and ranking see only the trimmed tokens, while targets and readers still get the full
  // token list.
  const std::span<const Token> kept = std::span<const Token>(tokens).subspan(r.start, r.end - r.start);
  if (std::optional<JsonValue> by_form = answer_by_forms(model, index, tokens, kept)) return std::move(*by_form);
  return answer_by_readers(model, index, tokens, kept);
}

}  // namespace qv::ask
