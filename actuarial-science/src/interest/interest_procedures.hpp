#pragma once
// The procedures of interest theory (compound interest, rates,
// annuities-certain, yields, loans, cash flows).
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "interest/annuities_certain.hpp"
#include "interest/annuity_yield.hpp"
#include "interest/cash_flows.hpp"
#include "interest/compound_interest.hpp"
#include "interest/loan_amortization.hpp"
#include "runner/procedure_entry.hpp"

namespace qv::act {

inline constexpr ProcedureEntry kInterestProcedures[] = {
    procedure<"act_accumulated_value", act_accumulated_value>({"P", "i", "t"}),
    procedure<"act_annuity_certain", act_annuity_certain>({"n", "i"}),
    procedure<"act_annuity_yield", act_annuity_yield>({"PV", "R", "n"}, run_annuity_yield),
    procedure<"act_duration_convexity", act_duration_convexity>({"amounts", "times", "i"}),
    procedure<"act_force_of_interest", act_force_of_interest>({"delta"}),
    procedure<"act_increasing_decreasing_annuity", act_increasing_decreasing_annuity>({"n", "i"}),
    procedure<"act_interest_rate_conversion", act_interest_rate_conversion>({"i", "m"}),
    procedure<"act_loan_amortization", act_loan_amortization>({"L", "i", "n", "t"}),
    procedure<"act_nominal_to_effective_rate", act_nominal_to_effective_rate>({"rate", "m", "kind"}),
    procedure<"act_perpetuity", act_perpetuity>({"i"}),
    procedure<"act_present_value_cash_flows", act_present_value_cash_flows>({"amounts", "times", "i"}),
};

}  // namespace qv::act
