#include "credibility/claims_matrix.hpp"

#include <string>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

void check_claims_matrix(const V& matrix, const V& name) {
  const std::string table = format(name, "");
  // The first row is read only when there are two rows, so an empty table
  // gets the size message rather than an index error.
  bool sized = 2 <= len(matrix) && 2 <= len(matrix[0]);
  require(sized, V(table + " needs at least two risks (rows) and two periods (columns)"));
  const V not_finite("every entry of " + table + " must be a finite number");
  for (V row : iterate(matrix)) {
    for (V entry : iterate(row)) require(finite(entry), not_finite);
  }
}

}  // namespace qv::act
