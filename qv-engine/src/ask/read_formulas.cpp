/*
 * Reads a question once into a QuestionReading, then tries each ranked capability that is a
 * relation against it. read_question gathers wording notes, stated values with their units and
 * nearby words, situations, the asked words and label, and implied values. read_relation picks the
 * target symbol and rejects relations whose excluded situations are stated. It then places the
 * stated values with place_values, fills implied values, lists the symbols still needed and
 * collects doubts. Without an asked label no relation is read, and only a note about the unnamed
 * target is added.
 */
#include "ask/read_formulas.hpp"

#include <algorithm>

#include "ask/assign_values.hpp"
#include "ask/asked_phrase.hpp"
#include "ask/find_capability.hpp"
#include "ask/index_words.hpp"
#include "ask/read_unit_after.hpp"
#include "ask/reader_terms.hpp"
#include "ask/stop_words.hpp"
#include "ask/value_context.hpp"
#include "ask/word_tests.hpp"

namespace qv::ask {

namespace {

struct StatedValue {
  std::string text;  // handed to the solver: the number, and its unit when one is written
  std::vector<ContextWord> context;
  // Left default-constructed when no unit follows the number.
  Dim dim;
};

// What every formula reading of one question shares.
struct QuestionReading {
  Words question;
  std::vector<ReaderNote> notes;  // steps 1 to 3
  std::vector<StatedValue> values;
  Situations situations;
  // The asked words, normalized, with stop words removed.
  WordSet asked;
  std::optional<AskedLabel> label;
  // The asked words that are not part of the label, later checked against the target's own words.
  std::vector<std::string> extra_asked;  // ascending by bytes
  std::vector<ImpliedValue> implied;
};

std::vector<StatedValue> stated_values(std::span<const Token> tokens, std::vector<ReaderNote>& notes) {
  std::vector<StatedValue> values;
  for (std::size_t i = 0; i < tokens.size();) {
    const Token& t = tokens[i];
    // A number right after "^" is an exponent and is not taken as a value.
    if (t.kind == TokenKind::Number && !(i > 0 && tokens[i - 1].raw == "^")) {
      const std::optional<UnitAfter> unit = read_unit_after(tokens, i);
      const std::size_t extra = unit ? unit->tokens : 0;
      values.push_back({unit ? t.raw + " " + unit->text : t.raw, context_words(tokens, i, extra),
                        unit ? unit->unit.dim : Dim()});
      // The unit's tokens are consumed together with the number; a unit of three tokens moves i on
      // by 4.
      i += extra + 1;
      continue;
    }
    // A list token is not read as a value here; it only leaves a note.
    if (t.kind == TokenKind::List) notes.push_back({ReaderNote::Kind::StatedList, "a list of values"});
    ++i;
  }
  return values;
}

Words asked_word_list(std::span<const Token> tokens) {
  const TokenRange r = asked_range(tokens);
  Words words;
  // A leading "how" in the asked range is kept as an asked word, ahead of the phrase's words.
  if (r.start < tokens.size() && tokens[r.start].lower == "how") words.push_back("how");
  for (const std::string& w : asked_phrase(tokens))
    for (std::string_view piece : split_at(w, '-'))
      if (!piece.empty()) words.emplace_back(piece);
  return words;
}

QuestionReading read_question(const Pack& model, std::span<const Token> tokens) {
  QuestionReading q;
  q.question = word_parts(tokens);
  for (std::string& note : wording_notes(q.question, model.terms))
    q.notes.push_back({ReaderNote::Kind::Wording, std::move(note)});
  q.values = stated_values(tokens, q.notes);
  std::vector<Dim> dims;
  for (const StatedValue& v : q.values) dims.push_back(v.dim);
  // One dimension per stated value, in value order, goes to stated_situations alongside the
  // question's words.
  q.situations = stated_situations(q.question, dims, model.kinds, model.terms);
  for (std::string& note : role_default_notes(q.situations, model.terms))
    q.notes.push_back({ReaderNote::Kind::Wording, std::move(note)});
  const Words asked = asked_word_list(tokens);
  for (const std::string& w : asked) {
    std::string n = normalize_word(w);
    if (!is_stop_word(n)) q.asked.insert(std::move(n));
  }
  q.label = find_asked_label(asked, model.labels);
  WordSet label_words;
  if (q.label)
    for (const std::string& w : q.label->words) label_words.insert(normalize_word(w));
  for (const std::string& w : q.asked)
    if (!label_words.contains(w)) q.extra_asked.push_back(w);
  // Sorted so that the first foreign word read_relation reports does not depend on the set's hash
  // order.
  std::sort(q.extra_asked.begin(), q.extra_asked.end());
  q.implied = implied_values(q.question, model.terms);
  return q;
}

// The symbol the label names; nothing when none, or no single best one.
const RelationSymbol* asked_symbol(const Relation& r, const AskedLabel& label, const WordSet& asked) {
  std::vector<std::pair<std::size_t, const RelationSymbol*>> matching;
  for (const RelationSymbol& s : r.symbols)
    if (s.kind == label.kind && (label.role_kind == SymbolRole::Plain || s.role == label.role))
      matching.emplace_back(count_common_words(asked, index_word_set(s.desc)), &s);
  if (matching.empty()) return nullptr;
  // A lone candidate is taken even when it shares no words.
  if (matching.size() == 1) return matching.front().second;
  std::stable_sort(matching.begin(), matching.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // A unique, positive top count is required. Counts 3 and 1 pick the first symbol; counts 2 and
  // 2, or a top of 0, give none.
  if (matching[0].first == 0 || matching[0].first == matching[1].first) return nullptr;
  return matching.front().second;
}

WordSet symbol_words(const RelationSymbol& s, const Labels& labels) {
  WordSet words = index_word_set(s.desc);
  // Words from every label phrase with this symbol's kind and role join the description's words. A
  // value's context can then match the way labels speak of the symbol.
  for (const auto& [phrase, label] : labels)
    if (label.kind == s.kind && label.role == s.role)
      for (std::string& w : index_words(phrase)) words.insert(std::move(w));
  return words;
}

bool stated(const Situations& situations, const std::vector<std::string>& tags) {
  return std::any_of(tags.begin(), tags.end(), [&](const std::string& t) { return situations.contains(t); });
}

std::string with_blanks(std::string text) {
  // Tags are written with underscores, and the doubts show them with spaces.
  std::replace(text.begin(), text.end(), '_', ' ');
  return text;
}

// Steps 9 and 10: every stated value on one other symbol; false when a
// value finds none.
bool place_values(const QuestionReading& q, const Pack& model, const std::vector<const RelationSymbol*>& others,
                  const IdfMap& idf, PlacedValues& placed) {
  std::vector<WordSet> words;
  std::vector<std::optional<Dim>> dims;
  for (const RelationSymbol* s : others) {
    words.push_back(symbol_words(*s, model.labels));
    dims.push_back(kind_dimension(model.kinds, s->kind));
  }
  // Rows are stated values and columns are the other symbols. A cell stays 0 where the dimensions
  // differ or the symbol's kind has no dimension.
  ScoreMatrix matrix(q.values.size(), std::vector<float>(others.size(), 0.0f));
  for (std::size_t v = 0; v < q.values.size(); ++v) {
    // Counts the symbols that share this value's dimension. When exactly one does, its cell gets
    // 1.0 extra, so a value with unhelpful words still lands on the only symbol it fits.
    const auto same = std::count_if(dims.begin(), dims.end(), [&](const auto& d) { return d && *d == q.values[v].dim; });
    for (std::size_t j = 0; j < others.size(); ++j) {
      if (!dims[j] || *dims[j] != q.values[v].dim) continue;
      matrix[v][j] = context_similarity(q.values[v].context, words[j], idf) + (same == 1 ? 1.0f : 0.0f);
    }
  }
  const Assignment a = assign_values(matrix, 1.25f);
  // One value left unassigned makes the whole relation fail.
  if (!a.open_rows.empty()) return false;
  for (const auto& [v, j] : a.pairs) placed.insert_or_assign(others[j]->name, InputValue::text(q.values[v].text));
  return true;
}

std::optional<Candidate> read_relation(const QuestionReading& q, const Pack& model, const IdfMap& idf,
                                       const Relation& r, float score) {
  // Dereferences the label; read_formulas calls this only when a label was found.
  const RelationSymbol* target = asked_symbol(r, *q.label, q.asked);
  if (!target) return std::nullopt;
  Candidate c;
  c.key = r.key;
  c.target = target->name;
  c.score = score;
  // A missing required situation only adds a doubt, whereas a stated excluded situation rejects
  // the relation below.
  for (const std::string& tag : r.requires_)
    if (!q.situations.contains(tag)) c.doubts.push_back("the situation '" + with_blanks(tag) + "' is not stated");
  if (stated(q.situations, r.excludes)) return std::nullopt;
  std::vector<const RelationSymbol*> others;
  for (const RelationSymbol& s : r.symbols)
    if (s.name != target->name) others.push_back(&s);
  PlacedValues placed;
  if (!place_values(q, model, others, idf, placed)) return std::nullopt;
  // Each implied value fills at most one symbol: the first one of matching kind and role still
  // empty. Stated values placed above keep their symbols.
  for (const ImpliedValue& v : q.implied)
    for (const RelationSymbol* s : others)
      if (s->kind == v.kind && s->role == v.role && !placed.contains(s->name)) {
        placed.emplace(s->name, InputValue::text(v.text));
        break;
      }
  // An empty symbol is needed unless it has a default and none of that default's unless-situations
  // is stated.
  for (const RelationSymbol* s : others)
    if (!placed.contains(s->name) && (!s->default_ || stated(q.situations, s->default_->unless)))
      c.needs.push_back(s->name);
  // Inputs follow the relation's symbol order, not the order of placement.
  for (const RelationSymbol& s : r.symbols)
    if (const auto it = placed.find(s.name); it != placed.end()) c.inputs.push_back({s.name, it->second});
  for (const ReaderNote& note : q.notes) c.doubts.push_back(note.text);
  // The target's own words are its description plus the pieces of its kind and role.
  WordSet own = index_word_set(target->desc);
  for (std::string_view piece : split_at(target->kind, '_')) own.insert(normalize_word(piece));
  for (std::string_view piece : split_at(target->role, '_')) own.insert(normalize_word(piece));
  // Only the first foreign asked word, the smallest by bytes, gets a doubt; generic nouns never
  // do.
  for (const std::string& w : q.extra_asked)
    if (!own.contains(w) && !is_generic_noun(w)) {
      c.doubts.push_back("the asked '" + w + "' is not part of " + target->desc);
      break;
    }
  return c;
}

}  // namespace

FormulaReading read_formulas(const ReaderIndex& index, const Pack& model, std::span<const Token> tokens,
                             const std::vector<RankedCapability>& ranked) {
  const QuestionReading q = read_question(model, tokens);
  FormulaReading out;
  if (q.label)
    for (const RankedCapability& entry : ranked) {
      const Relation* r = find_capability(model.relations, index.docs[entry.doc].key);
      // Ranked entries for which find_capability returns nothing are skipped.
      if (!r) continue;
      if (std::optional<Candidate> c = read_relation(q, model, index.idf, *r, entry.score))
        out.candidates.push_back(std::move(*c));
    }
  // The question's notes are returned whether or not a label was found, and each candidate also
  // carries them as doubts.
  out.notes = q.notes;
  if (!q.label) out.notes.push_back({ReaderNote::Kind::UnnamedTarget, "the asked quantity is not named"});
  return out;
}

}  // namespace qv::ask
