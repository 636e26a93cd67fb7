#pragma once
// What solving a relation's closed forms for one quantity came to.
#include <string>
#include <variant>
#include <vector>

namespace qv {

struct FormOutcome {
  // One admissible value; `uncertainty` is an absolute error bound (may be
  // +infinity).
  struct Found {
    double value;
    double uncertainty;
  };
  // A given input violates its own sign; `name` is then the input's.
  struct InputSign {
    double value;
  };
  // Every real value found violates the target's sign.
  struct SignImpossible {
    std::vector<double> values;
  };
  struct NoRealValue {};
  struct Several {
    std::vector<double> values;  // in the order found
  };
  // Beyond the range of doubles: a positive decimal order overflows, a
  // negative one underflows.
  struct OutOfRange {
    double order;
  };
  // Cancellation leaves no digit of the value.
  struct Unreliable {};
  // The value would overflow with a sign (+1 or -1) the target does not allow.
  struct ImpossibleMagnitude {
    int sign;
    double order;
  };
  using Variant =
      std::variant<Found, InputSign, SignImpossible, NoRealValue, Several, OutOfRange, Unreliable, ImpossibleMagnitude>;

  std::string name;  // the quantity the outcome speaks of
  Variant result;

  template <class T>
  const T* as() const { return std::get_if<T>(&result); }
};

}  // namespace qv
