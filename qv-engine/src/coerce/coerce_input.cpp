/*
 * Dispatches an input to the rule for its declared type, and checks counts against the declared
 * length bounds. The Number and Unknown types fall through to a refusal that names the type as it
 * was written.
 */
#include "coerce/coerce_input.hpp"

#include "coerce/coerce_rules.hpp"
#include "py/repr.hpp"

namespace qv {

CoerceResult coerce_input(const InputSpec& spec, const InputValue& value) {
  switch (spec.type) {
    case InputType::Text: return coerce_text(spec, value);
    case InputType::Boolean: return coerce_boolean(spec, value);
    case InputType::Choice: return coerce_choice(spec, value);
    case InputType::Integer: return coerce_integer(spec, value);
    case InputType::Vector: return coerce_vector(spec, value);
    case InputType::Matrix: return coerce_matrix(spec, value);
    case InputType::Edges: return coerce_edges(spec, value);
    case InputType::Number:  // the solver reads numbers itself
    case InputType::Unknown: break;
  }
  return refuse(spec, "unknown input type " + py_repr_str(written_type(spec)));
}

// Both bounds are inclusive, so with min_length 2 a count of 1 is refused and 2 passes. An absent
// bound is not checked, and the minimum is tested before the maximum.
std::optional<CoerceError> check_length(const InputSpec& spec, std::uint64_t count) {
  if (spec.min_length && count < *spec.min_length)
    return refuse(spec, "needs at least " + std::to_string(*spec.min_length) + " entries, got " + std::to_string(count));
  if (spec.max_length && count > *spec.max_length)
    return refuse(spec, "allows at most " + std::to_string(*spec.max_length) + " entries, got " + std::to_string(count));
  return std::nullopt;
}

}  // namespace qv
