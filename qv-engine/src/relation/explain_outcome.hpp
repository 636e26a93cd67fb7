#pragma once
// The words for a closed-form outcome other than a plain value: which
// quantity, what went wrong, and what the user can check.
#include <string>
#include <unordered_map>
#include <vector>

#include "relation/answer_parts.hpp"
#include "relation/form_outcome.hpp"

namespace qv {

// Symbol name to the text the user gave for its value.
using GivenTexts = std::unordered_map<std::string, std::string>;

// Empty when the outcome's quantity is not a symbol of the relation.
std::string explain_outcome(const std::vector<RelationSymbol>& symbols, const QuantityKinds& kinds,
                            const FormOutcome& outcome, const GivenTexts& given);

}  // namespace qv
