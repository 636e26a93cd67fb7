#pragma once
// The pieces a formula capability's answer and messages are built from:
// symbol lookups, names as shown, units of kinds and values with units.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "expr/symbol_values.hpp"
#include "pack/quantity_kind.hpp"
#include "pack/relation.hpp"

namespace qv {

// Nothing when the relation has no symbol of that name.
const RelationSymbol* find_relation_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name);

std::vector<std::string> names_except(const std::vector<std::string>& names, std::string_view name);

// (name, value) for each name; every name must be in `values`.
std::vector<std::pair<std::string, double>> given_values(const std::vector<std::string>& names,
                                                         const SymbolValues& values);

// Each name with every "_" shown as a blank.
std::vector<std::string> display_names(const std::vector<std::string>& names);
std::string display_name(std::string_view name);

// Each value with 6 significant digits.
std::vector<std::string> format_values6(const std::vector<double>& values);

// "{name}='... {unit}'" for every symbol but `except`, in order.
std::vector<std::string> example_assignments(const std::vector<RelationSymbol>& symbols, const QuantityKinds& kinds,
                                             std::string_view except);

// "{name} ({description}, {unit})" for each missing name, the kind's name
// standing in for an empty description.
std::vector<std::string> needs_descriptions(const std::vector<RelationSymbol>& symbols, const QuantityKinds& kinds,
                                            const std::vector<std::string>& missing);

// The value with 4 significant digits, then a blank and the unit unless the
// unit is empty.
std::string format_value_unit(double value, std::string_view unit);

}  // namespace qv
