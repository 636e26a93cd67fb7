#pragma once
// The figure kinds that the builder asks in its fixed order besides the line
// plots, the choice and matrix figures and the answer-value figures.
#include <cstddef>
#include <optional>
#include <vector>

#include "figures/figure_context.hpp"
#include "figures/figure_record.hpp"
#include "figures/figure_sampler.hpp"

namespace qv::figures {

// The answer for every assignment of 0 and 1 to the names of an assignment
// list, or to the variables of up to three boolean formulas, in text inputs.
std::optional<FigureContent> truth_table_figure(FigureSampler& sampler, const FigureContext& context);
// Bars over every genotype of every gene of the last genotype input, then a
// grid over the first gene of the first two; 0, 1 or 2 figures.
std::vector<FigureContent> genotype_figures(FigureSampler& sampler, const FigureContext& context);
// The graph of an edges input, or of an edge list the answer computed.
std::optional<FigureContent> network_figure(const FigureContext& context);
// The rows of a two-column matrix input as points, or else the two-entry
// vectors of the inputs and the answer as arrows from the origin.
std::optional<FigureContent> plane_points_figure(const FigureContext& context);
std::optional<FigureContent> complex_roots_figure(FigureSampler& sampler, const FigureContext& context,
                                                  const SweepCandidate* candidate);
std::optional<FigureContent> two_input_grid_figure(FigureSampler& sampler, const FigureContext& context,
                                                   const SweepCandidate& a, const SweepCandidate& b);
std::optional<FigureContent> letter_shift_figure(const FigureContext& context);
// How many texts of letters the prefix figures could grow (0 to 2).
std::size_t prefix_text_count(const FigureContext& context);
std::optional<FigureContent> prefix_heat_map(FigureSampler& sampler, const FigureContext& context);
std::optional<FigureContent> prefix_line_figure(FigureSampler& sampler, const FigureContext& context);

}  // namespace qv::figures
