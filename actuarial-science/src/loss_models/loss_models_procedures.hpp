/*
 * Pulls in every header that declares a loss-model body and lists the twenty bodies in
 * kLossModelsProcedures. Each row hands procedure a name string equal to the function it names,
 * the function itself, and the names of its inputs in the function's parameter order:
 * act_panjer_negative_binomial takes r, beta, f and smax, and its row lists exactly those. A new
 * body needs its header included here and a row placed at its key's sorted position.
 */
#pragma once
// The procedures of loss models and risk measures.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "loss_models/aggregate_losses.hpp"
#include "loss_models/claim_frequency.hpp"
#include "loss_models/compound_distributions.hpp"
#include "loss_models/coverage_modifications.hpp"
#include "loss_models/deductibles.hpp"
#include "loss_models/premium_principles.hpp"
#include "loss_models/risk_measures.hpp"
#include "runner/procedure_entry.hpp"

namespace qv::act {

// Rows run in key order from act_compound_distribution_moments to act_var_tvar_pareto; the string
// and the function in a row name the same body, so renaming a body changes both.
inline constexpr ProcedureEntry kLossModelsProcedures[] = {
    procedure<"act_compound_distribution_moments", act_compound_distribution_moments>({"EN", "VarN", "EX", "VarX"}),
    procedure<"act_compound_poisson_moments", act_compound_poisson_moments>({"lam", "m1", "m2", "m3"}),
    procedure<"act_exponential_coverage_modifications", act_exponential_coverage_modifications>(
        {"theta", "d", "u", "c", "r"}),
    procedure<"act_exponential_deductible", act_exponential_deductible>({"theta", "d"}),
    procedure<"act_individual_risk_model", act_individual_risk_model>({"q", "b"}),
    procedure<"act_lognormal_deductible", act_lognormal_deductible>({"mu", "sigma", "d"}),
    procedure<"act_negative_binomial_frequency", act_negative_binomial_frequency>({"r", "beta", "k"}),
    procedure<"act_normal_approximation_aggregate", act_normal_approximation_aggregate>({"mean", "var", "s"}),
    procedure<"act_panjer_negative_binomial", act_panjer_negative_binomial>({"r", "beta", "f", "smax"}),
    procedure<"act_panjer_poisson", act_panjer_poisson>({"lam", "f", "smax"}),
    procedure<"act_pareto_coverage_modifications", act_pareto_coverage_modifications>(
        {"alpha", "theta", "d", "u", "c", "r"}),
    procedure<"act_pareto_deductible", act_pareto_deductible>({"alpha", "theta", "d"}),
    procedure<"act_poisson_frequency", act_poisson_frequency>({"lam", "k"}),
    procedure<"act_premium_principles", act_premium_principles>({"mean", "var", "theta", "principle"}),
    procedure<"act_single_loss_payment", act_single_loss_payment>({"x", "d", "u", "c"}),
    procedure<"act_stop_loss_premium", act_stop_loss_premium>({"lam", "f", "d"}),
    procedure<"act_var_tvar_exponential", act_var_tvar_exponential>({"theta", "p"}),
    procedure<"act_var_tvar_lognormal", act_var_tvar_lognormal>({"mu", "sigma", "p"}),
    procedure<"act_var_tvar_normal", act_var_tvar_normal>({"mu", "sigma", "p"}),
    procedure<"act_var_tvar_pareto", act_var_tvar_pareto>({"alpha", "theta", "p"}),
};

}  // namespace qv::act
