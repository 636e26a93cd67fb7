#include "life_insurance/gross_premium.hpp"

#include "support/body_idiom.hpp"
#include "support/gross_premium_expenses.hpp"

namespace qv::act {

using namespace qv::body;

V act_gross_premium(const V& q, const V& i, const V& S, const V& e0, const V& r, const V& c, const V& E) {
  check_death_probabilities(q, V::boolean(true), V());
  check_interest_rate(i);
  unwrap(check_expense_inputs(S, e0, r, c, E));

  auto [G, A, a_due] = unpack<3>(unwrap(gross_premium_with_expenses(q, i, S, e0, r, c, E)));
  // The premium for the sum insured alone; the loading from the unrounded two.
  V P = (S * A) / a_due;
  return finished({{"G", G}, {"P", P}, {"loading", G - P}});
}

}  // namespace qv::act
