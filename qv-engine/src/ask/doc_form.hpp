#pragma once
// A documented question as a matchable template: its tokens, and for every
// stated value whose place can be trusted, a slot that reads the value back
// from another question of the same shape.
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ask/token.hpp"
#include "engine/outcome_code.hpp"
#include "json/json.hpp"

namespace qv::ask {

namespace reading {
struct Plain { bool integer = false; };  // integer: the value is written as a whole number
struct Percent {};                        // the number before "%", divided by 100
struct QuantityText { std::string unit; bool negated = false; };
struct Converted { std::string unit; };   // the number in `unit`, to base units
struct Element { std::size_t index = 0; bool integer = false; };  // one element of a list
struct ListValue {};                      // the list as a JSON array
struct ListText { bool bracketed = false; };  // the list as a text, "[...]" when bracketed
}  // namespace reading

// How a slot's value is read back; the alternatives in their fixed order.
using SlotReading = std::variant<reading::Plain, reading::Percent, reading::QuantityText, reading::Converted,
                                 reading::Element, reading::ListValue, reading::ListText>;

struct FixedInput {
  JsonValue value;  // the documented value, passed on whenever the form matches
};

struct SlotInput {
  SlotReading reading;
  std::size_t token = 0;  // position in the form's tokens
};

struct FormInput {
  std::string name;  // the input symbol
  std::variant<FixedInput, SlotInput> source;
};

struct DocForm {
  std::vector<Token> tokens;     // the question's tokens, trimmed
  std::vector<bool> unit_marks;  // true for the tokens of a unit written after a slot's number
  OutcomeCode outcome;           // the documented outcome; none when not stated
  std::string key;               // empty unless the outcome is Solved
  std::vector<FormInput> inputs; // in the documented "inputs" order
  std::optional<std::string> target;
};

}  // namespace qv::ask
