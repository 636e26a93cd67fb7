#pragma once
// The unit of a quantity kind, as inputs are read in and answers show.
#include <string_view>

#include "coerce/kind_sentinel.hpp"
#include "pack/quantity_kind.hpp"

namespace qv {

// The canonical unit of the kind named `kind`; empty for "number", a plain
// number, and for a name the model has no kind of.
std::string_view kind_unit(const QuantityKinds& kinds, std::string_view kind);

// The same for a declared input or output, whose plain-number kind the loader
// has read: an answer asks this of every input and output, and most are plain
// numbers (an accumulated value's answer takes 250 instructions fewer for it,
// about 1%, counted with callgrind over 4,000 requests).
template <class Spec>
std::string_view declared_unit(const QuantityKinds& kinds, const Spec& spec) {
  return spec.kind_sentinel == KindSentinel::Number ? std::string_view() : kind_unit(kinds, spec.kind);
}

}  // namespace qv
