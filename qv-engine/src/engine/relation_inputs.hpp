#pragma once
// Reading the quantities of a formula request: the given inputs, matched to
// the relation's symbols and converted to base units, and the defaults that
// fill in what the request leaves out.
#include <optional>
#include <string>

#include "engine/answer.hpp"
#include "engine/named_input.hpp"
#include "engine/relation_work.hpp"
#include "pack/pack.hpp"

namespace qv {

// "{name} ({kind}{/role}, {unit})" for every symbol, joined by ", ".
std::string relation_quantity_list(const Pack& pack, const Relation& relation);

// Reads one given input into `work`; the refusal when it cannot be used.
std::optional<Answer> read_relation_input(const Pack& pack, const Relation& relation, const NamedInput& input,
                                          const std::string& quantity_list, RelationWork& work);

// Gives each symbol that is still without a value, is not the target and has
// a readable default its default.
void apply_relation_defaults(const Pack& pack, const Relation& relation, const std::optional<std::string>& target,
                             RelationWork& work);

}  // namespace qv
