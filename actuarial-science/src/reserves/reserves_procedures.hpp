#pragma once
// The procedures of reserves, multiple lives and multiple
// decrements.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "reserves/gross_premium_reserve.hpp"
#include "reserves/makeham_whole_life.hpp"
#include "reserves/multiple_decrements.hpp"
#include "reserves/policy_value_recursion.hpp"
#include "reserves/net_premium_reserves.hpp"
#include "reserves/accumulated_reserve.hpp"
#include "reserves/thiele_endowment.hpp"
#include "reserves/two_life_annuities.hpp"
#include "runner/procedure_entry.hpp"

namespace qv::act {

inline constexpr ProcedureEntry kReservesProcedures[] = {
    procedure<"act_gross_premium_reserve", act_gross_premium_reserve>({"q", "i", "S", "e0", "r", "c", "E", "t"}),
    procedure<"act_joint_life_last_survivor", act_joint_life_last_survivor>({"qx", "qy", "i"}),
    procedure<"act_makeham_continuous_whole_life", act_makeham_continuous_whole_life>(
        {"A", "B", "c", "x", "i", "S", "t"}),
    procedure<"act_multiple_decrement_to_single", act_multiple_decrement_to_single>({"q1", "q2"}),
    procedure<"act_policy_value_recursion", act_policy_value_recursion>({"V", "P", "e", "i", "q", "S", "E"}),
    procedure<"act_reserve_endowment", act_reserve_endowment>({"q", "i", "n", "S", "t"}),
    procedure<"act_reserve_term", act_reserve_term>({"q", "i", "n", "S", "t"}),
    procedure<"act_reserve_whole_life", act_reserve_whole_life>({"q", "i", "S", "t"}),
    procedure<"act_retrospective_reserve", act_retrospective_reserve>({"q", "i", "S", "P", "t"}),
    procedure<"act_reversionary_annuity", act_reversionary_annuity>({"qx", "qy", "i", "P"}),
    procedure<"act_single_to_multiple_decrement", act_single_to_multiple_decrement>({"q1s", "q2s"}),
    procedure<"act_thiele_endowment", act_thiele_endowment>({"mu", "delta", "n", "S", "t"}),
};

}  // namespace qv::act
