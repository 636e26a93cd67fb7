/*
 * Turns one documented question, a JSON object with its text, outcome, capability key, inputs and
 * optional checks, into a DocForm that match_form can compare with typed questions. For a solved
 * question each stated input is sought among the number and list tokens of the trimmed text, and a
 * token becomes a slot only when it reads as exactly one input and no other token has the same
 * text. Variant texts under "checks" that differ at one token then confirm or refute the slots
 * there, and inputs left without a slot keep their stated value as fixed.
 */
#include "ask/build_doc_form.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "ask/find_capability.hpp"
#include "ask/form_token_tests.hpp"
#include "ask/list_text.hpp"
#include "ask/match_form.hpp"
#include "ask/read_unit_after.hpp"
#include "ask/tokenize_question.hpp"
#include "ask/trim_question.hpp"
#include "ask/values_agree.hpp"
#include "engine/outcome.hpp"
#include "text/unicode.hpp"

namespace qv::ask {

namespace {

// Checks beyond this many are never read: the build's work stays bounded.
constexpr std::size_t kMaxChecks = 32;

// One way a token could state an input; several may exist per token and per input before
// unique_bindings keeps the unambiguous ones.
struct SlotCandidate {
  std::string name;
  std::size_t token = 0;
  std::optional<std::size_t> element;  // for an Element reading
  SlotReading reading;
};

struct Binding {
  std::size_t token = 0;
  SlotReading reading;
};

using Bindings = std::map<std::string, Binding>;

// The slice of the text that trim_question keeps, so the form and its checks compare the same
// trimmed span.
std::vector<Token> trimmed_tokens(std::string_view text) {
  std::vector<Token> tokens = tokenize_question(text);
  const TokenRange r = trim_question(tokens);
  return std::vector<Token>(std::make_move_iterator(tokens.begin() + std::ptrdiff_t(r.start)),
                            std::make_move_iterator(tokens.begin() + std::ptrdiff_t(r.end)));
}

std::optional<double> finite_double(const JsonValue& v) {
  if (!v.is_number()) return std::nullopt;
  const std::optional<double> d = v.as_double();
  if (!d || !std::isfinite(*d)) return std::nullopt;
  return d;
}

std::optional<double> si_of(const JsonValue& v) {
  const JsonValue* si = v.find("si");
  return si ? finite_double(*si) : std::nullopt;
}

bool dims_equal(const Dim& a, const Dim& b) { return a == b; }
bool is_dimensionless(const Dim& d) { return d.is_dimensionless(); }

// An exponent is never a stated value: "(1 + i)^10".
bool after_caret(const std::vector<Token>& tokens, std::size_t u) { return u > 0 && tokens[u - 1].raw == "^"; }

// Reads candidate slots for one documented question. A non-null formula means the key names a
// relation and values are compared in SI through the symbol's quantity kind; null means a
// procedure, whose values are compared as stated. The model and the inputs object are held by
// reference and must outlive the builder.
class FormBuilder {
 public:
  FormBuilder(const Pack& model, const Relation* formula, const JsonObject& inputs)
      : model_(model), formula_(formula), inputs_(inputs) {}

  std::vector<SlotCandidate> candidates(const std::vector<Token>& tokens) const {
    std::vector<SlotCandidate> out;
    for (std::size_t u = 0; u < tokens.size(); ++u) {
      if (after_caret(tokens, u)) continue;
      const Token& t = tokens[u];
      if (t.kind != TokenKind::Number && t.kind != TokenKind::List) continue;
      for (const auto& [name, value] : inputs_) {
        // Formula inputs are read from Number tokens only; List tokens feed procedure inputs
        // alone.
        if (formula_) {
          if (t.kind == TokenKind::Number) add(out, name, u, formula_number(tokens, u, name, value));
        } else if (t.kind == TokenKind::Number) {
          add(out, name, u, procedure_number(tokens, u, value));
        } else {
          procedure_list(out, t, u, name, value);
        }
      }
    }
    return out;
  }

