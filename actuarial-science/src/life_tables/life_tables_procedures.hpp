#pragma once
// The procedures of life tables, survival models and survival
// estimation.
// One row each, in key order, its inputs in the model data's order; a row
// awaiting its body answers no question until the body is written.
#include "runner/procedure_entry.hpp"

namespace qv::act {

inline constexpr ProcedureEntry kLifeTablesProcedures[] = {
    awaiting_body("act_central_death_rate", {"m", "assumption"}),
    awaiting_body("act_commutation_functions", {"lx", "x0", "x", "i"}),
    awaiting_body("act_constant_force_mortality", {"mu", "t"}),
    awaiting_body("act_de_moivre_law", {"omega", "x", "t"}),
    awaiting_body("act_deferred_death_probability", {"lx", "x0", "x", "u", "t"}),
    awaiting_body("act_exponential_mle", {"times", "events", "t"}),
    awaiting_body("act_fractional_age", {"q", "s", "assumption"}),
    awaiting_body("act_gompertz_law", {"B", "c", "x", "t"}),
    awaiting_body("act_kaplan_meier", {"times", "events", "t"}),
    awaiting_body("act_life_expectancy", {"lx", "x0", "x"}),
    awaiting_body("act_life_table_functions", {"lx"}),
    awaiting_body("act_makeham_law", {"A", "B", "c", "x", "t"}),
    awaiting_body("act_nelson_aalen", {"times", "events", "t"}),
    awaiting_body("act_pure_endowment", {"lx", "x0", "x", "n", "i"}),
    awaiting_body("act_survival_probability", {"lx", "x0", "x", "t"}),
    awaiting_body("act_temporary_expectation", {"lx", "x0", "x", "n"}),
};

}  // namespace qv::act
