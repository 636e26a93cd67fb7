// Placeholder until the regular-expression layer lands; removed then.
#include "pyre/match_group.hpp"

namespace qv {
PyResult match_group(const PyValue&, const PyValue&) { return PyError::other("pending"); }
}  // namespace qv
