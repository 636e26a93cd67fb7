#pragma once
// The procedures of loss models and risk measures.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "runner/procedure_entry.hpp"

namespace qv::act {

inline constexpr ProcedureEntry kLossModelsProcedures[] = {
    awaiting_body("act_compound_distribution_moments", {"EN", "VarN", "EX", "VarX"}),
    awaiting_body("act_compound_poisson_moments", {"lam", "m1", "m2", "m3"}),
    awaiting_body("act_exponential_coverage_modifications", {"theta", "d", "u", "c", "r"}),
    awaiting_body("act_exponential_deductible", {"theta", "d"}),
    awaiting_body("act_individual_risk_model", {"q", "b"}),
    awaiting_body("act_lognormal_deductible", {"mu", "sigma", "d"}),
    awaiting_body("act_negative_binomial_frequency", {"r", "beta", "k"}),
    awaiting_body("act_normal_approximation_aggregate", {"mean", "var", "s"}),
    awaiting_body("act_panjer_negative_binomial", {"r", "beta", "f", "smax"}),
    awaiting_body("act_panjer_poisson", {"lam", "f", "smax"}),
    awaiting_body("act_pareto_coverage_modifications", {"alpha", "theta", "d", "u", "c", "r"}),
    awaiting_body("act_pareto_deductible", {"alpha", "theta", "d"}),
    awaiting_body("act_poisson_frequency", {"lam", "k"}),
    awaiting_body("act_premium_principles", {"mean", "var", "theta", "principle"}),
    awaiting_body("act_single_loss_payment", {"x", "d", "u", "c"}),
    awaiting_body("act_stop_loss_premium", {"lam", "f", "d"}),
    awaiting_body("act_var_tvar_exponential", {"theta", "p"}),
    awaiting_body("act_var_tvar_lognormal", {"mu", "sigma", "p"}),
    awaiting_body("act_var_tvar_normal", {"mu", "sigma", "p"}),
    awaiting_body("act_var_tvar_pareto", {"alpha", "theta", "p"}),
};

}  // namespace qv::act
