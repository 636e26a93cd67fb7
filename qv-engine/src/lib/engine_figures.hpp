#pragma once
// The engine's JSON entry for the figures of one request: the compute
// request, with optional "budget" and "ms", in; the figure array out. The
// answer just computed on this thread for the same request is reused.
#include <string>
#include <string_view>

#include "figures/figure_sampler.hpp"
#include "pack/pack.hpp"

namespace qv {

// Never fails: a request that is not JSON, or draws nothing, gives "[]".
// The sampler reads its clock and work counter through the hooks; callers
// other than tests keep the thread's own.
std::string engine_figures(const Pack& model, std::string_view request_text,
                           figures::SamplerHooks hooks = figures::SamplerHooks::thread_defaults());

}  // namespace qv
