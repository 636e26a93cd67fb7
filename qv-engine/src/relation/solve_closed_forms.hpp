#pragma once
// Solving a relation for one quantity from its closed solved forms: every
// candidate is polished, checked against the relation's residual and
// carried with an error bound, and every failure is told apart (a sign
// violated, no real value, several values, beyond the double range,
// destroyed by cancellation).
#include <string_view>

#include "expr/symbol_values.hpp"
#include "pack/relation.hpp"
#include "relation/form_outcome.hpp"

namespace qv {

// `values` holds the given quantities in base units, the target excluded.
FormOutcome solve_closed_forms(const Relation& relation, std::string_view target, const SymbolValues& values);

}  // namespace qv
