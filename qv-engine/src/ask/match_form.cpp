/*
 * Matches a question's tokens against a documented form, then reads the form's inputs back from
 * the question. Positions without slots must repeat the form's literal token. Slot positions need
 * only the same token kind, and for list elements the unslotted elements must stay unchanged.
 * Inputs are then built in the documented order: fixed ones from their JSON value, slot ones by
 * visiting the reading with SlotReader. Any failed read fails the whole match.
 */
#include "ask/match_form.hpp"

#include <cmath>
#include <string>

#include "ask/form_token_tests.hpp"
#include "ask/list_text.hpp"
#include "engine/request_values.hpp"
#include "text/unicode.hpp"
#include "units/unit_text.hpp"

namespace qv::ask {

namespace {

// Whole numbers beyond this are not read as integers.
constexpr double kMaxWholeNumber = 9e15;

std::optional<std::int64_t> whole_number(double v) {
  // 9e15 lies below 2^53, where doubles still hold every whole number, and well inside the int64
  // range of the cast.
  if (!std::isfinite(v) || v != std::trunc(v) || std::fabs(v) > kMaxWholeNumber) return std::nullopt;
  return static_cast<std::int64_t>(v);
}

std::vector<const SlotInput*> slots_at(const DocForm& form, std::size_t position) {
  std::vector<const SlotInput*> out;
  for (const FormInput& input : form.inputs)
    if (const auto* slot = std::get_if<SlotInput>(&input.source); slot && slot->token == position) out.push_back(slot);
  return out;
}

// The elements of a list that are not slots must stay as documented.
bool elements_agree(const Token& f, const Token& q, const std::vector<const SlotInput*>& slots) {
  const std::optional<JsonValue> a = parse_list_text(f.raw), b = parse_list_text(q.raw);
  if (!a || !b || a->as_array().size() != b->as_array().size()) return false;
  for (std::size_t k = 0; k < a->as_array().size(); ++k) {
    bool slot = false;
    for (const SlotInput* s : slots)
      if (const auto* e = std::get_if<reading::Element>(&s->reading); e && e->index == k) slot = true;
    if (!slot && !lists_equal(a->as_array()[k], b->as_array()[k])) return false;
  }
  // Every element of the question's list must be a number, so a nested list fails even at a
  // slotted index.
  for (const JsonValue& e : b->as_array())
    if (!e.is_number()) return false;
  return true;
}

bool slot_position_agrees(const Token& f, const Token& q, const std::vector<const SlotInput*>& slots) {
  if (f.kind != q.kind) return false;
  for (const SlotInput* s : slots)
    if (std::holds_alternative<reading::Element>(s->reading)) return elements_agree(f, q, slots);
  return true;
}

bool literal_agrees(const Token& f, const Token& q, bool unit_mark) {
  // Unit tokens and symbol-like words on either side compare case-sensitively, so "PV" does not
  // match "pv". Other tokens compare by kind and lower-case text.
  const bool exact = unit_mark || symbol_like_word(f) || symbol_like_word(q);
  if (exact ? f.raw == q.raw : (f.kind == q.kind && f.lower == q.lower)) return true;
  // Lists that differ only in spacing still agree: "[1,2]" matches "[1, 2]".
  return f.kind == TokenKind::List && q.kind == TokenKind::List &&
         strip_white_space(f.lower) == strip_white_space(q.lower);
}

std::string quantity_text(const Token& t, const reading::QuantityText& r) {
  std::string s = t.raw;
  if (r.negated) {
    // Leading plus signs are dropped before the minus is prefixed, so a negated "+5" becomes "-5".
    std::size_t plus = 0;
    while (plus < s.size() && s[plus] == '+') ++plus;
    s = std::string(1, '-').append(s, plus);
  }
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Both characters of a double minus are skipped, so a negated "-5" becomes "--5" and is
    // written "5".
    if (s.compare(i, 2, "--") == 0) {
      ++i;
      continue;
    }
    out += s[i];
  }
  return r.unit.empty() ? out : out + " " + r.unit;
}

std::optional<InputValue> read_element(const Token& t, const reading::Element& r) {
  const std::optional<JsonValue> b = parse_list_text(t.raw);
  if (!b || b->as_array().size() <= r.index) return std::nullopt;
  const JsonValue& e = b->as_array()[r.index];
  const std::optional<double> v = e.is_number() ? e.as_double() : std::nullopt;
  if (!v || !std::isfinite(*v)) return std::nullopt;
  if (!r.integer) return InputValue::flt(*v);
  const std::optional<std::int64_t> whole = whole_number(*v);
  if (!whole) return std::nullopt;
  return InputValue::integer(*whole);
}

// The question's list and the form's, of the same depth.
std::optional<JsonValue> same_depth_list(const Token& f, const Token& q) {
  if (f.kind != TokenKind::List) return std::nullopt;
  std::optional<JsonValue> b = parse_list_text(q.raw);
  const std::optional<JsonValue> a = parse_list_text(f.raw);
  if (!a || !b || list_depth(*a) != list_depth(*b)) return std::nullopt;
  return b;
}

std::string list_inner(const std::string& raw) {
  const std::string_view t = trim_white_space(raw);
  // The first and last characters are dropped whatever they are, so "(1, 2)" and "[1, 2]" both
  // give "1, 2".
  if (t.size() < 2) return std::string();
  return std::string(t.substr(1, t.size() - 2));  // the brackets are ASCII
}

struct SlotReader {
  const Token& f;  // the form's token
  const Token& q;  // the question's token

