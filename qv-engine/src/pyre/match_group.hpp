#pragma once
// Subscripting a match value: the group that the key names.
#include "py/value.hpp"

namespace qv {

PyResult match_group(const PyValue& match, const PyValue& key);

}  // namespace qv
