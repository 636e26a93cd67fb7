#pragma once
// The procedures of reserves, multiple lives and multiple
// decrements.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "runner/procedure_entry.hpp"

namespace qv::act {

inline constexpr ProcedureEntry kReservesProcedures[] = {
    awaiting_body("act_gross_premium_reserve", {"q", "i", "S", "e0", "r", "c", "E", "t"}),
    awaiting_body("act_joint_life_last_survivor", {"qx", "qy", "i"}),
    awaiting_body("act_makeham_continuous_whole_life", {"A", "B", "c", "x", "i", "S", "t"}),
    awaiting_body("act_multiple_decrement_to_single", {"q1", "q2"}),
    awaiting_body("act_policy_value_recursion", {"V", "P", "e", "i", "q", "S", "E"}),
    awaiting_body("act_reserve_endowment", {"q", "i", "n", "S", "t"}),
    awaiting_body("act_reserve_term", {"q", "i", "n", "S", "t"}),
    awaiting_body("act_reserve_whole_life", {"q", "i", "S", "t"}),
    awaiting_body("act_retrospective_reserve", {"q", "i", "S", "P", "t"}),
    awaiting_body("act_reversionary_annuity", {"qx", "qy", "i", "P"}),
    awaiting_body("act_single_to_multiple_decrement", {"q1s", "q2s"}),
    awaiting_body("act_thiele_endowment", {"mu", "delta", "n", "S", "t"}),
};

}  // namespace qv::act
