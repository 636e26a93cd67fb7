#pragma once
// A few Newton steps (with a central-difference slope) on a relation's
// residual: they remove the rounding error a closed form leaves in a value,
// and the residual then tells how uncertain the value is.
#include <string_view>

#include "expr/symbol_values.hpp"
#include "pack/relation.hpp"

namespace qv {

struct Polished {
  double value;
  double uncertainty;  // +infinity when the residual cannot say
};

// Starting from the non-zero `start` for `target`; the other quantities are
// in `values`.
Polished newton_polish(const Relation& relation, std::string_view target, const SymbolValues& values, double start);

}  // namespace qv
