#pragma once
// The two-entry vectors that the plane figure draws, from the inputs and from
// the answer, and the test that keeps only those of one unit.
#include <string>

#include "figures/figure_context.hpp"

namespace qv::figures {

struct VectorItem {
  std::string name;
  double x = 0;
  double y = 0;
  bool answer = false;  // a computed value, not an input
};

// Whether the item's unit is exactly `unit`: a computed value's is that of
// the first output of its name, an input's that of the first input declared
// under its symbol; the empty unit when there is none.
bool same_unit(const FigureContext& context, const std::string& unit, const VectorItem& item);

}  // namespace qv::figures
