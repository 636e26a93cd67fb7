#pragma once
// Solving a formula capability: the given quantities are matched to the
// relation's symbols and converted to base units, defaults fill in what the
// model allows, the quantity to compute is chosen and computed from the
// relation's closed forms, and the result is checked before it is shown.
#include <optional>
#include <string>
#include <vector>

#include "engine/answer.hpp"
#include "engine/named_input.hpp"
#include "pack/pack.hpp"

namespace qv {

// Every refusal is an Answer with its status code and message. Reads the Pack
// only; safe to call from any thread.
Answer solve_relation(const Pack& pack, const Relation& relation, const std::vector<NamedInput>& inputs,
                      const std::optional<std::string>& target);

}  // namespace qv