  std::optional<InputValue> operator()(const reading::Plain& r) const {
    if (!std::isfinite(q.value)) return std::nullopt;
    if (!r.integer) return InputValue::flt(q.value);
    const std::optional<std::int64_t> whole = whole_number(q.value);
    if (!whole) return std::nullopt;
    return InputValue::integer(*whole);
  }
  // The value is divided without a finiteness test: "12.5%" gives 0.125.
  std::optional<InputValue> operator()(const reading::Percent&) const { return InputValue::flt(q.value / 100); }
  std::optional<InputValue> operator()(const reading::Converted& r) const {
    Result<Unit> unit = read_unit_quantity(r.unit);
    if (!unit.ok()) return std::nullopt;
    // With a factor of 1000 and no offset, a written 2.5 is read as 2500.
    return InputValue::flt(q.value * unit.value().factor + unit.value().offset);
  }
  std::optional<InputValue> operator()(const reading::QuantityText& r) const {
    return InputValue::text(quantity_text(q, r));
  }
  std::optional<InputValue> operator()(const reading::Element& r) const { return read_element(q, r); }
  std::optional<InputValue> operator()(const reading::ListValue&) const {
    std::optional<JsonValue> b = same_depth_list(f, q);
    if (!b) return std::nullopt;
    return InputValue::json(std::move(*b));
  }
  std::optional<InputValue> operator()(const reading::ListText& r) const {
    if (!same_depth_list(f, q)) return std::nullopt;
    const std::string inner = list_inner(q.raw);
    return InputValue::text(r.bracketed ? in_brackets(inner) : inner);
  }
};

}  // namespace

std::optional<std::vector<NamedInput>> match_form(const DocForm& form, std::span<const Token> question) {
  // A form only matches a question with the same token count, because tokens are compared position
  // by position.
  if (question.size() != form.tokens.size()) return std::nullopt;
  for (std::size_t i = 0; i < question.size(); ++i) {
    const std::vector<const SlotInput*> slots = slots_at(form, i);
    // Positions beyond unit_marks count as unmarked.
    const bool unit_mark = i < form.unit_marks.size() && form.unit_marks[i];
    const bool agrees = slots.empty() ? literal_agrees(form.tokens[i], question[i], unit_mark)
                                      : slot_position_agrees(form.tokens[i], question[i], slots);
    if (!agrees) return std::nullopt;
  }
  std::vector<NamedInput> out;
  out.reserve(form.inputs.size());
  for (const FormInput& input : form.inputs) {
    if (const auto* fixed = std::get_if<FixedInput>(&input.source)) {
      out.push_back({input.name, json_to_input_value(fixed->value)});
      continue;
    }
    const SlotInput& slot = std::get<SlotInput>(input.source);
    // Both tokens go to the reader, because list readings compare the question's list depth with
    // the form's.
    std::optional<InputValue> value =
        std::visit(SlotReader{form.tokens[slot.token], question[slot.token]}, slot.reading);
    if (!value) return std::nullopt;
    out.push_back({input.name, std::move(*value)});
  }
  return out;
}

}  // namespace qv::ask
