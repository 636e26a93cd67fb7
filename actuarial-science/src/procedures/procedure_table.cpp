/*
 * A fixed table of the model's 91 procedures, sorted by key, each with its input symbols, an
 * optional body and an optional runner of its own. Compile-time checks keep the keys distinct, in
 * byte order and between 12 and 42 bytes long. An index built at compile time groups the entries
 * by key length, so find_procedure compares a key only with the entries of the same length.
 * Entries without a body can still be found and report their inputs.
 */
#include "procedures/procedure_table.hpp"

#include <cstdint>

#include "procedures/annuities_certain.hpp"
#include "procedures/annuity_yield.hpp"
#include "procedures/cash_flows.hpp"
#include "procedures/compound_interest.hpp"
#include "procedures/loan_amortization.hpp"
#include "procedures/ratemaking.hpp"

namespace qv::act {

namespace {

// Entries without a body answer no question until their body is written.
constexpr ProcedureEntry kProcedures[] = {
    {"act_accumulated_value", {"P", "i", "t"}, act_accumulated_value},
    {"act_annuity_certain", {"n", "i"}, act_annuity_certain},
    {"act_annuity_yield", {"PV", "R", "n"}, act_annuity_yield, run_annuity_yield},
    {"act_bornhuetter_ferguson", {"T", "P", "elr"}},
    {"act_buhlmann_credibility", {"mu", "EPV", "VHM", "n", "xbar"}},
    {"act_buhlmann_empirical", {"X"}},
    {"act_buhlmann_straub", {"X", "m"}},
    {"act_cape_cod", {"T", "P"}},
    {"act_central_death_rate", {"m", "assumption"}},
    {"act_chain_ladder_factors", {"T"}},
    {"act_chain_ladder_reserve", {"T"}},
    {"act_chain_ladder_simple_average", {"T"}},
    {"act_commutation_functions", {"lx", "x0", "x", "i"}},
    {"act_compound_distribution_moments", {"EN", "VarN", "EX", "VarX"}},
    {"act_compound_poisson_moments", {"lam", "m1", "m2", "m3"}},
    {"act_constant_force_mortality", {"mu", "t"}},
    {"act_continuous_insurance_udd", {"q", "i"}},
    {"act_de_moivre_law", {"omega", "x", "t"}},
    {"act_deferred_annuity", {"q", "i", "u", "P"}},
    {"act_deferred_death_probability", {"lx", "x0", "x", "u", "t"}},
    {"act_deferred_insurance", {"q", "i", "u", "S"}},
    {"act_duration_convexity", {"amounts", "times", "i"}, act_duration_convexity},
    {"act_endowment_insurance", {"q", "i", "n", "S"}},
    {"act_expected_claims_method", {"P", "elr", "paid"}},
    {"act_exponential_coverage_modifications", {"theta", "d", "u", "c", "r"}},
    {"act_exponential_deductible", {"theta", "d"}},
    {"act_exponential_mle", {"times", "events", "t"}},
    {"act_force_of_interest", {"delta"}, act_force_of_interest},
    {"act_fractional_age", {"q", "s", "assumption"}},
    {"act_gompertz_law", {"B", "c", "x", "t"}},
    {"act_gross_premium", {"q", "i", "S", "e0", "r", "c", "E"}},
    {"act_gross_premium_reserve", {"q", "i", "S", "e0", "r", "c", "E", "t"}},
    {"act_increasing_decreasing_annuity", {"n", "i"}, act_increasing_decreasing_annuity},
    {"act_individual_risk_model", {"q", "b"}},
    {"act_interest_rate_conversion", {"i", "m"}, act_interest_rate_conversion},
    {"act_joint_life_last_survivor", {"qx", "qy", "i"}},
    {"act_kaplan_meier", {"times", "events", "t"}},
    {"act_life_expectancy", {"lx", "x0", "x"}},
    {"act_life_table_functions", {"lx"}},
    {"act_limited_fluctuation_full_credibility", {"p", "k"}},
    {"act_limited_fluctuation_severity_aggregate", {"p", "k", "mean_x", "sd_x"}},
    {"act_loan_amortization", {"L", "i", "n", "t"}, act_loan_amortization},
    {"act_lognormal_deductible", {"mu", "sigma", "d"}},
    {"act_loss_at_issue", {"q", "i", "S", "P"}},
    {"act_loss_ratio_rate_change", {"L", "EP", "F", "V", "Q"}, act_loss_ratio_rate_change},
    {"act_mack_standard_error", {"T"}},
    {"act_makeham_continuous_whole_life", {"A", "B", "c", "x", "i", "S", "t"}},
    {"act_makeham_law", {"A", "B", "c", "x", "t"}},
    {"act_mthly_annuity_udd", {"q", "i", "m"}},
    {"act_multiple_decrement_to_single", {"q1", "q2"}},
    {"act_negative_binomial_frequency", {"r", "beta", "k"}},
    {"act_nelson_aalen", {"times", "events", "t"}},
    {"act_net_premium_endowment", {"q", "i", "n", "S"}},
    {"act_net_premium_limited_pay", {"q", "i", "h", "S"}},
    {"act_net_premium_term", {"q", "i", "n", "S"}},
    {"act_net_premium_whole_life", {"q", "i", "S"}},
    {"act_nominal_to_effective_rate", {"rate", "m", "kind"}, act_nominal_to_effective_rate},
    {"act_normal_approximation_aggregate", {"mean", "var", "s"}},
    {"act_panjer_negative_binomial", {"r", "beta", "f", "smax"}},
    {"act_panjer_poisson", {"lam", "f", "smax"}},
    {"act_pareto_coverage_modifications", {"alpha", "theta", "d", "u", "c", "r"}},
    {"act_pareto_deductible", {"alpha", "theta", "d"}},
    {"act_partial_credibility", {"n", "n_full", "xbar", "M"}},
    {"act_perpetuity", {"i"}, act_perpetuity},
    {"act_poisson_frequency", {"lam", "k"}},
    {"act_poisson_gamma_credibility", {"alpha", "theta", "counts"}},
    {"act_policy_value_recursion", {"V", "P", "e", "i", "q", "S", "E"}},
    {"act_premium_principles", {"mean", "var", "theta", "principle"}},
    {"act_present_value_cash_flows", {"amounts", "times", "i"}, act_present_value_cash_flows},
    {"act_pure_endowment", {"lx", "x0", "x", "n", "i"}},
    {"act_pure_premium_rate", {"L", "X", "Fe", "V", "Q"}, act_pure_premium_rate},
    {"act_reserve_endowment", {"q", "i", "n", "S", "t"}},
    {"act_reserve_term", {"q", "i", "n", "S", "t"}},
    {"act_reserve_whole_life", {"q", "i", "S", "t"}},
    {"act_retrospective_reserve", {"q", "i", "S", "P", "t"}},
    {"act_reversionary_annuity", {"qx", "qy", "i", "P"}},
    {"act_single_loss_payment", {"x", "d", "u", "c"}},
    {"act_single_to_multiple_decrement", {"q1s", "q2s"}},
    {"act_stop_loss_premium", {"lam", "f", "d"}},
    {"act_survival_probability", {"lx", "x0", "x", "t"}},
    {"act_temporary_annuity", {"q", "i", "n", "P"}},
    {"act_temporary_expectation", {"lx", "x0", "x", "n"}},
    {"act_term_insurance", {"q", "i", "n", "S"}},
    {"act_thiele_endowment", {"mu", "delta", "n", "S", "t"}},
    {"act_var_tvar_exponential", {"theta", "p"}},
    {"act_var_tvar_lognormal", {"mu", "sigma", "p"}},
    {"act_var_tvar_normal", {"mu", "sigma", "p"}},
    {"act_var_tvar_pareto", {"alpha", "theta", "p"}},
    {"act_whole_life_annuity", {"q", "i", "P"}},
    {"act_whole_life_insurance", {"q", "i", "S"}},
    {"act_woolhouse_approximation", {"a_due", "m", "i", "mu"}},
};

// The length index stores entry positions as std::uint8_t, which holds while this count stays at
// most 255.
constexpr std::size_t kProcedureCount = std::size(kProcedures);
// One slot per possible key length: 42 - 12 + 1 = 31.
constexpr std::size_t kLengthCount = kLongestKey - kShortestKey + 1;

// Each key must lie within the length bounds and compare strictly greater, byte by byte, than the
// one before it. Strict order also proves the keys distinct.
constexpr bool keys_are_ordered_and_sized() {
  for (std::size_t k = 0; k < kProcedureCount; ++k) {
    const std::string_view key = kProcedures[k].key;
    if (key.size() < kShortestKey || key.size() > kLongestKey) return false;
    // Two equal neighbours fail this test, so a duplicated key stops the build.
    if (k > 0 && !(kProcedures[k - 1].key < key)) return false;
  }
  return true;
}
// Adding or removing an entry fails the build until this count is updated.
static_assert(kProcedureCount == 91);
static_assert(keys_are_ordered_and_sized(), "keys must be distinct, in order, 12 to 42 bytes long");

// The entries grouped by key length: those of length L are
// order[start[L - 12]] up to order[start[L - 11]].
struct LengthIndex {
  // Positions into kProcedures, grouped by key length and kept in table order within each group.
  std::array<std::uint8_t, kProcedureCount> order{};
  // One slot more than there are lengths, so start[slot + 1] exists even for the longest length.
  std::array<std::uint8_t, kLengthCount + 1> start{};
};

// A counting sort run at compile time. For each length from 12 to 42 it records where that
// length's group begins, then appends every entry of that length in table order. For example,
// act_cape_cod (12 bytes) falls in group 0 and act_perpetuity (14 bytes) in group 2. That is 31
// passes over 91 entries, all done by the compiler.
constexpr LengthIndex index_by_length() {
  LengthIndex index;
  std::size_t next = 0;
  for (std::size_t length = kShortestKey; length <= kLongestKey; ++length) {
    index.start[length - kShortestKey] = static_cast<std::uint8_t>(next);
    for (std::size_t k = 0; k < kProcedureCount; ++k) {
      if (kProcedures[k].key.size() == length) index.order[next++] = static_cast<std::uint8_t>(k);
    }
  }
  // The closing bound equals kProcedureCount, because the static_assert has already placed every
  // key within the length range.
  index.start[kLengthCount] = static_cast<std::uint8_t>(next);
  return index;
}

// Built at compile time from the constexpr table, so lookups do no setup work at run time.
constexpr LengthIndex kByLength = index_by_length();

}  // namespace

// The whole array in key order, as the static_assert enforces.
std::span<const ProcedureEntry> procedure_table() { return kProcedures; }

// A lookup compares at most the entries sharing the key's length. For example, "act_cape_cod" has
// 12 bytes, so it maps to slot 0.
const ProcedureEntry* find_procedure(std::string_view key) {
  // Rejecting lengths outside 12 to 42 first keeps slot and slot + 1 inside start's bounds.
  if (key.size() < kShortestKey || key.size() > kLongestKey) return nullptr;
  const std::size_t slot = key.size() - kShortestKey;
  // A length that no key has gives equal bounds, and the loop compares nothing.
  for (std::size_t k = kByLength.start[slot]; k < kByLength.start[slot + 1]; ++k) {
    const ProcedureEntry& entry = kProcedures[kByLength.order[k]];
    // Full byte comparison, case included; a key that only shares the length falls through to
    // nullptr.
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace qv::act
