/*
 * Draws truth values as a Karnaugh map in SVG. The first half of the variables, rounded down,
 * index the rows and the rest index the columns, both in Gray code order so that neighbouring
 * cells differ in one variable. Each cell looks up the value of its truth-table row, is shaded by
 * whether that value is non-zero and shows it as text. The given row is ringed.
 */
#include <algorithm>
#include <cmath>

#include "figures/escape_xml.hpp"
#include "figures/plot_frame.hpp"
#include "figures/svg_numbers.hpp"
#include "figures/truth_table_bodies.hpp"

namespace qv::figures {

namespace {

// Consecutive inputs give codes that differ in one bit: 0, 1, 3, 2 for 0 to 3.
std::uint64_t gray(std::uint64_t i) { return i ^ (i >> 1); }

std::string joined_names(const std::vector<std::string>& names, std::size_t begin, std::size_t end) {
  std::string out;
  for (std::size_t i = begin; i < end; ++i) out += (i > begin ? " " : "") + names[i];
  return escape_xml(out);
}

std::string cell_rect(const char* css_class, double x, double y, double size) {
  return std::string("<rect class=\"") + css_class + "\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) + "\" width=\"" +
         fixed1(size) + "\" height=\"" + fixed1(size) + "\"/>";
}

}  // namespace

std::string karnaugh_body(const std::vector<std::string>& variables, const std::vector<std::optional<double>>& values,
                          std::optional<std::size_t> ringed_row, const std::string& note) {
  std::string out;
  top_note(out, note);
  const std::size_t n = variables.size();
  if (n > kMaxTruthVariables) return out;
  // Five variables give 2 row variables and 3 column variables, a 4 x 8 map.
  const std::size_t row_vars = n / 2, column_vars = n - row_vars;
  const std::size_t rows = std::size_t{1} << row_vars, columns = std::size_t{1} << column_vars;
  // For a 4 x 8 map: min(47.5, 60, 48) = 47.5.
  const double s = std::min({380 / static_cast<double>(columns), 240 / static_cast<double>(rows), 48.0});
  const double f = std::clamp(0.4 * s, 8.0, 14.0);
  const double u = (380 - static_cast<double>(columns) * s) / 2 + 120;
  // The column variables head the map; the row variables stand to the left, above the row codes.
  out += "<text class=\"qvp-l\" x=\"" + fixed1(u + static_cast<double>(columns) * s / 2) +
         "\" y=\"48\" text-anchor=\"middle\">" + joined_names(variables, row_vars, n) +
         "</text><text class=\"qvp-l\" x=\"" + fixed1(u - 40) + "\" y=\"" + fixed1(68) + "\" text-anchor=\"end\">" +
         joined_names(variables, 0, row_vars) + "</text>";
  for (std::size_t j = 0; j < columns; ++j)
    out += "<text class=\"qvp-lt\" x=\"" + fixed1(u + (static_cast<double>(j) + 0.5) * s) + "\" y=\"" + fixed1(68) +
           "\" text-anchor=\"middle\">" + bits_text(gray(j), column_vars) + "</text>";
  for (std::size_t i = 0; i < rows; ++i) {
    const double y = 74 + static_cast<double>(i) * s;
    const double yc = y + s / 2;
    out += "<text class=\"qvp-lt\" x=\"" + fixed1(u - 6) + "\" y=\"" + fixed1(yc + 4) + "\" text-anchor=\"end\">" +
           bits_text(gray(i), row_vars) + "</text>";
    for (std::size_t j = 0; j < columns; ++j) {
      // The row variables are the high bits, matching a row number whose first variable is most
      // significant. With 3 column variables, i = 2 and j = 3 give (3 << 3) | 2 = 26.
      const std::size_t index = (gray(i) << column_vars) | gray(j);
      const double x = u + static_cast<double>(j) * s;
      // A value that is out of range or absent is drawn as an empty outlined cell.
      if (index < values.size() && values[index]) {
        const double v = *values[index];
        out += cell_rect(v != 0 ? "qvp-b" : "qvp-b4", x, y, s - 2);
        out += "<text class=\"qvp-bt\" x=\"" + fixed1(x + s / 2 - 1) + "\" y=\"" + fixed1(yc + 0.35 * f) +
               "\" text-anchor=\"middle\" font-size=\"" + shortest_number(f) + "\">" + escape_xml(fs4(v)) + "</text>";
      } else {
        out += cell_rect("qvp-f", x, y, s - 2);
      }
      // The ring is a slightly larger outline drawn over the cell.
      if (ringed_row == index) out += cell_rect("qvp-k", x - 2, y - 2, s + 2);
    }
  }
  return out;
}

}  // namespace qv::figures
