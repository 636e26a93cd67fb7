#include "support/gross_premium_expenses.hpp"

#include "support/body_idiom.hpp"
#include "support/life_table_expectations.hpp"

namespace qv::act {

using namespace qv::body;

PyResult check_expense_inputs(const V& S, const V& e0, const V& r, const V& c, const V& E) {
  return run_body([&] {
    check_positive("the sum insured S", tuple({S}));
    // Fractions of a premium: 0 allowed, the whole premium not.
    check_fraction("the initial expense fraction e0", e0, V::boolean(false), V::boolean(true));
    check_fraction("the renewal expense fraction r", r, V::boolean(false), V::boolean(true));
    check_non_negative("the per-policy expense c and the settlement expense E", tuple({c, E}));
    return V();
  });
}

PyResult gross_premium_with_expenses(const V& q, const V& i, const V& S, const V& e0, const V& r, const V& c,
                                     const V& E) {
  return run_body([&] {
    V v = 1.0 / (1.0 + i);
    V n = len(q);
    V A = unwrap(insurance_epv(q, v, n));
    V a_due = unwrap(annuity_due_epv(q, v, n));
    // What the premiums are worth once e0 of the first and r of the later
    // ones are spent: ä G - e0 G - r G (ä - 1).
    V den = a_due * (1.0 - r) - (e0 - r);
    require(0 < den, "the expense loadings take the whole premium");
    V G = ((S + E) * A + c * a_due) / den;
    return tuple({G, A, a_due});
  });
}

}  // namespace qv::act
