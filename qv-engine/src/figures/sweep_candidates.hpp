#pragma once
// The input values that a line plot may vary: gathered from the request,
// probed with a few cheap solves, and ranked by how strongly they move the
// answer.
#include <vector>

#include "figures/figure_context.hpp"
#include "figures/figure_sampler.hpp"

namespace qv::figures {

// Scalar inputs first, then list entries and numbers inside texts, then
// matrix entries; at most a tenth of the remaining samples' worth.
std::vector<SweepCandidate> gather_sweep_candidates(const FigureContext& context, const FigureSampler& sampler);
// The candidates that visibly change the answer, best first.
std::vector<SweepCandidate> rank_sweep_candidates(std::vector<SweepCandidate> candidates, FigureSampler& sampler,
                                                  const FigureContext& context);

}  // namespace qv::figures