  // The value read for `name` from a variant's text, as JSON.
  std::optional<JsonValue> read_back(const std::vector<NamedInput>& read) const {
    if (read.empty()) return std::nullopt;
    if (!formula_) return input_value_to_json(read.front().value);
    if (!read.front().value.is_text()) return std::nullopt;
    const std::vector<Token> tokens = tokenize_question(read.front().value.as_text());
    // The variant's slot text must open with a number, converted by any unit read right after it.
    if (tokens.empty() || tokens.front().kind != TokenKind::Number) return std::nullopt;
    const QuantityKind* kind = quantity_kind(read.front().name);
    if (!kind) return std::nullopt;
    double n = tokens.front().value;
    if (const std::optional<UnitAfter> u = read_unit_after(tokens, 0))
      n = n * u->unit.factor + (kind->difference ? 0.0 : u->unit.offset);
    if (!std::isfinite(n)) return std::nullopt;
    return JsonValue::object({{"si", JsonValue::number(n)}});
  }

  bool formula() const { return formula_ != nullptr; }

 private:
  static void add(std::vector<SlotCandidate>& out, const std::string& name, std::size_t u,
                  std::optional<SlotReading> reading) {
    if (reading) out.push_back({name, u, std::nullopt, std::move(*reading)});
  }

  // The first relation symbol with this name decides the kind; a name with no symbol, or a kind
  // missing from the model, gives nothing.
  const QuantityKind* quantity_kind(const std::string& name) const {
    if (!formula_) return nullptr;
    for (const RelationSymbol& s : formula_->symbols) {
      if (s.name != name) continue;
      auto it = model_.kinds.find(s.kind);
      return it == model_.kinds.end() ? nullptr : &it->second;
    }
    return nullptr;
  }

  std::optional<SlotReading> formula_number(const std::vector<Token>& tokens, std::size_t u, const std::string& name,
                                            const JsonValue& value) const {
    const QuantityKind* kind = quantity_kind(name);
    const std::optional<double> s = si_of(value);
    if (!kind || !s) return std::nullopt;
    const double v = tokens[u].value;
    const std::optional<UnitAfter> unit = read_unit_after(tokens, u);
    double x = v;
    std::string text;
    // A unit whose dimension matches the kind converts the number and becomes the slot's text;
    // with no matching unit only a dimensionless kind takes the bare number, with empty text.
    if (unit && dims_equal(unit->unit.dim, kind->dim)) {
      x = v * unit->unit.factor + (kind->difference ? 0.0 : unit->unit.offset);
      text = unit->text;
    } else if (!is_dimensionless(kind->dim)) {
      return std::nullopt;
    }
    if (close_values(x, *s)) return reading::QuantityText{text, false};
    // A number whose negation equals the SI value is still a slot, marked as negated: a written 5
    // against si -5.
    if (close_values(-x, *s)) return reading::QuantityText{text, true};
    return std::nullopt;
  }

  static std::optional<SlotReading> procedure_number(const std::vector<Token>& tokens, std::size_t u,
                                                     const JsonValue& value) {
    const double v = tokens[u].value;
    if (value.is_number()) {
      const std::optional<double> f = finite_double(value);
      if (!f) return std::nullopt;
      // The Plain reading records whether the stated value is an integer in JSON.
      if (close_values(v, *f)) return reading::Plain{value.as_i64().has_value()};
      // Example: tokens 5 and % against a stated 0.05 read as a percent.
      if (u + 1 < tokens.size() && tokens[u + 1].raw == "%" && close_values(v / 100, *f)) return reading::Percent{};
      const std::optional<UnitAfter> unit = read_unit_after(tokens, u);
      // Procedure values add the unit's offset in every case, since no quantity kind is known
      // here.
      if (unit && close_values(v * unit->unit.factor + unit->unit.offset, *f)) return reading::Converted{unit->text};
      return std::nullopt;
    }
    if (value.is_string()) return number_with_unit(tokens, u, value.as_string());
    return std::nullopt;
  }

