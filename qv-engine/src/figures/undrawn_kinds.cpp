// Figure kinds for truth tables, genotypes, networks and plane points are not
// drawn yet: each declines, and the builder goes on with its next kind.
#include "figures/figure_kinds.hpp"

namespace qv::figures {

std::optional<FigureContent> truth_table_figure(FigureSampler&, const FigureContext&) { return std::nullopt; }
std::vector<FigureContent> genotype_figures(FigureSampler&, const FigureContext&) { return {}; }
std::optional<FigureContent> network_figure(const FigureContext&) { return std::nullopt; }
std::optional<FigureContent> plane_points_figure(const FigureContext&) { return std::nullopt; }

}  // namespace qv::figures
