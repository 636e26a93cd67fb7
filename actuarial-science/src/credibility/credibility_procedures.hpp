/*
 * Gathers the credibility and reserving bodies into one constant table of procedure entries, each
 * pairing a key string with its body function and the names of its inputs. The included headers
 * supply the bodies; the runner header supplies ProcedureEntry and the procedure template. The
 * rows are sorted by key, and for the bodies defined here each name list matches the function's
 * parameters one for one and in order.
 */
#pragma once
// The procedures of credibility and loss reserving.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "credibility/buhlmann_credibility.hpp"
#include "credibility/chain_ladder.hpp"
#include "credibility/empirical_credibility.hpp"
#include "credibility/expected_loss_ratio_methods.hpp"
#include "credibility/full_credibility_standards.hpp"
#include "credibility/mack_standard_error.hpp"
#include "credibility/partial_credibility.hpp"
#include "credibility/poisson_gamma_credibility.hpp"
#include "runner/procedure_entry.hpp"

namespace qv::act {

// Fourteen rows; a new procedure needs its header included above and its row inserted at its
// sorted place, its input names in parameter order.
inline constexpr ProcedureEntry kCredibilityProcedures[] = {
    procedure<"act_bornhuetter_ferguson", act_bornhuetter_ferguson>({"T", "P", "elr"}),
    procedure<"act_buhlmann_credibility", act_buhlmann_credibility>({"mu", "EPV", "VHM", "n", "xbar"}),
    procedure<"act_buhlmann_empirical", act_buhlmann_empirical>({"X"}),
    procedure<"act_buhlmann_straub", act_buhlmann_straub>({"X", "m"}),
    procedure<"act_cape_cod", act_cape_cod>({"T", "P"}),
    procedure<"act_chain_ladder_factors", act_chain_ladder_factors>({"T"}),
    procedure<"act_chain_ladder_reserve", act_chain_ladder_reserve>({"T"}),
    procedure<"act_chain_ladder_simple_average", act_chain_ladder_simple_average>({"T"}),
    procedure<"act_expected_claims_method", act_expected_claims_method>({"P", "elr", "paid"}),
    procedure<"act_limited_fluctuation_full_credibility", act_limited_fluctuation_full_credibility>({"p", "k"}),
    procedure<"act_limited_fluctuation_severity_aggregate", act_limited_fluctuation_severity_aggregate>(
        {"p", "k", "mean_x", "sd_x"}),
    procedure<"act_mack_standard_error", act_mack_standard_error>({"T"}),
    procedure<"act_partial_credibility", act_partial_credibility>({"n", "n_full", "xbar", "M"}),
    procedure<"act_poisson_gamma_credibility", act_poisson_gamma_credibility>({"alpha", "theta", "counts"}),
};

}  // namespace qv::act
