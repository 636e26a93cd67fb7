#pragma once
// The figure builder: up to four SVG figures of a solved answer, sampled
// through the solver under a count, work and time budget.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/answer.hpp"
#include "engine/named_input.hpp"
#include "figures/figure_record.hpp"
#include "figures/figure_sampler.hpp"
#include "pack/pack.hpp"

namespace qv::figures {

// A solved answer with the work steps its solve took.
using CachedAnswer = std::pair<Answer, std::uint64_t>;

// Never fails: an answer that does not solve gives no figures.
std::vector<Figure> draw_figures(const Pack& pack, const std::string& key, const std::vector<NamedInput>& inputs,
                                 const std::optional<std::string>& target, std::optional<std::uint64_t> budget,
                                 std::optional<double> time_ms, const std::optional<CachedAnswer>& cached,
                                 SamplerHooks hooks = SamplerHooks::thread_defaults());

}  // namespace qv::figures
