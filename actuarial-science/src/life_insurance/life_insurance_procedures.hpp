#pragma once
// The procedures of life annuities, life insurance and premiums.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "runner/procedure_entry.hpp"

namespace qv::act {

inline constexpr ProcedureEntry kLifeInsuranceProcedures[] = {
    awaiting_body("act_continuous_insurance_udd", {"q", "i"}),
    awaiting_body("act_deferred_annuity", {"q", "i", "u", "P"}),
    awaiting_body("act_deferred_insurance", {"q", "i", "u", "S"}),
    awaiting_body("act_endowment_insurance", {"q", "i", "n", "S"}),
    awaiting_body("act_gross_premium", {"q", "i", "S", "e0", "r", "c", "E"}),
    awaiting_body("act_loss_at_issue", {"q", "i", "S", "P"}),
    awaiting_body("act_mthly_annuity_udd", {"q", "i", "m"}),
    awaiting_body("act_net_premium_endowment", {"q", "i", "n", "S"}),
    awaiting_body("act_net_premium_limited_pay", {"q", "i", "h", "S"}),
    awaiting_body("act_net_premium_term", {"q", "i", "n", "S"}),
    awaiting_body("act_net_premium_whole_life", {"q", "i", "S"}),
    awaiting_body("act_temporary_annuity", {"q", "i", "n", "P"}),
    awaiting_body("act_term_insurance", {"q", "i", "n", "S"}),
    awaiting_body("act_whole_life_annuity", {"q", "i", "P"}),
    awaiting_body("act_whole_life_insurance", {"q", "i", "S"}),
    awaiting_body("act_woolhouse_approximation", {"a_due", "m", "i", "mu"}),
};

}  // namespace qv::act
