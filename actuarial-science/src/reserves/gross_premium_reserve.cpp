#include "reserves/gross_premium_reserve.hpp"

#include "reserves/table_slices.hpp"
#include "support/body_idiom.hpp"
#include "support/gross_premium_expenses.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

V act_gross_premium_reserve(const V& q, const V& i, const V& S, const V& e0, const V& r, const V& c, const V& E,
                            const V& t) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  unwrap(check_expense_inputs(S, e0, r, c, E));
  check_whole_number("the policy duration t", t, 0);
  require(t < len(q), "the duration t must lie inside the table");

  auto [G, A, a_due] = unpack<3>(unwrap(gross_premium_with_expenses(q, i, S, e0, r, c, E)));
  // The equivalence principle sets G so that the reserve at issue is nil.
  if (t == 0) return finished({{"V", 0.0}, {"G", G}});

  V v = 1.0 / (1.0 + i);
  V ahead = table_from(q, t);
  V m = len(ahead);
  V A_t = unwrap(insurance_epv(ahead, v, m));
  V a_t = unwrap(annuity_due_epv(ahead, v, m));
  // From t on every premium bears the renewal expense only. Not clamped.
  V claims = (S + E) * A_t;
  V expenses = c * a_t;
  V outgo = claims + expenses;
  V income = (G * (1.0 - r)) * a_t;
  V reserve = outgo - income;
  return finished({{"V", reserve}, {"G", G}});
}

}  // namespace qv::act
