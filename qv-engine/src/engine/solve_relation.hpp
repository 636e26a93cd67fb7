#pragma once
// Solving a formula capability: the given quantities, the defaults and the
// target decide which quantity to compute; the closed forms compute it.
#include <optional>
#include <string>
#include <vector>

#include "engine/answer.hpp"
#include "engine/named_input.hpp"
#include "pack/pack.hpp"

namespace qv {

Answer solve_relation(const Pack& model, const Relation& relation, const std::vector<NamedInput>& inputs,
                      const std::optional<std::string>& target);

}  // namespace qv
