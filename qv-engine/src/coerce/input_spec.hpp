#pragma once
// A procedure's declared input.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coerce/input_type.hpp"
#include "coerce/kind_sentinel.hpp"

namespace qv {

// A value bound of a numeric input, with the text messages show for it
// ("130", "0.5").
struct InputBound {
  double value = 0.0;
  std::string text;
  friend bool operator==(const InputBound&, const InputBound&) = default;
};

struct InputSpec {
  std::string symbol;
  std::string kind;     // a kind name, or "number" for a plain number
  std::string meaning;  // the input in words
  bool required = true;
  InputType type = InputType::Number;
  std::string type_text;  // the type as the model data writes it
  std::vector<std::string> choices;  // the allowed texts of a "choice" input
  std::optional<InputBound> min;
  std::optional<InputBound> max;
  std::optional<std::uint64_t> min_length;
  std::optional<std::uint64_t> max_length;
  KindSentinel kind_sentinel = KindSentinel::None;  // what `kind` names, read once
};

// The type as messages name it. Number is written two ways ("" and
// "number") and an unknown type any way: those quote the text written.
inline std::string_view written_type(const InputSpec& spec) {
  if (spec.type == InputType::Number || spec.type == InputType::Unknown) return spec.type_text;
  return input_type_name(spec.type);
}

}  // namespace qv
