#pragma once
// The procedures of ratemaking.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "ratemaking/ratemaking_methods.hpp"
#include "runner/procedure_entry.hpp"

namespace qv::act {

inline constexpr ProcedureEntry kRatemakingProcedures[] = {
    procedure<"act_loss_ratio_rate_change", act_loss_ratio_rate_change>({"L", "EP", "F", "V", "Q"}),
    procedure<"act_pure_premium_rate", act_pure_premium_rate>({"L", "X", "Fe", "V", "Q"}),
};

}  // namespace qv::act
