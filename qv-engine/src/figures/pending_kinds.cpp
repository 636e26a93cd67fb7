#include "figures/figure_kinds.hpp"
namespace qv::figures {
std::optional<FigureContent> truth_table_figure(FigureSampler&, const FigureContext&) { return std::nullopt; }
std::vector<FigureContent> genotype_figures(FigureSampler&, const FigureContext&) { return {}; }
std::optional<FigureContent> network_figure(const FigureContext&) { return std::nullopt; }
std::optional<FigureContent> plane_points_figure(const FigureContext&) { return std::nullopt; }
std::optional<FigureContent> complex_roots_figure(FigureSampler&, const FigureContext&, const SweepCandidate*) { return std::nullopt; }
std::optional<FigureContent> two_input_grid_figure(FigureSampler&, const FigureContext&, const SweepCandidate&, const SweepCandidate&) { return std::nullopt; }
std::optional<FigureContent> letter_shift_figure(const FigureContext&) { return std::nullopt; }
std::size_t prefix_text_count(const FigureContext&) { return 0; }
std::optional<FigureContent> prefix_heat_map(FigureSampler&, const FigureContext&) { return std::nullopt; }
std::optional<FigureContent> prefix_line_figure(FigureSampler&, const FigureContext&) { return std::nullopt; }
}
