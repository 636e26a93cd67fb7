#pragma once
// One input of a solve request: the name as given and its value.
#include <string>

#include "coerce/input_value.hpp"

namespace qv {

struct NamedInput {
  std::string name;
  InputValue value;
  friend bool operator==(const NamedInput&, const NamedInput&) = default;
};

}  // namespace qv
