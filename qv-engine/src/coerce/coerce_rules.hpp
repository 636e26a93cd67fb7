#pragma once
// The per-type rules behind coerce_input, and the messages they share.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "coerce/coerce_error.hpp"
#include "coerce/input_value.hpp"
#include "coerce/input_spec.hpp"

namespace qv {

CoerceResult coerce_text(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_boolean(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_choice(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_integer(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_vector(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_matrix(const InputSpec& spec, const InputValue& value);
CoerceResult coerce_edges(const InputSpec& spec, const InputValue& value);

// The largest matrix an input takes: 500 rows of 500 entries, as long as the
// longest list an input takes. Far beyond a loss triangle, a table of risks
// and periods or a set of points that a person types or plots, small enough
// that reading and solving it stays quick.
inline constexpr std::size_t kMaxMatrixRows = 500;
inline constexpr std::size_t kMaxMatrixColumns = 500;

// "{symbol}: {rest}" as a Message refusal.
inline CoerceError refuse(const InputSpec& spec, std::string_view rest) {
  return CoerceError::message(spec.symbol + ": " + std::string(rest));
}

// The min_length / max_length refusal for `count` entries, if any.
std::optional<CoerceError> check_length(const InputSpec& spec, std::uint64_t count);

}  // namespace qv
