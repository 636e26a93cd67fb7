#pragma once
// The two drawings of a truth table: one row per assignment (up to four
// variables) and a Karnaugh map of cells (five or six).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "figures/truth_table_helpers.hpp"

namespace qv::figures {

// A table of the variables' bits and the columns' values, one row per
// assignment, centred on the canvas; the ringed row outlined.
std::string truth_table_body(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                             std::optional<std::size_t> ringed_row, const std::string& note);
// A grid whose rows stand for the first half of the variables and whose
// columns for the rest, both in reflected Gray-code order, so that
// neighbouring cells differ in one variable; the ringed cell outlined.
std::string karnaugh_body(const std::vector<std::string>& variables, const std::vector<std::optional<double>>& values,
                          std::optional<std::size_t> ringed_row, const std::string& note);

}  // namespace qv::figures
