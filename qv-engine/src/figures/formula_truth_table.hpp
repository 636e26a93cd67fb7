#pragma once
// The truth table over the variables of up to three boolean formulas typed
// into text inputs.
#include <optional>
#include <vector>

#include "figures/figure_context.hpp"
#include "figures/figure_record.hpp"
#include "figures/figure_sampler.hpp"
#include "figures/truth_table_helpers.hpp"

namespace qv::figures {

// One column per formula that the answer depends on and one for the answer
// with every formula evaluated at the row; nothing when the answer has no
// boolean value, no text reads as a formula or the samples do not suffice.
std::optional<FigureContent> formula_truth_table(FigureSampler& sampler, const FigureContext& context,
                                                 const std::vector<TextInput>& texts);

}  // namespace qv::figures
