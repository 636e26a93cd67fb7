// The refusal of a quantity whose number or unit cannot be read.
#include "coerce/input_value_text.hpp"
#include "engine/unreadable_quantity.hpp"
#include "engine/error_answers.hpp"
#include "engine/outcome.hpp"

namespace qv {

Answer unreadable_quantity_answer(const InputValue& value, const QuantityKind& kind, std::string_view symbol) {
  std::string kind_name = kind.name;
  for (char& c : kind_name)
    if (c == '_') c = ' ';
  return make_error_answer(Outcome::InvalidInput, "cannot read " + std::string(symbol) + "=" +
                                                      input_value_display(value) + ": give a number and a unit of " +
                                                      kind_name + " (e.g. '3 " + kind.unit + "').");
}

}  // namespace qv
