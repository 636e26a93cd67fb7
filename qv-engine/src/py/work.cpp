/*
 * Builds the error that a failed work step reports.
 */
#include "py/work.hpp"

namespace qv {

PyError work_limit_error() { return PyError::unsupported("work limit"); }

}  // namespace qv
