/*
 * Refines a closed-form value with Newton's method on the relation's residual. eval_terms_at
 * supplies the residual sum and its rounding bound with the target set to each trial. Each step
 * takes a central-difference slope and moves only when the step is small and lowers |residual|.
 * Iteration stops at convergence or after six steps. The uncertainty returned is (rounding +
 * |residual|) / |slope|, and any failed evaluation returns the start with infinite uncertainty.
 */
#include "relation/newton_polish.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "relation/relative_residual.hpp"
#include "num/float_constants.hpp"

namespace qv {

namespace {

constexpr int kMaxSteps = 6;

}  // namespace

Polished newton_polish(const Relation& relation, std::string_view target, const SymbolValues& values, double start) {
  const auto residual_at = [&](double x) { return eval_terms_at(relation.residual_terms, values, target, x); };
  const auto first = residual_at(start);
  // If the start itself cannot be evaluated, it is returned untouched and with nothing known about
  // its error.
  if (!first) return {start, kInf};
  double u = start, f = first->value, e = first->err;
  double slope = std::numeric_limits<double>::quiet_NaN();
  for (int step = 0; step < kMaxSteps; ++step) {
    // The step is 1e-7 of |u|, floored so that a tiny u still gets a non-zero step; for example u
    // = 2 gives h = 2e-7.
    const double h = std::max(std::fabs(u), 1e-300) * 1e-7;
    const auto above = residual_at(u + h);
    const auto below = residual_at(u - h);
    if (!above || !below) return {start, kInf};
    slope = (above->value - below->value) / (2.0 * h);
    // converged to within the residual's own rounding, or no slope to follow
    if (f == 0.0 || 2.0 * e >= std::fabs(f) || slope == 0.0 || !std::isfinite(slope)) break;
    const double next = u - f / slope;
    // Jumps larger than 0.1% of |u| are not taken, so the result stays close to the closed form's
    // value.
    if (!std::isfinite(next) || std::fabs(next - u) > 0.001 * std::max(std::fabs(u), 1e-300)) break;
    const auto there = residual_at(next);
    if (!there) return {start, kInf};
    // A step that does not shrink the residual is discarded, so u only moves to a strictly better
    // point.
    if (std::fabs(there->value) >= std::fabs(f)) break;
    u = next;
    f = there->value;
    e = there->err;
  }
  const bool usable = std::isfinite(slope) && slope != 0.0;
  // For example e = 1e-15, f = 2e-15 and slope 3 give an uncertainty of 1e-15.
  return {u, usable ? (e + std::fabs(f)) / std::fabs(slope) : kInf};
}

}  // namespace qv
