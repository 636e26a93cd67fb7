/*
 * Figure kinds that, as defined here, never yield a figure: each optional one returns nothing and
 * genotype_figures an empty list.
 */
#include "figures/figure_kinds.hpp"
namespace qv::figures {
std::optional<FigureContent> truth_table_figure(FigureSampler&, const FigureContext&) { return std::nullopt; }
std::vector<FigureContent> genotype_figures(FigureSampler&, const FigureContext&) { return {}; }
std::optional<FigureContent> network_figure(const FigureContext&) { return std::nullopt; }
std::optional<FigureContent> plane_points_figure(const FigureContext&) { return std::nullopt; }
}
