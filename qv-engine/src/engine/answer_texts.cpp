/*
 * Resolves the texts one procedure's answers share from a Pack and prewrites them as JSON pieces,
 * then keeps them per thread. resolve_answer_texts copies the procedure's texts, resolves each
 * spec's unit through kind_unit_view and finds the primary output. write_pieces then builds the
 * unit, description and per-output pieces, and write_gaps splits a solved answer's whole JSON into
 * padded gaps around its numbers. answer_texts_of looks in an eight-slot thread_local ring, first
 * by procedure address and then by content, and resolves afresh on a miss.
 */
#include "engine/answer_texts.hpp"

#include <array>
#include <cstddef>
#include <utility>

#include "engine/reused_text.hpp"
#include "json/json.hpp"

namespace qv {
namespace {

// The unit a spec's kind resolves to in `pack`.
std::string_view spec_unit(const Pack& pack, const std::string& kind) { return kind_unit_view(pack, kind); }

// Each spec gets its kind's unit from the Pack and a first flag that is true only when no earlier
// spec has its symbol: outputs x, y, x give true, true, false, so unit_in trusts a hint only at a
// symbol's first spec.
template <class SpecT>
std::vector<AnswerTexts::Spec> resolve_specs(const std::vector<SpecT>& specs, const Pack& pack) {
  std::vector<AnswerTexts::Spec> out;
  out.reserve(specs.size());
  for (const SpecT& s : specs) {
    bool first = true;
    for (const AnswerTexts::Spec& earlier : out) first = first && earlier.symbol != s.symbol;
    out.push_back({s.symbol, s.kind, std::string(spec_unit(pack, s.kind)), s.kind == "number", first});
  }
  return out;
}

template <class SpecT>
bool same_specs(const std::vector<AnswerTexts::Spec>& kept, const std::vector<SpecT>& specs, const Pack& pack) {
  // Specs are compared in order, so the same specs listed in another order count as different and
  // the texts are resolved again.
  if (kept.size() != specs.size()) return false;
  for (std::size_t k = 0; k < specs.size(); ++k) {
    const AnswerTexts::Spec& s = kept[k];
    if (s.symbol != specs[k].symbol || s.kind != specs[k].kind) return false;
    // A unit is looked up again unless the kind is a plain number: another
    // Pack may give the same kind name another unit.
    if (!s.plain && s.unit != spec_unit(pack, s.kind)) return false;
  }
  return true;
}

// ,"key": and the text, as the answer writer writes a member.
void put_member(std::string& out, std::string_view key, std::string_view text) {
  out.append(",\"").append(key).append("\":");
  json_write_string_to(out, text);
}

// One gap of the whole answer's JSON, padded to a whole number of moves.
void add_gap(AnswerTexts& t, std::string_view text) {
  constexpr std::size_t kMove = AnswerTexts::kGapMove;
  // Rounds up to a multiple of kMove: a 45-byte gap takes 64 bytes, its text followed by 19 zeros,
  // so every gap starts at a multiple of 32.
  const std::size_t room = (text.size() + kMove - 1) / kMove * kMove;
  t.gaps.push_back({t.gap_bytes.size(), text.size()});
  t.gap_bytes.append(text);
  t.gap_bytes.append(room - text.size(), '\0');
  t.gaps_room += room;
}

// The texts between the numbers of a solved answer, as the answer writer
// writes them from the pieces below.
void write_gaps(AnswerTexts& t) {
  // The gaps follow the layout write_answer_json gives a solved answer with an empty message; this
  // first gap ends just before the value's number.
  add_gap(t, R"({"outcome":"SOLVED","message":"","value":)");
  // The gap builds up text until the next number: the unit and solved_for members, then the si
  // opening and the first input's [symbol, form the gap after the value.
  std::string gap = t.unit_json;
  if (!t.inputs.empty()) {
    gap += ",\"si\":[";
    for (const AnswerTexts::Spec& in : t.inputs) {
      gap += '[';
      json_write_string_to(gap, in.symbol);
      gap += ',';
      add_gap(t, gap);
      // After a number comes its closing bracket, then a comma unless this is the last input;
      // comparing addresses finds the last even when symbols repeat.
      gap = "]";
      if (&in != &t.inputs.back()) gap += ',';
    }
    gap += ']';
  }
  if (!t.outputs.empty()) {
    gap += ",\"values\":[";
    for (std::size_t k = 0; k < t.outputs.size(); ++k) {
      gap += t.value_open_json[k];
      add_gap(t, gap);
      gap = t.value_close_json[k];
      if (k + 1 < t.outputs.size()) gap += ',';
    }
    gap += ']';
  }
  // The last gap holds everything after the final number, so there are always two more gaps than
  // inputs and outputs together.
  gap += t.description_json;
  gap += '}';
  add_gap(t, gap);
}

void write_pieces(AnswerTexts& t) {
  // The unit member is always written, as an empty string when no output has the primary symbol;
  // every piece must exist before write_gaps copies them.
  put_member(t.unit_json, "unit", t.primary_unit);
  put_member(t.unit_json, "solved_for", t.primary);
  std::string& d = t.description_json;
  put_member(d, "target", t.primary);
  if (!t.primary_meaning.empty()) put_member(d, "phrase", t.primary_meaning);
  if (!t.assumptions.empty()) {
    d += ",\"assumptions\":[";
    for (std::size_t k = 0; k < t.assumptions.size(); ++k) {
      if (k) d += ',';
      json_write_string_to(d, t.assumptions[k]);
    }
    d += ']';
  }
  if (!t.name.empty()) put_member(d, "name", t.name);
  if (!t.method.empty()) put_member(d, "equation", t.method);
  for (const AnswerTexts::Spec& s : t.outputs) {
    std::string& open = t.value_open_json.emplace_back("[");
    json_write_string_to(open, s.symbol);
    open += ',';
    std::string& close = t.value_close_json.emplace_back(",");
    json_write_string_to(close, s.unit);
    close += ']';
  }
  write_gaps(t);
}

// The procedures this thread answered last, each with the address of the
// procedure it was last found for, which is tried first.
struct KeptTexts {
  static constexpr std::size_t kEntries = 8;
  struct Entry {
    const Procedure* seen = nullptr;
    std::shared_ptr<const AnswerTexts> texts;
  };
  std::array<Entry, kEntries> entries;
  std::size_t next = 0;
};

thread_local KeptTexts t_kept;

}  // namespace

std::string_view kind_unit_view(const Pack& pack, std::string_view kind_name) {
  if (kind_name == "number") return {};
  const auto it = pack.kinds.find(std::string(kind_name));
  return it != pack.kinds.end() ? std::string_view(it->second.unit) : std::string_view();
}

bool AnswerTexts::resolve_the_same(const Procedure& procedure, const Pack& pack) const {
  if (name != procedure.name || method != procedure.method ||
      primary != procedure.primary || assumptions.size() != procedure.assumptions.size())
    return false;
  for (std::size_t k = 0; k < assumptions.size(); ++k)
    if (assumptions[k] != procedure.assumptions[k]) return false;
  if (!same_specs(outputs, procedure.outputs, pack) || !same_specs(inputs, procedure.inputs, pack)) return false;
  // The outputs' symbols are the same, so the primary spec is at the same place.
  return !has_primary_spec || primary_meaning == procedure.outputs[primary_index].meaning;
}

std::string_view AnswerTexts::unit_searched(const std::vector<Spec>& specs, std::string_view symbol) {
  for (const Spec& s : specs)
    if (s.symbol == symbol) return s.unit;
  return {};
}

std::shared_ptr<const AnswerTexts> resolve_answer_texts(const Procedure& procedure, const Pack& pack) {
  auto t = std::make_shared<AnswerTexts>();
  t->name = procedure.name;
  t->method = procedure.method;
  t->primary = procedure.primary;
  t->assumptions = procedure.assumptions;
  t->outputs = resolve_specs(procedure.outputs, pack);
  t->inputs = resolve_specs(procedure.inputs, pack);
  for (std::size_t k = 0; k < procedure.outputs.size(); ++k)
    if (procedure.outputs[k].symbol == procedure.primary) {
      t->has_primary_spec = true;
      t->primary_index = k;
      t->primary_meaning = procedure.outputs[k].meaning;
      t->primary_unit = t->outputs[k].unit;
      break;
    }
  write_pieces(*t);
  return t;
}

const std::shared_ptr<const AnswerTexts>& answer_texts_of(const Procedure& procedure, const Pack& pack) {
  for (KeptTexts::Entry& e : t_kept.entries)
    if (e.seen == &procedure && e.texts->resolve_the_same(procedure, pack)) return e.texts;
  // A miss replaces the slot at next. seen is cleared first so that, should resolving throw, the
  // slot matches no procedure; the returned reference holds only until this slot is replaced on
  // the eighth later miss on this thread.
  KeptTexts::Entry& e = t_kept.entries[t_kept.next];
  t_kept.next = (t_kept.next + 1) % KeptTexts::kEntries;
  e.seen = nullptr;
  e.texts = resolve_answer_texts(procedure, pack);
  e.seen = &procedure;
  return e.texts;
}

}  // namespace qv
