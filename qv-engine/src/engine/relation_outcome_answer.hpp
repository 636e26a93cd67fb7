#pragma once
// The answer of a formula capability once its closed forms have been solved
// for the target: the value with its checks and precision, or the reason
// there is none.
#include <string>

#include "engine/answer.hpp"
#include "engine/relation_work.hpp"
#include "pack/pack.hpp"
#include "relation/form_outcome.hpp"

namespace qv {

Answer relation_outcome_answer(const Pack& pack, const Relation& relation, const RelationWork& work,
                               const std::string& target, const FormOutcome& outcome);

}  // namespace qv
