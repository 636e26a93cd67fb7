#pragma once
// A quantity kind of the model data: its dimension and canonical unit.
#include <string>

#include "units/dim.hpp"

namespace qv {

struct Kind {
  std::string name;
  // The unit of a value given without one, and the unit answers show.
  std::string unit;
  Dim dim;
  // A difference kind (such as a temperature difference) converts without
  // the unit's offset.
  bool difference = false;
};

}  // namespace qv
