/*
 * Turns a closed-form outcome that is not a plain value into a sentence for the user.
 * explain_outcome looks up the outcome's symbol and fills a Subject with its description (or its
 * kind as shown), its name, its unit and its sign wording. std::visit then picks the Explainer
 * overload for the variant's alternative. Found yields empty text. Every other overload builds its
 * message from quantity(), format_value_unit and, where the inputs contradict each other, the
 * shared kCannotAllHold advice.
 */
#include "relation/explain_outcome.hpp"

#include <cmath>
#include <variant>

#include "num/number_print.hpp"
#include "pack/kind_unit.hpp"
#include "text/join_texts.hpp"

namespace qv {

namespace {

// Appended to the SignImpossible, NoRealValue and ImpossibleMagnitude messages, the three cases
// where the inputs are mutually inconsistent.
constexpr const char* kCannotAllHold = "These inputs cannot all hold at once: check each value and its unit.";

// The quantity as the messages name it.
struct Subject {
  std::string desc;  // D
  std::string name;  // N
  std::string unit;  // empty for a plain number
  std::string sign_phrase;
};

// Any sign text besides the two known ones reads as "valid", in step with sign_rule, which then
// imposes no rule.
std::string sign_phrase(const std::string& sign) {
  if (sign == "nonnegative") return "zero or more";
  if (sign == "positive") return "greater than zero";
  return "valid";
}

// The whole decade below an order of magnitude, as -320 or 434.
std::string decade(double order) { return format_fixed(std::floor(order) + 0.0, 0); }

// The leading blank is included so callers can append the result directly; it is empty when the
// quantity has no unit.
std::string unit_part(const Subject& s) { return s.unit.empty() ? std::string() : " " + s.unit; }

// For example desc "initial speed" and name "v0" give "initial speed (v0)".
std::string quantity(const Subject& s) { return s.desc + " (" + s.name + ")"; }

// Holds only references, so it must be used while the Subject, the given texts and the input name
// are alive; explain_outcome visits with it at once.
struct Explainer {
  const Subject& s;
  const GivenTexts& given;
  const std::string& input;

  std::string operator()(const FormOutcome::Found&) const { return {}; }
  std::string operator()(const FormOutcome::InputSign& o) const {
    // `input` is outcome.name, which for InputSign names the offending input; the user's own text
    // is echoed when present, otherwise the value is reformatted to 4 significant digits.
    const auto text = given.find(input);
    const std::string shown = text != given.end() ? text->second : format_value_unit(o.value, s.unit);
    return quantity(s) + " must be " + s.sign_phrase + ", but it was given as " + shown + ". Check this input.";
  }
  std::string operator()(const FormOutcome::SignImpossible& o) const {
    // Only the first rejected value is quoted; an empty list shows 0.
    const double first = o.values.empty() ? 0.0 : o.values.front();
    return "with these inputs, " + quantity(s) + " would come out as " + format_value_unit(first, s.unit) +
           ", which is impossible: it must be " + s.sign_phrase + ". " + kCannotAllHold;
  }
  std::string operator()(const FormOutcome::NoRealValue&) const {
    return "with these inputs, no real value of " + quantity(s) +
           " satisfies the formula (it would need, for example, the square root or logarithm of a negative "
           "number, or a division by zero). " +
           kCannotAllHold;
  }
  std::string operator()(const FormOutcome::Several& o) const {
    std::vector<std::string> shown;
    for (double v : o.values) shown.push_back(format_value_unit(v, s.unit));
    // The values appear in the order the solver found them.
    return "these inputs allow " + std::to_string(o.values.size()) + " values of " + quantity(s) + ": " +
           join_texts(shown, ", ") +
           ". The formula alone cannot choose between them; use a capability or a condition that tells them apart.";
  }
  std::string operator()(const FormOutcome::OutOfRange& o) const {
    // decade floors the order, so 308.4 prints as 1e308 and -320.7 as 1e-321.
    const std::string head = "with these inputs, " + quantity(s) + " comes out at about 1e" + decade(o.order) + unit_part(s);
    // Orders of zero or more read as overflow, and negative orders as underflow.
    if (o.order >= 0.0) return head + ", larger than the largest number this program can represent (about 1e308).";
    return head +
           ", smaller than the smallest number this program can represent (about 1e-308): it is effectively zero.";
  }
  std::string operator()(const FormOutcome::Unreliable&) const {
    return "with these inputs " + quantity(s) +
           " cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the result "
           "survives in double precision. Check each value and its unit.";
  }
  std::string operator()(const FormOutcome::ImpossibleMagnitude& o) const {
    // A sign of -1 with order 309.2 reads "-1e309".
    return "with these inputs, " + quantity(s) + " would come out at about " + (o.sign < 0 ? "-" : "") + "1e" +
           decade(o.order) + unit_part(s) + ", which is impossible: it must be " + s.sign_phrase + ". " +
           kCannotAllHold;
  }
};

}  // namespace

std::string explain_outcome(const std::vector<RelationSymbol>& symbols, const QuantityKinds& kinds,
                            const FormOutcome& outcome, const GivenTexts& given) {
  const RelationSymbol* symbol = find_relation_symbol(symbols, outcome.name);
  // A quantity that is not a symbol of the relation gives no message at all, rather than one with
  // a blank name.
  if (!symbol) return {};
  Subject s;
  // Kind names use underscores, so display_name makes them readable when the symbol has no
  // description.
  s.desc = symbol->desc.empty() ? display_name(symbol->kind) : symbol->desc;
  s.name = symbol->name;
  s.unit = kind_unit(kinds, symbol->kind);
  // A unit of "1" is treated as a plain number, so the messages print no unit after the value.
  if (s.unit == "1") s.unit.clear();
  s.sign_phrase = sign_phrase(symbol->sign);
  return std::visit(Explainer{s, given, outcome.name}, outcome.result);
}

}  // namespace qv
