#pragma once
// Solving a procedure capability: each given input checked against the
// declared ones and read, missing inputs reported, the whole-number rule and
// the conditions applied, then the outputs computed by the model's native
// entry or from the output expressions.
#include <string_view>
#include <vector>

#include "engine/answer.hpp"
#include "engine/named_input.hpp"
#include "pack/pack.hpp"

namespace qv {

// The procedure of the key, already found in the model by engine_solve, with
// the answer built in `out`, every field of it set; a solved answer reuses
// the storage of the texts and lists `out` holds. The target is not read: a
// procedure is always solved for its primary output. Any thread may call it
// at the same time.
void solve_found_procedure(Answer& out, const Pack& model, const Procedure& procedure, std::string_view key,
                           const std::vector<NamedInput>& inputs);

}  // namespace qv
