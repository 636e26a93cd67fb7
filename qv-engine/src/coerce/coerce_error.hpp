#pragma once
// Why an input could not be coerced to its declared type: a message (a
// sentence beginning with the input's symbol, without its full stop), or the
// bare verdict that the value lacks the shape of the type.
#include <string>
#include <utility>
#include <variant>

#include "coerce/coerced_value.hpp"

namespace qv {

struct CoerceError {
  struct NotOfType {
    friend bool operator==(const NotOfType&, const NotOfType&) = default;
  };
  std::variant<std::string, NotOfType> data;

  static CoerceError message(std::string text) { return {std::move(text)}; }
  static CoerceError not_of_type() { return {NotOfType{}}; }
  bool is_not_of_type() const { return data.index() == 1; }
  const std::string& message_text() const { return std::get<0>(data); }

  friend bool operator==(const CoerceError&, const CoerceError&) = default;
};

using CoerceResult = std::variant<CoercedValue, CoerceError>;

}  // namespace qv
