#pragma once
// Where a varied input is sampled: its range, its values, the thinning of a
// value list, and the order of visiting so that a budget that runs out early
// still leaves samples spread over the whole range.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "figures/figure_context.hpp"

namespace qv::figures {

std::pair<double, double> sweep_range(const SweepCandidate& c);
// Ascending values (an explicit list keeps its order); the entered value is
// always among them.
std::vector<double> sweep_values(const SweepCandidate& c, std::size_t n);
// At most n entries, the first and the last always kept.
std::vector<double> subsample_evenly(const std::vector<double>& values, std::size_t n);
// 0, n - 1, then the midpoints of ever smaller halves, breadth first.
std::vector<std::size_t> bisection_order(std::size_t n);

// "the number in x", "x", "A[2,3]", "q[3]".
std::string sweep_label(const SweepCandidate& c);
// The candidate's label capitalised and cut to 52, with " (unit)".
std::string sweep_axis_title(const SweepCandidate& c);

}  // namespace qv::figures