  // A string such as "5 m": the token's number followed by the same unit.
  // A string that holds only a number never gives a slot.
  static std::optional<SlotReading> number_with_unit(const std::vector<Token>& tokens, std::size_t u,
                                                     const std::string& s) {
    const std::vector<Token> stated = tokenize_question(s);
    if (stated.empty() || stated.front().kind != TokenKind::Number) return std::nullopt;
    if (!close_values(tokens[u].value, stated.front().value)) return std::nullopt;
    std::string_view rest = trim_white_space(s);
    const std::size_t k = stated.front().raw.size();
    // Example: stated "5 m" leaves "m" after the number's text, and the question must read the
    // unit "m" right after its 5.
    rest = trim_white_space(rest.substr(std::min(k, rest.size())));
    if (rest.empty()) return std::nullopt;
    const std::optional<UnitAfter> unit = read_unit_after(tokens, u);
    if (!unit || unit->text != rest) return std::nullopt;
    return reading::QuantityText{std::string(rest), false};
  }

  static void procedure_list(std::vector<SlotCandidate>& out, const Token& t, std::size_t u, const std::string& name,
                             const JsonValue& value) {
    const std::optional<JsonValue> list = parse_list_text(t.raw);
    if (value.is_string()) {
      const std::string stated(trim_white_space(value.as_string()));
      const bool bracketed = stated.starts_with('[');
      // A stated list without brackets is bracketed before parsing, and ListText records which
      // form the statement used.
      const std::optional<JsonValue> j = parse_list_text(bracketed ? stated : in_brackets(stated));
      if (list && j && lists_equal(*list, *j)) out.push_back({name, u, std::nullopt, reading::ListText{bracketed}});
      return;
    }
    if (value.is_array()) {
      if (list && lists_equal(*list, value)) out.push_back({name, u, std::nullopt, reading::ListValue{}});
      return;
    }
    // A single stated number found as an element of a list in the text gives one Element candidate
    // per matching element; a repeated element leaves several, which unique_bindings then drops as
    // sharing a name.
    const std::optional<double> f = finite_double(value);
    if (!f || !list) return;
    const JsonArray& elements = list->as_array();
    for (std::size_t k = 0; k < elements.size(); ++k) {
      const std::optional<double> e = finite_double(elements[k]);
      if (e && close_values(*e, *f))
        out.push_back({name, u, k, reading::Element{k, value.as_i64().has_value()}});
    }
  }

  const Pack& model_;
  const Relation* formula_;
  const JsonObject& inputs_;
};

// A value stated twice, or a number equal to two stated inputs, gives no slot.
Bindings unique_bindings(const std::vector<SlotCandidate>& cands, const std::vector<Token>& tokens) {
  Bindings out;
  // A candidate is dropped when another candidate shares its token, unless both are different
  // elements of one list, or shares its input name, or when another token outside exponents has
  // the same kind and text; so a question writing 5 twice binds neither, and each name binds at
  // most once.
  for (std::size_t a = 0; a < cands.size(); ++a) {
    const SlotCandidate& c = cands[a];
    bool unique = true;
    for (std::size_t b = 0; b < cands.size() && unique; ++b) {
      if (a == b) continue;
      const SlotCandidate& o = cands[b];
      const bool other_element = c.element && o.element && *c.element != *o.element;
      if ((o.token == c.token && !other_element) || o.name == c.name) unique = false;
    }
    for (std::size_t j = 0; j < tokens.size() && unique; ++j) {
      if (j == c.token || after_caret(tokens, j)) continue;
      if (tokens[j].kind == tokens[c.token].kind && tokens[j].lower == tokens[c.token].lower) unique = false;
    }
    if (unique) out[c.name] = Binding{c.token, c.reading};
  }
  return out;
}

// The names whose values a variant changes, added or drops.
const JsonValue* member(const JsonObject& object, std::string_view name) {
  // Linear search returning the first member of that name.
  for (const JsonMember& m : object)
    if (m.first == name) return &m.second;
  return nullptr;
}

// Names present in both count as changed when values_agree rejects the pair under the formula or
// procedure rules.
std::set<std::string> changed_inputs(const JsonObject& form, const JsonObject& check, bool formula) {
  std::set<std::string> out;
  for (const auto& [name, value] : form) {
    const JsonValue* other = member(check, name);
    if (!other || !values_agree(value, *other, formula)) out.insert(name);
  }
  for (const auto& [name, value] : check)
    if (!member(form, name)) out.insert(name);
  return out;
}

// Assumes b is at least as long as a; apply_checks only calls it on equal-length token lists.
std::vector<std::size_t> differing_tokens(const std::vector<Token>& a, const std::vector<Token>& b) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].raw != b[i].raw) out.push_back(i);
  return out;
}

