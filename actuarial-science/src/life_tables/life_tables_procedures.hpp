/*
 * Collects the bodies of the life-table headers into one constant array of ProcedureEntry rows
 * built by the procedure template, each pairing a name string with the function it calls and the
 * names of that function's inputs.
 */
#pragma once
// The procedures of life tables, survival models and survival
// estimation.
// One row each, in key order, its inputs in the model data's order.
#include "life_tables/closed_form_laws.hpp"
#include "life_tables/commutation_functions.hpp"
#include "life_tables/expectations_of_life.hpp"
#include "life_tables/exponential_fit.hpp"
#include "life_tables/fractional_ages.hpp"
#include "life_tables/life_table_functions.hpp"
#include "life_tables/makeham_laws.hpp"
#include "life_tables/survival_estimators.hpp"
#include "runner/procedure_entry.hpp"

namespace qv::act {

// Each list holds as many names as its function has parameters, in the same order;
// act_pure_endowment, for example, takes lx, x0, x, n and i, and act_gompertz_law has no A because
// its body fixes A at 0. A row added here needs a matching declaration in one of the included
// headers.
inline constexpr ProcedureEntry kLifeTablesProcedures[] = {
    procedure<"act_central_death_rate", act_central_death_rate>({"m", "assumption"}),
    procedure<"act_commutation_functions", act_commutation_functions>({"lx", "x0", "x", "i"}),
    procedure<"act_constant_force_mortality", act_constant_force_mortality>({"mu", "t"}),
    procedure<"act_de_moivre_law", act_de_moivre_law>({"omega", "x", "t"}),
    procedure<"act_deferred_death_probability", act_deferred_death_probability>({"lx", "x0", "x", "u", "t"}),
    procedure<"act_exponential_mle", act_exponential_mle>({"times", "events", "t"}),
    procedure<"act_fractional_age", act_fractional_age>({"q", "s", "assumption"}),
    procedure<"act_gompertz_law", act_gompertz_law>({"B", "c", "x", "t"}),
    procedure<"act_kaplan_meier", act_kaplan_meier>({"times", "events", "t"}),
    procedure<"act_life_expectancy", act_life_expectancy>({"lx", "x0", "x"}),
    procedure<"act_life_table_functions", act_life_table_functions>({"lx"}),
    procedure<"act_makeham_law", act_makeham_law>({"A", "B", "c", "x", "t"}),
    procedure<"act_nelson_aalen", act_nelson_aalen>({"times", "events", "t"}),
    procedure<"act_pure_endowment", act_pure_endowment>({"lx", "x0", "x", "n", "i"}),
    procedure<"act_survival_probability", act_survival_probability>({"lx", "x0", "x", "t"}),
    procedure<"act_temporary_expectation", act_temporary_expectation>({"lx", "x0", "x", "n"}),
};

}  // namespace qv::act
