#pragma once
// The figure context of one request, worked out once from the base answer.
#include <string>
#include <vector>

#include "figures/figure_context.hpp"
#include "pack/pack.hpp"

namespace qv::figures {

// The declared inputs of the capability as the figures see them.
std::vector<FigureInputSpec> figure_input_specs(const Pack& pack, const std::string& key);
// The values that line plots follow together.
std::vector<OutputRef> tracked_refs(const std::vector<FigureOutput>& outputs, const std::string& main_output);
// The first categorical output, not an exact form.
std::optional<std::string> headline_output(const std::vector<FigureOutput>& outputs);
// The main computed value stated in at most 64 characters.
std::string answer_summary(const std::vector<FigureOutput>& outputs, const std::string& main_output,
                           const std::vector<OutputRef>& tracked);

}  // namespace qv::figures
