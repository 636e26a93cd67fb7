/*
 * Cuts a life table to the years ahead of a policy, using the runtime's slice of the list.
 */
#include "reserves/table_slices.hpp"

namespace qv::act {

using namespace qv::body;

V table_from(const V& q, const V& start) { return unwrap(py_slice(q.get(), to_i64(start), std::nullopt)); }

V table_between(const V& q, const V& start, const V& stop) {
  return unwrap(py_slice(q.get(), to_i64(start), to_i64(stop)));
}

}  // namespace qv::act
