#pragma once
// How the answer moves while one input value sweeps its range, every other
// input as entered.
#include <cstddef>
#include <optional>

#include "figures/figure_context.hpp"
#include "figures/figure_record.hpp"
#include "figures/figure_sampler.hpp"

namespace qv::figures {

std::optional<FigureContent> line_plot_figure(FigureSampler& sampler, const FigureContext& context,
                                              const SweepCandidate& candidate, std::size_t points);

}  // namespace qv::figures
