#pragma once
// The values expression evaluation computes with: a complex number as a
// plain pair of doubles (every operation spelled out, so that the order of
// the floating-point steps is ours and not the library's), and the same
// value with a bound on its accumulated rounding error.
#include <cmath>

namespace qv {

struct ComplexValue {
  double re = 0.0;
  double im = 0.0;

  bool is_real() const { return im == 0.0; }
  bool is_finite() const { return std::isfinite(re) && std::isfinite(im); }
  // |z| without overflow in the squares.
  double modulus() const { return std::hypot(re, im); }

  friend bool operator==(const ComplexValue&, const ComplexValue&) = default;
};

// `err` bounds the distance between `value` and the exact value; it may be
// +infinity.
struct BoundedValue {
  ComplexValue value;
  double err = 0.0;
};

// 2^-52, the unit of relative rounding error the bounds are counted in.
inline constexpr double kRoundingUnit = 0x1p-52;

}  // namespace qv
