#include "interest/loan_amortization.hpp"

#include <cstdint>
#include <utility>

#include "support/body_idiom.hpp"

namespace qv::act {

using namespace qv::body;

namespace {

// 1 - v^k cancels about log10(1/i) of its sixteen digits, and n R - L, the
// difference of two nearly equal amounts, about twice as many. Below 1% the
// total interest would show fewer than twelve correct digits (at 1e-12 it
// even turns negative), so the schedule is rebuilt from log1p and expm1.
constexpr double kSmallScheduleRate = 1e-2;

// A difference below this share of its larger operand has lost more than
// four of its sixteen digits.
constexpr double kCancelled = 1e-4;

// 1 - v^k, the present value of k payments of 1 times i.
class DiscountGap {
 public:
  DiscountGap(const V& i, const V& v) : v_(v), small_(i < kSmallScheduleRate) {
    if (small_) delta_ = log1p(i);
  }
  bool small() const { return small_; }
  V operator()(const V& k) const {
    if (small_) return -expm1(-(k * delta_));
    return 1.0 - pow(v_, k);
  }

 private:
  V v_, delta_;
  bool small_;
};

// n - a_n, the sum of 1 - v^k over k = 1 .. n: positive terms, no cancellation.
V payments_beyond_annuity(const DiscountGap& gap, const V& n) {
  V total = 0.0;
  std::int64_t count = to_i64(n);
  for (std::int64_t k = 1; k <= count; ++k) total += gap(V(k));
  return total;
}

}  // namespace

V act_loan_amortization(const V& L, const V& i, const V& n, const V& t) {
  check_positive("the loan amount L", tuple({L}));
  check_interest_rate(i);
  check_whole_number("the term n", n, 1);
  require(n <= 1000, "n must be at most 1000");
  check_whole_number("the payment number t", t, 1);
  require(t <= n, "the payment number t must lie between 1 and n");

  V v = 1.0 / (1.0 + i);
  DiscountGap gap(i, v);
  V a_n = gap(n) / i;
  V R = L / a_n;
  V B = R * gap(n - t + 1) / i;
  V interest_t = i * B;
  V principal_t = R - interest_t;
  // Early in a long loan at a high rate the interest is nearly all of R.
  if (principal_t < R * kCancelled) principal_t = R * pow(v, n - t + 1);
  V balance_t = R * gap(n - t) / i;
  V total_interest = gap.small() ? R * payments_beyond_annuity(gap, n) : n * R - L;
  return finished({{"R", R},
                   {"interest_t", interest_t},
                   {"principal_t", principal_t},
                   {"balance_t", balance_t},
                   {"total_interest", total_interest}});
}

}  // namespace qv::act
