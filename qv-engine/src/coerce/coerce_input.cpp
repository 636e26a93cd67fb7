#include "coerce/coerce_input.hpp"

#include "coerce/coerce_rules.hpp"
#include "py/repr.hpp"

namespace qv {

CoerceResult coerce_input(const InputSpec& spec, const InputValue& value) {
  using Rule = CoerceResult (*)(const InputSpec&, const InputValue&);
  struct Entry {
    std::string_view type;
    Rule rule;
  };
  static constexpr Entry kRules[] = {
      {"text", coerce_text},       {"boolean", coerce_boolean}, {"choice", coerce_choice},
      {"integer", coerce_integer}, {"vector", coerce_vector},   {"matrix", coerce_matrix},
      {"edges", coerce_edges},
  };
  for (const Entry& e : kRules)
    if (spec.type == e.type) return e.rule(spec, value);
  return refuse(spec, "unknown input type " + py_repr_str(spec.type));
}

std::optional<CoerceError> check_length(const InputSpec& spec, std::uint64_t count) {
  if (spec.min_length && count < *spec.min_length)
    return refuse(spec, "needs at least " + std::to_string(*spec.min_length) + " entries, got " + std::to_string(count));
  if (spec.max_length && count > *spec.max_length)
    return refuse(spec, "allows at most " + std::to_string(*spec.max_length) + " entries, got " + std::to_string(count));
  return std::nullopt;
}

}  // namespace qv