std::vector<std::pair<std::string, Binding>> bindings_at(const Bindings& bindings, std::size_t d) {
  std::vector<std::pair<std::string, Binding>> out;
  for (const auto& [name, b] : bindings)
    if (b.token == d) out.emplace_back(name, b);
  return out;
}

struct CheckContext {
  const FormBuilder& builder;
  const std::string& key;
};

// Every binding at the differing token reads, from the variant's own text,
// the value the variant states.
bool check_confirms(const CheckContext& ctx, const std::vector<std::pair<std::string, Binding>>& at,
                    const std::set<std::string>& changed, const std::vector<Token>& check_tokens,
                    const JsonValue& check_inputs) {
  // Every binding at the token must be among the changed names, and each is reread alone: a
  // one-slot form over the variant's own tokens goes through match_form, and read_back's value
  // must agree with the variant's stated input.
  for (const auto& [name, binding] : at) {
    if (!changed.contains(name)) return false;
    DocForm one;
    one.tokens = check_tokens;
    one.unit_marks.assign(check_tokens.size(), false);
    one.outcome = Outcome::Solved;
    one.key = ctx.key;
    one.inputs.push_back({name, SlotInput{binding.reading, binding.token}});
    const std::optional<std::vector<NamedInput>> read = match_form(one, check_tokens);
    if (!read) return false;
    const std::optional<JsonValue> value = ctx.builder.read_back(*read);
    const JsonValue* stated = check_inputs.find(name);
    if (!value || !stated || !values_agree(*value, *stated, ctx.builder.formula())) return false;
  }
  return true;
}

void keep_confirmed(Bindings& bindings, const std::set<std::string>& confirmed, const std::set<std::string>& refuted) {
  // A binding survives only if some check confirmed it and none refuted it; once checks are
  // applied, a binding no check touched is dropped too, even when no check was usable.
  std::erase_if(bindings, [&](const auto& entry) {
    return !confirmed.contains(entry.first) || refuted.contains(entry.first);
  });
}

void apply_checks(Bindings& bindings, const JsonArray& checks, const std::vector<Token>& tokens,
                  const JsonObject& inputs, const CheckContext& ctx) {
  std::set<std::string> confirmed, refuted;
  // Example: "10 years at 5%" with a check "20 years at 5%" whose inputs change only the years
  // input differs at one token; if that input is bound there, rereading 20 from the check confirms
  // it.
  for (std::size_t c = 0; c < checks.size() && c < kMaxChecks; ++c) {
    const JsonValue* q = checks[c].find("q");
    const JsonValue* check_inputs = checks[c].find("inputs");
    if (!q || !q->is_string() || !check_inputs || !check_inputs->is_object()) continue;
    const std::vector<Token> ct = trimmed_tokens(q->as_string());
    // Checks of another length, or differing at other than exactly one token, say nothing about
    // any slot.
    if (ct.size() != tokens.size()) continue;
    const std::vector<std::size_t> differ = differing_tokens(tokens, ct);
    if (differ.size() != 1) continue;
    const auto at = bindings_at(bindings, differ.front());
    if (at.empty()) continue;
    const std::set<std::string> changed = changed_inputs(inputs, check_inputs->as_object(), ctx.builder.formula());
    // The count of changed inputs must equal the count of bindings at the token; otherwise every
    // binding there is refuted.
    const bool confirms = changed.size() == at.size() && check_confirms(ctx, at, changed, ct, *check_inputs);
    for (const auto& [name, b] : at) (confirms ? confirmed : refuted).insert(name);
  }
  keep_confirmed(bindings, confirmed, refuted);
}

