#pragma once
// The unit symbols a unit text may name, with the SI prefixes and the
// special names (degrees, revolutions, degrees Celsius).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "units/unit.hpp"

namespace qv {

struct UnitSymbol {
  std::string_view symbol;
  std::array<std::int8_t, kBaseQuantityCount> exponents;  // in BaseQuantity order
  double factor;
  bool prefixable;  // whether an SI prefix may precede the symbol

  Dim dim() const { return Dim::whole(exponents); }
};

// The table entry whose symbol is exactly `text` (case counts), or nullptr.
const UnitSymbol* unit_symbol_lookup(std::string_view text);

// The unit a whole symbol token names: the table, then the special names,
// then a prefix followed by a prefixable table symbol; nothing otherwise.
std::optional<Unit> resolve_unit_symbol(std::string_view token);

}  // namespace qv
