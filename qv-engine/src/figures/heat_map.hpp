#pragma once
// A table of numbers as a grid of shaded cells, and the reading of a computed
// value as such a table.
#include <optional>
#include <string>
#include <vector>

#include "json/json.hpp"

namespace qv::figures {

using Matrix = std::vector<std::vector<double>>;

// 1 to 40 rows of equal length 1 to 40, every entry a finite number.
std::optional<Matrix> matrix_from_json(const JsonValue& v);
// The grid body; a non-finite cell is drawn as an empty outlined cell.
std::string heat_map_figure(const Matrix& rows, const std::vector<std::string>& row_labels,
                            const std::vector<std::string>& column_labels, const std::string& note);

}  // namespace qv::figures
