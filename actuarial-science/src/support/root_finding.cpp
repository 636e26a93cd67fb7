/*
 * Bisection on runtime values: each call of f, each comparison and each midpoint is a runtime
 * operation, run inside run_body.
 */
#include "support/root_finding.hpp"

#include <cstdint>

#include "support/shared_checks.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// Zero and NaN count as not positive.
bool positive(const V& y) { return 0 < y; }

V midpoint(const V& lo, const V& hi) { return 0.5 * (lo + hi); }

}  // namespace

PyResult bisect_root(const V& f, const V& lo_in, const V& hi_in, const V& n) {
  return run_body([&] {
    V lo = lo_in, hi = hi_in;
    V flo = call(f, lo);
    V fhi = call(f, hi);
    if (flo == 0) return lo;
    if (fhi == 0) return hi;
    bool lo_positive = positive(flo);
    // Exactly one end must have f above 0; NaN counts as not positive, so a NaN end beside a
    // negative one is refused.
    unwrap(checks::require(lo_positive != positive(fhi), "no root in the interval"));
    // An n of 0 or less halves nothing and returns the midpoint of the given ends.
    std::int64_t halvings = to_i64(n);
    for (std::int64_t step = 0; step < halvings; ++step) {
      V mid = midpoint(lo, hi);
      if (mid == lo || mid == hi) break;  // no double lies strictly between the ends
      V fmid = call(f, mid);
      if (fmid == 0) return mid;
      bool mid_positive = positive(fmid);
      // Only flo is compared again, so moving hi needs no update of fhi.
      if (mid_positive == positive(flo)) {
        lo = mid;
        flo = fmid;
      } else {
        hi = mid;
      }
    }
    return midpoint(lo, hi);
  });
}

}  // namespace qv::act
