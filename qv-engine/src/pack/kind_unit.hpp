#pragma once
// The unit of a quantity kind, as inputs are read in and answers show.
#include <string_view>

#include "pack/quantity_kind.hpp"

namespace qv {

// The canonical unit of the kind named `kind`; empty for "number", a plain
// number, and for a name the model has no kind of.
std::string_view kind_unit(const QuantityKinds& kinds, std::string_view kind);

}  // namespace qv
