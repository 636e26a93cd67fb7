/*
 * Derives the parts of a FigureContext from the pack and the base answer. It builds the input
 * specs from the procedure's declared inputs, or else from the relation's symbols. It also picks
 * the refs that line plots follow, the headline categorical output and the short answer summary.
 * tracked_refs and answer_summary both start from the main output and fall back from it, and
 * answer_summary takes the tracked refs as input, so it is computed after them.
 */
#include "figures/figure_context_builder.hpp"

#include <cmath>

#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "pack/kind_unit.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

// The first output with this name, or nullptr.
const FigureOutput* named(const std::vector<FigureOutput>& outputs, const std::string& name) {
  for (const FigureOutput& o : outputs)
    if (o.name == name) return &o;
  return nullptr;
}

// Takes a possibly null pointer; true only for an output with a finite number value.
bool numeric(const FigureOutput* o) { return o && finite_number(o->value).has_value(); }

}  // namespace

// The first procedure with the key wins; relations are consulted only when no procedure matches,
// and neither gives an empty list.
std::vector<FigureInputSpec> figure_input_specs(const Pack& pack, const std::string& key) {
  std::vector<FigureInputSpec> specs;
  for (const Procedure& p : pack.procedures) {
    if (p.key != key) continue;
    for (const InputSpec& in : p.inputs) {
      FigureInputSpec s;
      if (in.min) s.lower = in.min->value;
      if (in.max) s.upper = in.max->value;
      s.declaration = in;
      s.symbol = in.symbol;
      s.kind = in.kind;
      s.meaning = in.meaning;
      s.type = in.type;
      // Booleans always get the choices "true" and "false", whatever the declaration lists.
      s.choices = s.type == InputType::Boolean ? std::vector<std::string>{"true", "false"} : in.choices;
      s.unit = declared_unit(pack.kinds, in);
      specs.push_back(std::move(s));
    }
    return specs;
  }
  for (const Relation& r : pack.relations) {
    if (r.key != key) continue;
    for (const RelationSymbol& q : r.symbols) {
      FigureInputSpec s;
      // Relation symbols get a lower bound of 0 only from their sign, never an upper bound, and no
      // declaration.
      if (q.sign == "nonnegative" || q.sign == "positive") s.lower = 0.0;
      s.symbol = q.name;
      s.kind = q.kind;
      s.meaning = q.desc;
      s.type = InputType::Number;
      s.unit = kind_unit(pack.kinds, q.kind);
      specs.push_back(std::move(s));
    }
    return specs;
  }
  return specs;
}

std::vector<OutputRef> tracked_refs(const std::vector<FigureOutput>& outputs, const std::string& main_output) {
  std::vector<OutputRef> refs;
  const FigureOutput* first = nullptr;
  // The first ref is the main output if it is numeric, else the first numeric output.
  if (numeric(named(outputs, main_output))) {
    first = named(outputs, main_output);
  } else {
    for (const FigureOutput& o : outputs)
      if (numeric(&o)) {
        first = &o;
        break;
      }
  }
  if (first) {
    refs.push_back(OutputRef::whole(first->name));
    // A dimensionless or unitless first ref is tracked alone.
    if (first->unit.empty() || first->unit == "1") return refs;
    const double a = std::fabs(*finite_number(first->value));
    for (const FigureOutput& o : outputs) {
      if (refs.size() > 2) break;
      if (o.name == first->name || !numeric(&o) || o.unit != first->unit) continue;
      const double b = std::fabs(*finite_number(o.value));
      // Extra refs share the unit and are nonzero, within a factor of 30: with a = 2, b = 50 gives
      // 25 and is kept, while b = 100 gives 50 and is not. The break above stops at three refs.
      if (a > 0 && b > 0 && std::max(a / b, b / a) <= 30) refs.push_back(OutputRef::whole(o.name));
    }
    return refs;
  }
  // With no numeric output, the first array of one to six finite numbers, main output first,
  // supplies entry refs for at most its first four indices.
  std::vector<const FigureOutput*> ordered;
  for (const FigureOutput& o : outputs)
    if (o.name == main_output) ordered.push_back(&o);
  for (const FigureOutput& o : outputs)
    if (o.name != main_output) ordered.push_back(&o);
  for (const FigureOutput* o : ordered) {
    if (!o->value.is_array()) continue;
    const JsonArray& items = o->value.as_array();
    if (items.empty() || items.size() > 6 || !json_finite_numbers(items)) continue;
    for (std::size_t i = 0; i < items.size() && i < 4; ++i) refs.push_back(OutputRef::entry(o->name, i));
    break;
  }
  return refs;
}

std::optional<std::string> headline_output(const std::vector<FigureOutput>& outputs) {
  for (const FigureOutput& o : outputs) {
    const bool exact = o.name.size() >= 6 && o.name.compare(o.name.size() - 6, 6, "_exact") == 0;
    // The first output with choice text whose name neither ends in "_exact" nor contains "form".
    if (choice_text(o.value) && !exact && o.name.find("form") == std::string::npos) return o.name;
  }
  return std::nullopt;
}

std::string answer_summary(const std::vector<FigureOutput>& outputs, const std::string& main_output,
                           const std::vector<OutputRef>& tracked) {
  if (outputs.empty()) return std::string();
  const FigureOutput* stated = named(outputs, main_output);
  // The stated output is the main one if it has a statement, else the first whole tracked ref,
  // else the first output.
  if (!stated || !value_statement(*stated)) {
    stated = !tracked.empty() && !tracked.front().is_entry() ? named(outputs, tracked.front().name) : nullptr;
    if (!stated) stated = &outputs.front();
  }
  const std::string d1 = value_statement(*stated).value_or("");
  std::string text = d1;
  const FigureOutput* other_numeric = nullptr;
  if (!numeric(stated))
    for (const FigureOutput& o : outputs)
      if (o.name != stated->name && numeric(&o)) {
        other_numeric = &o;
        break;
      }
  if (other_numeric) {
    const std::string d2 = value_statement(*other_numeric).value_or("");
    // A non-numeric statement is joined with the first numeric output's statement; past 60
    // characters combined, the numeric one is put first, ahead of the 64-character shortening.
    text = utf8_length(d1) + utf8_length(d2) > 60 ? d2 + ";  " + d1 : d1 + ";  " + d2;
  } else if (utf8_length(d1) <= 34) {
    for (const FigureOutput& o : outputs) {
      if (o.name == stated->name) continue;
      const std::optional<std::string> d2 = value_statement(o);
      if (!d2) continue;
      if (utf8_length(d1) + utf8_length(*d2) <= 55) text = d1 + ";  " + *d2;
      break;
    }
  }
  return shorten_label(text, 64);
}

}  // namespace qv::figures
