#pragma once
// The sign a relation quantity must have.
#include <string_view>

namespace qv {

enum class SignRule { Any, Nonnegative, Positive };

// "nonnegative" and "positive"; every other text imposes nothing.
inline SignRule sign_rule(std::string_view sign) {
  if (sign == "nonnegative") return SignRule::Nonnegative;
  if (sign == "positive") return SignRule::Positive;
  return SignRule::Any;
}

inline bool violates_sign(SignRule rule, double v) {
  return (rule == SignRule::Nonnegative && v < 0.0) || (rule == SignRule::Positive && v <= 0.0);
}

// Whether a value known only by its sign (+1 or -1) may have that sign.
inline bool sign_allowed(SignRule rule, int sign) { return rule == SignRule::Any || sign == 1; }

}  // namespace qv
