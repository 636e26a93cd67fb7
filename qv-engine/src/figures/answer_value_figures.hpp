#pragma once
// Figure kinds drawn from the answer's own values, without solving again:
// numbers of one unit side by side, the numeric members of an object output,
// and computed lists.
#include <cstddef>
#include <optional>

#include "figures/figure_context.hpp"
#include "figures/figure_record.hpp"

namespace qv::figures {

std::optional<FigureContent> values_side_by_side_figure(const FigureContext& context, std::size_t min_group);
std::optional<FigureContent> object_bar_figure(const FigureContext& context, std::size_t min_members);
std::optional<FigureContent> computed_values_figure(const FigureContext& context);

}  // namespace qv::figures
