/*
 * Gathers the life annuity, insurance and premium bodies into one constant table. Each row binds a
 * procedure name to its body function. It also lists, as strings, the names of the inputs that
 * body takes, in the order of the function's parameters. There are sixteen rows, from
 * act_continuous_insurance_udd to act_woolhouse_approximation.
 */
#pragma once
// The procedures of life annuities, life insurance and premiums.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "life_insurance/continuous_benefits.hpp"
#include "life_insurance/deferred_benefits.hpp"
#include "life_insurance/discrete_insurance.hpp"
#include "life_insurance/gross_premium.hpp"
#include "life_insurance/life_annuities.hpp"
#include "life_insurance/loss_at_issue.hpp"
#include "life_insurance/mthly_annuities.hpp"
#include "life_insurance/net_premiums.hpp"
#include "runner/procedure_entry.hpp"

namespace qv::act {

// Being inline constexpr, the table is built at compile time and has one definition for every file
// that includes this header. Adding a body means including its header above and inserting its row
// where its name sorts, with the input names in the parameter order of its function.
inline constexpr ProcedureEntry kLifeInsuranceProcedures[] = {
    procedure<"act_continuous_insurance_udd", act_continuous_insurance_udd>({"q", "i"}),
    procedure<"act_deferred_annuity", act_deferred_annuity>({"q", "i", "u", "P"}),
    procedure<"act_deferred_insurance", act_deferred_insurance>({"q", "i", "u", "S"}),
    procedure<"act_endowment_insurance", act_endowment_insurance>({"q", "i", "n", "S"}),
    procedure<"act_gross_premium", act_gross_premium>({"q", "i", "S", "e0", "r", "c", "E"}),
    procedure<"act_loss_at_issue", act_loss_at_issue>({"q", "i", "S", "P"}),
    procedure<"act_mthly_annuity_udd", act_mthly_annuity_udd>({"q", "i", "m"}),
    procedure<"act_net_premium_endowment", act_net_premium_endowment>({"q", "i", "n", "S"}),
    procedure<"act_net_premium_limited_pay", act_net_premium_limited_pay>({"q", "i", "h", "S"}),
    procedure<"act_net_premium_term", act_net_premium_term>({"q", "i", "n", "S"}),
    procedure<"act_net_premium_whole_life", act_net_premium_whole_life>({"q", "i", "S"}),
    procedure<"act_temporary_annuity", act_temporary_annuity>({"q", "i", "n", "P"}),
    procedure<"act_term_insurance", act_term_insurance>({"q", "i", "n", "S"}),
    procedure<"act_whole_life_annuity", act_whole_life_annuity>({"q", "i", "P"}),
    procedure<"act_whole_life_insurance", act_whole_life_insurance>({"q", "i", "S"}),
    procedure<"act_woolhouse_approximation", act_woolhouse_approximation>({"a_due", "m", "i", "mu"}),
};

}  // namespace qv::act
