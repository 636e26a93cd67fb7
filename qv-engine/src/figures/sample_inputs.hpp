#pragma once
// The input lists with which the sampler solves again: the request's inputs
// copied with one value replaced. The request's own list never changes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/named_input.hpp"
#include "figures/figure_context.hpp"

namespace qv::figures {

// Every input of that name holds the text.
std::vector<NamedInput> inputs_with_text(const std::vector<NamedInput>& inputs, const std::string& name,
                                         const std::string& text);
// The text that puts x in the candidate's place: the list or matrix with the
// entry replaced, the text with the whole number replaced, a whole number, or
// the shortest text of x with the written unit.
std::string sample_text(const SweepCandidate& candidate, double x);
// Every input named like the candidate holds its sample text.
std::vector<NamedInput> inputs_with_sample(const std::vector<NamedInput>& inputs, const SweepCandidate& candidate,
                                           double x);
// False for an entered whole number that names a node of an edges input,
// when the input is declared "number" or "vector".
bool keep_sweep_candidate(const std::vector<std::string>& node_names, const std::vector<FigureInputSpec>& specs,
                          const SweepCandidate& candidate);
// x rounded half away from zero, saturating; NaN gives 0.
std::int64_t round_saturating(double x);

}  // namespace qv::figures
