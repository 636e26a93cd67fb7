#pragma once
// The one solver entry: a capability key, the given inputs and an optional
// target in, an Answer out. Every refusal is an Answer; nothing throws.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.hpp"
#include "engine/named_input.hpp"
#include "pack/pack.hpp"

namespace qv {

// Keeps no state and reads the model without locks, so any thread may call
// it at the same time; the model's native entry runs on the calling thread.
Answer engine_solve(const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
                    const std::optional<std::string>& target);

// The same answer built in `out`, every field of it set: a caller answering
// many requests keeps one Answer, whose texts and lists keep their storage.
void engine_solve_into(Answer& out, const Pack& model, std::string_view key, const std::vector<NamedInput>& inputs,
                       const std::optional<std::string>& target);

}  // namespace qv
