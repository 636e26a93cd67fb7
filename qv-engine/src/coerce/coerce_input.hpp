#pragma once
// A request value turned into the declared type of a procedure input
// ("text", "boolean", "choice", "integer", "vector", "matrix", "edges"),
// with the declared bounds applied. Plain numbers and quantities are read by
// the solver and never come here.
#include "coerce/coerce_error.hpp"
#include "coerce/input_value.hpp"
#include "coerce/input_spec.hpp"

namespace qv {

// Pure: the only state touched is the calling thread's pattern cache (edge
// texts). Every refusal names spec.symbol first.
CoerceResult coerce_input(const InputSpec& spec, const InputValue& value);

}  // namespace qv
