#pragma once
// What one formula request has read so far: the quantities given or
// defaulted, in base units, and how each is shown.
#include <string>
#include <vector>

#include "expr/symbol_values.hpp"
#include "relation/explain_outcome.hpp"

namespace qv {

struct RelationWork {
  SymbolValues values;                   // symbol to its value in base units
  std::vector<std::string> given_names;  // first given first, then the defaulted ones
  GivenTexts display_texts;              // symbol to the text shown for its value
  std::vector<std::string> assumptions;  // the relation's, then the defaults'
};

}  // namespace qv
