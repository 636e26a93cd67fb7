/*
 * The returned view points into the map's stored unit and stays valid only while that kind stays
 * in `kinds` unchanged.
 */
#include "pack/kind_unit.hpp"

#include <string>

#include "coerce/kind_sentinel.hpp"

namespace qv {

std::string_view kind_unit(const QuantityKinds& kinds, std::string_view kind) {
  // Checked first, so "number" stays unitless even if the model defines a kind by that name.
  if (kind_sentinel_named(kind) == KindSentinel::Number) return {};
  const auto it = kinds.find(std::string(kind));
  return it == kinds.end() ? std::string_view() : std::string_view(it->second.unit);
}

}  // namespace qv
