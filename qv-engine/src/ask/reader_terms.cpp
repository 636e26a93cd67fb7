/*
 * Matches the question's words against the model's word terms and phrase labels. Phrases not read
 * become notes, context phrases and kinds whose dimension is stated become situation tags, and
 * implied phrases become input texts. Each lookup treats a missing or wrongly typed JSON member as
 * absent. contains_run is the shared test: a phrase matches only as a run of whole, consecutive
 * words.
 */
#include "ask/reader_terms.hpp"

#include <algorithm>
#include <cmath>

#include "ask/word_tests.hpp"
#include "num/number_print.hpp"

namespace qv::ask {

namespace {

const JsonArray* term_array(const JsonValue& terms, std::string_view key) {
  const JsonValue* v = terms.is_object() ? terms.find(key) : nullptr;
  return v && v->is_array() ? &v->as_array() : nullptr;
}

std::string text_member(const JsonValue& element, std::string_view key, std::string fallback = "") {
  const JsonValue* v = element.is_object() ? element.find(key) : nullptr;
  return v && v->is_string() ? v->as_string() : fallback;
}

bool begins_a_word(const Words& phrase, const Words& question) {
  // Only a one-word phrase of 6 bytes or more may match a word's start, so a phrase "magnet" also
  // matches "magnetic".
  if (phrase.size() != 1 || phrase.front().size() < 6) return false;
  return std::any_of(question.begin(), question.end(), [&](const std::string& w) { return w.starts_with(phrase.front()); });
}

void add_notes(const Words& question, const JsonArray* phrases, bool prefixes, std::vector<std::string>& notes) {
  if (!phrases) return;
  for (const JsonValue& p : *phrases) {
    if (!p.is_string()) continue;
    const Words words = phrase_words(p.as_string());
    if (contains_run(words, question) || (prefixes && begins_a_word(words, question)))
      notes.push_back("the wording '" + p.as_string() + "' is not read by this reader");
  }
}

}  // namespace

bool contains_run(const Words& phrase, const Words& words) {
  // An empty phrase never matches; std::search would report an empty phrase as found at the start.
  if (phrase.empty() || phrase.size() > words.size()) return false;
  return std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end();
}

std::vector<std::string> wording_notes(const Words& question, const JsonValue& terms) {
  std::vector<std::string> notes;
  // "unsupported" phrases match only whole words. A phrase listed under two keys gives two notes.
  add_notes(question, term_array(terms, "unsupported"), false, notes);
  add_notes(question, term_array(terms, "sign"), true, notes);
  add_notes(question, term_array(terms, "refine"), true, notes);
  return notes;
}

Situations stated_situations(const Words& question, const std::vector<Dim>& dims, const Kinds& kinds,
                             const JsonValue& terms) {
  Situations out;
  // A context element without a string "phrase" gives an empty phrase, which never matches.
  if (const JsonArray* context = term_array(terms, "context"))
    for (const JsonValue& e : *context)
      if (contains_run(phrase_words(text_member(e, "phrase")), question)) out.insert(text_member(e, "tag"));
  const JsonValue* kind_tags = terms.is_object() ? terms.find("kind_tags") : nullptr;
  if (kind_tags && kind_tags->is_object())
    for (const auto& [kind, tag] : kind_tags->as_object()) {
      const std::optional<Dim> dim = kind_dimension(kinds, kind);
      // A kind the table lacks, or one without a dimension, never adds a tag.
      if (!dim || dim->is_dimensionless()) continue;
      // A tag that is not a string adds the empty string.
      if (std::find(dims.begin(), dims.end(), *dim) != dims.end()) out.insert(tag.is_string() ? tag.as_string() : "");
    }
  return out;
}

std::vector<std::string> role_default_notes(const Situations& situations, const JsonValue& terms) {
  std::vector<std::string> notes;
  if (const JsonArray* tags = term_array(terms, "role_default_tags"))
    for (const JsonValue& t : *tags)
      if (situations.contains(t.is_string() ? t.as_string() : ""))
        notes.push_back("the wording sets which state a stated quantity belongs to");
  return notes;
}

std::optional<AskedLabel> find_asked_label(const Words& asked, const Labels& labels) {
  std::vector<const Labels::value_type*> sorted;
  for (const auto& entry : labels) sorted.push_back(&entry);
  // Sorting by phrase makes the outcome independent of the unordered map's order: among equally
  // long phrases the first in byte order becomes best.
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  std::optional<AskedLabel> best;
  std::size_t best_length = 0;
  bool ambiguous = false;
  for (const auto* entry : sorted) {
    Words words = phrase_words(entry->first);
    // Shorter phrases are passed over; equal ones are compared with the best, longer ones replace
    // it.
    if (words.size() < best_length || !contains_run(words, asked)) continue;
    const Label& label = entry->second;
    if (words.size() > best_length) {
      best_length = words.size();
      best = AskedLabel{label.kind, label.role, label.role_kind, std::move(words)};
      ambiguous = false;
    } else if (label.kind != best->kind || label.role != best->role) {
      ambiguous = true;
    }
  }
  // Once two equally long phrases disagree, nothing is returned unless a longer phrase is found
  // later, which clears the flag.
  if (ambiguous) return std::nullopt;
  return best;
}

std::vector<ImpliedValue> implied_values(const Words& question, const JsonValue& terms) {
  std::vector<ImpliedValue> out;
  const JsonArray* implied = term_array(terms, "implied");
  if (!implied) return out;
  for (const JsonValue& e : *implied) {
    if (!contains_run(phrase_words(text_member(e, "phrase")), question)) continue;
    const JsonValue* value = e.is_object() ? e.find("value") : nullptr;
    const std::optional<double> number = value && value->is_number() ? value->as_double() : std::nullopt;
    // A value that is not a finite number has nothing to hand the solver.
    if (!number || !std::isfinite(*number)) continue;
    // The text is the number as float_repr prints it, a blank and the unit. A missing unit leaves
    // a trailing blank.
    out.push_back({text_member(e, "kind"), text_member(e, "role", "plain"),
                   float_repr(*number) + " " + text_member(e, "unit")});
  }
  return out;
}

std::optional<Dim> kind_dimension(const Kinds& kinds, const std::string& name) {
  const auto it = kinds.find(name);
  if (it == kinds.end()) return std::nullopt;
  return it->second.dim;
}

}  // namespace qv::ask
