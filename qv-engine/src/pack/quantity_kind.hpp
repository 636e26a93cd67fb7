#pragma once
// A quantity kind of the model data ("speed", "temperature_difference"):
// its dimension and canonical unit. (`Kind` is the runtime's value kind.)
#include <string>
#include <unordered_map>

#include "units/dim.hpp"

namespace qv {

struct QuantityKind {
  std::string name;
  // The unit of a value given without one, and the unit answers show.
  std::string unit;
  Dim dim;
  // A difference kind (such as a temperature difference) converts without
  // the unit's offset.
  bool difference = false;
};

// The model's kinds by name.
using QuantityKinds = std::unordered_map<std::string, QuantityKind>;

}  // namespace qv
