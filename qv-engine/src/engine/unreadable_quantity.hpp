#pragma once
// The refusal of a quantity whose number or unit cannot be read.
#include <string_view>

#include "coerce/input_value.hpp"
#include "engine/answer.hpp"
#include "pack/quantity_kind.hpp"

namespace qv {

// "INVALID_INPUT" with "cannot read {symbol}={value}: give a number and a
// unit of {kind} (e.g. '3 {unit}')."
Answer unreadable_quantity_answer(const InputValue& value, const QuantityKind& kind, std::string_view symbol);

}  // namespace qv
