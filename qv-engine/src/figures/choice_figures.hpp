#pragma once
// Figure kinds drawn from a choice input or a matrix output: bars of the main
// value for every choice, and the first matrix output as a heat map.
#include <optional>

#include "figures/figure_context.hpp"
#include "figures/figure_record.hpp"
#include "figures/figure_sampler.hpp"

namespace qv::figures {

std::optional<FigureContent> choice_figure(FigureSampler& sampler, const FigureContext& context);
std::optional<FigureContent> matrix_heat_map(const FigureContext& context);

}  // namespace qv::figures