const std::string* string_member(const JsonValue& v, std::string_view key) {
  const JsonValue* m = v.find(key);
  return m && m->is_string() ? &m->as_string() : nullptr;
}

// The tokens of the unit after a slot's number compare by their exact text.
void mark_unit(DocForm& form, const SlotInput& slot) {
  const std::string* unit = nullptr;
  if (const auto* r = std::get_if<reading::QuantityText>(&slot.reading)) unit = &r->unit;
  if (const auto* r = std::get_if<reading::Converted>(&slot.reading)) unit = &r->unit;
  // Only readings that carry a nonempty unit text mark anything; plain numbers, percents and lists
  // leave the marks false.
  if (!unit || unit->empty()) return;
  const std::optional<UnitAfter> u = read_unit_after(form.tokens, slot.token);
  if (!u) return;
  // Marks the unit's tokens after the number, stopping at the end of the marks.
  for (std::size_t k = 1; k <= u->tokens && slot.token + k < form.unit_marks.size(); ++k)
    form.unit_marks[slot.token + k] = true;
}

}  // namespace

// Returns nothing when the question has no text, or when a solved question lacks a nonempty key or
// an inputs object, or, for a formula, a finite si for an unbound input.
std::optional<DocForm> build_doc_form(const Pack& model, const JsonValue& question) {
  const std::string* q = string_member(question, "q");
  if (!q) return std::nullopt;
  DocForm form;
  form.tokens = trimmed_tokens(*q);
  form.unit_marks.assign(form.tokens.size(), false);
  if (const std::string* outcome = string_member(question, "outcome")) form.outcome = OutcomeCode::read(*outcome);
  // A form whose outcome is not Solved keeps only its tokens, unit marks and outcome, with no key
  // or inputs.
  if (form.outcome != Outcome::Solved) return form;

  const std::string* key = string_member(question, "key");
  const JsonValue* inputs = question.find("inputs");
  if (!key || key->empty() || !inputs || !inputs->is_object()) return std::nullopt;
  form.key = *key;
  // A key that finds no relation is treated as a procedure.
  const Relation* formula = find_capability(model.relations, *key);
  const FormBuilder builder(model, formula, inputs->as_object());

  Bindings bindings = unique_bindings(builder.candidates(form.tokens), form.tokens);
  if (const JsonValue* checks = question.find("checks"); checks && checks->is_array())
    apply_checks(bindings, checks->as_array(), form.tokens, inputs->as_object(), CheckContext{builder, form.key});

  // Inputs keep the JSON object's member order; a bound input becomes a slot with its unit tokens
  // marked.
  for (const auto& [name, value] : inputs->as_object()) {
    if (auto it = bindings.find(name); it != bindings.end()) {
      SlotInput slot{it->second.reading, it->second.token};
      mark_unit(form, slot);
      form.inputs.push_back({name, std::move(slot)});
    } else if (formula) {
      const JsonValue* si = value.find("si");
      if (!si || !finite_double(*si)) return std::nullopt;
      form.inputs.push_back({name, FixedInput{*si}});
    } else {
      // A procedure's unbound input keeps its whole stated JSON value.
      form.inputs.push_back({name, FixedInput{value}});
    }
  }
  if (const std::string* target = string_member(question, "target")) form.target = *target;
  return form;
}

}  // namespace qv::ask
