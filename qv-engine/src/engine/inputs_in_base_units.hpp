#pragma once
// The quantities a formula capability was given, as its answer keeps them.
#include <string>
#include <vector>

#include "engine/answer.hpp"
#include "relation/explain_outcome.hpp"

namespace qv {

// For each name: its kind's canonical unit, its value in base units and the
// text shown for it (empty when there is none). Every name must be in
// `values`.
std::vector<AnswerInput> inputs_in_base_units(const std::vector<RelationSymbol>& symbols, const QuantityKinds& kinds,
                                              const std::vector<std::string>& names, const SymbolValues& values,
                                              const GivenTexts& texts);

}  // namespace qv
