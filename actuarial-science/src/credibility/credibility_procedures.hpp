#pragma once
// The procedures of credibility and loss reserving.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "runner/procedure_entry.hpp"

namespace qv::act {

inline constexpr ProcedureEntry kCredibilityProcedures[] = {
    awaiting_body("act_bornhuetter_ferguson", {"T", "P", "elr"}),
    awaiting_body("act_buhlmann_credibility", {"mu", "EPV", "VHM", "n", "xbar"}),
    awaiting_body("act_buhlmann_empirical", {"X"}),
    awaiting_body("act_buhlmann_straub", {"X", "m"}),
    awaiting_body("act_cape_cod", {"T", "P"}),
    awaiting_body("act_chain_ladder_factors", {"T"}),
    awaiting_body("act_chain_ladder_reserve", {"T"}),
    awaiting_body("act_chain_ladder_simple_average", {"T"}),
    awaiting_body("act_expected_claims_method", {"P", "elr", "paid"}),
    awaiting_body("act_limited_fluctuation_full_credibility", {"p", "k"}),
    awaiting_body("act_limited_fluctuation_severity_aggregate", {"p", "k", "mean_x", "sd_x"}),
    awaiting_body("act_mack_standard_error", {"T"}),
    awaiting_body("act_partial_credibility", {"n", "n_full", "xbar", "M"}),
    awaiting_body("act_poisson_gamma_credibility", {"alpha", "theta", "counts"}),
};

}  // namespace qv::act
