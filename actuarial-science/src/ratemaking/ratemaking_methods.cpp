#include "ratemaking/ratemaking_methods.hpp"

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

void require_variable_expense_ratio(const V& V_) {
  check_fraction("the variable expense ratio V", V_, V::boolean(false), V::boolean(true));
}

// Tested directly rather than by a shared check, so that a profit provision
// that is not finite gets this message too.
void require_profit_provision(const V& Q) {
  bool ok = finite(Q) && -V(0.5) < Q && Q < 1;
  require(ok, "the profit provision Q must lie between -50% and 100%");
}

// The loss ratio left after variable expenses and profit, V taken off first.
// The test is on the computed double: V = 0.6 with Q = 0.4 leaves exactly 0.
V permissible_loss_ratio(const V& V_, const V& Q) {
  V permissible = (1.0 - V_) - Q;
  require(0 < permissible, "the variable expenses and profit leave nothing for losses");
  return permissible;
}

}  // namespace

V act_pure_premium_rate(const V& L, const V& X, const V& Fe, const V& V_, const V& Q) {
  check_non_negative("the losses and the fixed expense per exposure", tuple({L, Fe}));
  check_positive("the exposures", tuple({X}));
  require_variable_expense_ratio(V_);
  require_profit_provision(Q);
  V permissible = permissible_loss_ratio(V_, Q);

  V pure_premium = L / X;
  V rate = (pure_premium + Fe) / permissible;
  return finished({{"pure_premium", pure_premium}, {"rate", rate}});
}

V act_loss_ratio_rate_change(const V& L, const V& EP, const V& F, const V& V_, const V& Q) {
  check_non_negative("the losses", tuple({L}));
  check_positive("the earned premium at current rates", tuple({EP}));
  check_fraction("the fixed expense ratio F", F, V::boolean(false), V::boolean(true));
  require_variable_expense_ratio(V_);
  require_profit_provision(Q);
  V permissible = permissible_loss_ratio(V_, Q);

  V loss_ratio = L / EP;
  V change = ((loss_ratio + F) / permissible) - 1.0;
  return finished({{"change", change}, {"loss_ratio", loss_ratio}, {"permissible", permissible}});
}

}  // namespace qv::act
