#pragma once
// The two-entry vectors of the inputs and of the answer drawn as arrows from
// the origin, the answer's in bold colours.
#include <optional>
#include <vector>

#include "figures/figure_context.hpp"
#include "figures/figure_record.hpp"
#include "figures/plane_items.hpp"

namespace qv::figures {

// Nothing unless, after the unit filter and without the zero vectors, at
// least two vectors remain and one of them is the answer's.
std::optional<FigureContent> plane_vectors_figure(const FigureContext& context, std::vector<VectorItem> input_vectors);

}  // namespace qv::figures
