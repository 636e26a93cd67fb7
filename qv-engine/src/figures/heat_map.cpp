/*
 * Turns a computed JSON value into a numeric grid and draws a grid as SVG cells. matrix_from_json
 * accepts only rectangular tables of finite numbers. heat_map_figure sizes square cells to fit and
 * shades each cell by its sign and by its size against the largest absolute value. It prints the
 * values in small grids and thins the axis labels of large ones.
 */
#include "figures/heat_map.hpp"

#include <algorithm>
#include <cmath>

#include "figures/escape_xml.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/plot_frame.hpp"
#include "figures/svg_numbers.hpp"
#include "num/number_print.hpp"

namespace qv::figures {

std::optional<Matrix> matrix_from_json(const JsonValue& v) {
  if (!v.is_array() || v.as_array().empty() || v.as_array().size() > 40) return std::nullopt;
  Matrix rows;
  for (const JsonValue& row : v.as_array()) {
    if (!row.is_array()) return std::nullopt;
    std::optional<std::vector<double>> numbers = json_finite_numbers(row.as_array());
    if (!numbers || numbers->empty() || numbers->size() > 40) return std::nullopt;
    // Every row must match the first row's length, so ragged tables are refused.
    if (!rows.empty() && numbers->size() != rows.front().size()) return std::nullopt;
    rows.push_back(std::move(*numbers));
  }
  return rows;
}

std::string heat_map_figure(const Matrix& rows, const std::vector<std::string>& row_labels,
                            const std::vector<std::string>& column_labels, const std::string& note) {
  std::string out;
  top_note(out, note);
  const std::size_t r_count = rows.size();
  const std::size_t c_count = rows.empty() ? 0 : rows.front().size();
  if (r_count == 0 || c_count == 0) return out;
  const double R = static_cast<double>(r_count), C = static_cast<double>(c_count);
  // Square cells fit an area 394 wide and 254 high, at most 70 each: 3 x 3 gives min(131.3, 84.7,
  // 70) = 70.
  const double cell = std::min({394.0 / C, 254.0 / R, 70.0});
  double m = 0;
  for (const auto& row : rows)
    for (double v : row)
      if (std::isfinite(v)) m = std::max(m, std::fabs(v));
  // Centres the grid horizontally in the area that starts at x 110; for 3 columns of 70, x0 = (394
  // - 210) / 2 + 110 = 202.
  const double x0 = (394 - cell * C) * 0.5 + 110;
  const double fs = std::clamp(cell * 0.32, 8.0, 14.0);
  // Values are printed only up to 144 cells, such as a 12 x 12 grid.
  const bool texts = r_count * c_count <= 144;
  for (std::size_t r = 0; r < r_count; ++r) {
    // The loop is also bounded by each row's own length, so a shorter row is never read past its
    // end.
    for (std::size_t c = 0; c < rows[r].size() && c < c_count; ++c) {
      const double v = rows[r][c];
      const double x = static_cast<double>(c) * cell + x0, y = static_cast<double>(r) * cell + 52;
      if (!std::isfinite(v)) {
        out += "<rect class=\"qvp-f\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) + "\" width=\"" + fixed1(cell) +
               "\" height=\"" + fixed1(cell) + "\"/>";
        continue;
      }
      // Opacity grows linearly from 0.12 to 0.90 as |v| grows against the largest finite |v|; a
      // grid of zeros takes 0.12 everywhere.
      const double opacity = m == 0 ? 0.12 : 0.12 + 0.78 * std::fabs(v) / m;
      out += std::string("<rect class=\"") + (v < 0 ? "qvp-hn" : "qvp-hp") + "\" x=\"" + fixed1(x) + "\" y=\"" +
             fixed1(y) + "\" width=\"" + fixed1(cell - 1) + "\" height=\"" + fixed1(cell - 1) + "\" fill-opacity=\"" +
             fixed2(opacity) + "\"/>";
      if (texts)
        out += "<text class=\"qvp-ht\" x=\"" + fixed1(x + cell / 2) + "\" y=\"" + fixed1(y + cell / 2 + 0.35 * fs) +
               "\" text-anchor=\"middle\" font-size=\"" + shortest_number(fs) + "\">" +
               escape_xml(format_significant(v, 3)) + "</text>";
    }
  }
  const double lfs = std::clamp(cell * 0.6, 8.0, 12.0);
  // Labels every rs-th row so that at most 16 labels show: 40 rows give rs = 3.
  const std::size_t rs = std::max<std::size_t>((r_count + 15) / 16, 1);
  const std::size_t cs = std::max<std::size_t>((c_count + 15) / 16, 1);
  for (std::size_t i = 0; i < row_labels.size(); i += rs)
    out += "<text class=\"qvp-lt\" x=\"" + fixed1(x0 - 5) + "\" y=\"" +
           fixed1((static_cast<double>(i) + 0.5) * cell + 52 + 4) + "\" text-anchor=\"end\" font-size=\"" +
           shortest_number(lfs) + "\">" + escape_xml(shorten_label_trimmed(row_labels[i], 10)) + "</text>";
  // The characters kept per column label grow with the width that cs columns cover, between 2 and
  // 8; one column of 70 gives floor(9.33) = 8.
  const auto k = static_cast<std::size_t>(std::clamp(std::floor(cell * static_cast<double>(cs) / 7.5), 2.0, 8.0));
  for (std::size_t j = 0; j < column_labels.size(); j += cs)
    out += "<text class=\"qvp-lt\" x=\"" + fixed1((static_cast<double>(j) + 0.5) * cell + x0) + "\" y=\"" +
           fixed1(R * cell + 52 + 15) + "\" text-anchor=\"middle\" font-size=\"" + shortest_number(lfs) + "\">" +
           escape_xml(shorten_label_left(column_labels[j], k)) + "</text>";
  return out;
}

}  // namespace qv::figures
