#pragma once
// A unit read from text: a value v in it is v * factor + offset in base units.
#include "units/dim.hpp"

namespace qv {

struct Unit {
  Dim dim;
  double factor = 1.0;
  double offset = 0.0;  // non-zero only for degrees Celsius
  friend bool operator==(const Unit&, const Unit&) = default;
};

}  // namespace qv
