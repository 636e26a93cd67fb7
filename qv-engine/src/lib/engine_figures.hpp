#pragma once
// The engine's JSON entry for the figures of one request: the compute
// request, with optional "budget" and "ms", in; the figure array out. The
// answer just computed on this thread for the same request is reused.
#include <string>
#include <string_view>

#include "pack/pack.hpp"

namespace qv {

// Never fails: a request that is not JSON, or draws nothing, gives "[]".
std::string engine_figures(const Pack& model, std::string_view request_text);

}  // namespace qv
