#pragma once
// The dimension of a quantity: exact exponents of the eight base quantities.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "units/ratio.hpp"

namespace qv {

// Base quantities in exponent order; their units are kg, m, s, A, K, mol, cd
// and rad (angle is a dimension of its own).
enum class BaseQuantity : std::uint8_t { Mass, Length, Time, Current, Temperature, Amount, Luminous, Angle };

inline constexpr std::size_t kBaseQuantityCount = 8;

struct Dim {
  // Dimensionless by default. The zeros are spelled out: GCC 12 loses the
  // member initialisers of Ratio under `{}` once the same file has evaluated a
  // Dim at compile time.
  std::array<Ratio, kBaseQuantityCount> exponents = {Ratio{0, 1}, Ratio{0, 1}, Ratio{0, 1}, Ratio{0, 1},
                                                     Ratio{0, 1}, Ratio{0, 1}, Ratio{0, 1}, Ratio{0, 1}};

  // A dimension with whole exponents, in BaseQuantity order.
  static constexpr Dim whole(const std::array<std::int8_t, kBaseQuantityCount>& e) {
    Dim d;
    for (std::size_t i = 0; i < kBaseQuantityCount; ++i) d.exponents[i] = Ratio::whole(e[i]);
    return d;
  }
  static constexpr Dim base(BaseQuantity q) {
    Dim d;
    d.exponents[static_cast<std::size_t>(q)] = Ratio::whole(1);
    return d;
  }
  const Ratio& operator[](BaseQuantity q) const { return exponents[static_cast<std::size_t>(q)]; }
  Ratio& operator[](BaseQuantity q) { return exponents[static_cast<std::size_t>(q)]; }
  bool is_dimensionless() const { return *this == Dim(); }
  friend constexpr bool operator==(const Dim&, const Dim&) = default;
};

// Product and quotient: exponents added or subtracted. Every exponent times
// p/q. Nothing when an exponent does not fit (or q is 0).
std::optional<Dim> dim_mul(const Dim& a, const Dim& b);
std::optional<Dim> dim_div(const Dim& a, const Dim& b);
std::optional<Dim> dimension_pow(const Dim& d, std::int64_t p, std::int64_t q);

}  // namespace qv
