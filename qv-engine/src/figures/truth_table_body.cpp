/*
 * Draws the row-per-assignment truth table as SVG markup. The note comes first, then a header of
 * variable names followed by column names, a vertical rule between the bit columns and the value
 * columns, and a rule under the header. Each row then shows its bits and, per column, a shaded box
 * or a dash. With more than kMaxTruthVariables variables only the note is returned.
 */
#include <algorithm>
#include <cmath>

#include "figures/escape_xml.hpp"
#include "figures/figure_labels.hpp"
#include "figures/plot_frame.hpp"
#include "figures/svg_numbers.hpp"
#include "figures/truth_table_bodies.hpp"

namespace qv::figures {

namespace {

// The geometry of the table, centred in the band from y 34 to 334.
struct TableLayout {
  // h is the row height and w the column width; the header takes one row, so the table is rows + 1
  // rows tall.
  double h, w, height, width, top, left, baseline, font;

  TableLayout(std::size_t n, std::size_t m) {
    const double rows = std::ldexp(1.0, static_cast<int>(n));
    // Header plus 2^n rows fit in 300 units, rows at most 24 high: n = 4 gives 300 / 17 ≈ 17.6,
    // filling the band; n = 2 gives 24, a 120-high table starting at y 124.
    h = std::min(300 / (rows + 1), 24.0);
    // Columns share 440 units, each at most 72: two variables and one column give 72 each, a
    // 216-wide table at left 152.
    w = std::min(440 / static_cast<double>(n + m), 72.0);
    height = h * (rows + 1);
    width = w * static_cast<double>(n + m);
    top = (300 - height) / 2 + 34;
    left = (520 - width) / 2;
    // 0.72 of the row height, taken from the height's own terms so that 16
    // rows give exactly 216 / 17.
    baseline = std::min(0.72 * 300 / (rows + 1), 0.72 * 24);
    // The font follows the baseline but stays between 8 and 14, so 16 rows use about 12.7 and four
    // rows use 14.
    font = std::clamp(baseline, 8.0, 14.0);
  }
};

std::string centred_text(const char* css_class, double x, double y, double font, const std::string& escaped) {
  return std::string("<text class=\"") + css_class + "\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) +
         "\" text-anchor=\"middle\" font-size=\"" + shortest_number(font) + "\">" + escaped + "</text>";
}

std::string rect(const std::string& css_class, double x, double y, double width, double height) {
  return "<rect class=\"" + css_class + "\" x=\"" + fixed1(x) + "\" y=\"" + fixed1(y) + "\" width=\"" +
         fixed1(width) + "\" height=\"" + fixed1(height) + "\"/>";
}

std::string line(double x1, double y1, double x2, double y2) {
  return "<line class=\"qvp-g\" x1=\"" + fixed1(x1) + "\" y1=\"" + fixed1(y1) + "\" x2=\"" + fixed1(x2) +
         "\" y2=\"" + fixed1(y2) + "\"/>";
}

}  // namespace

std::string truth_table_body(const std::vector<std::string>& variables, const std::vector<TruthColumn>& columns,
                             std::optional<std::size_t> ringed_row, const std::string& note) {
  std::string out;
  top_note(out, note);
  const std::size_t n = variables.size(), m = columns.size();
  if (n > kMaxTruthVariables) return out;
  const TableLayout t(n, m);
  // Labels get one character per 6.8 units of column width, at least three; a 72-wide column
  // allows ten.
  const auto label_chars = static_cast<std::size_t>(std::max(std::floor(t.w / 6.8), 3.0));
  for (std::size_t j = 0; j < n + m; ++j) {
    const std::string& label = j < n ? variables[j] : columns[j - n].name;
    out += centred_text("qvp-bt", t.left + (static_cast<double>(j) + 0.5) * t.w, t.top + t.baseline, t.font,
                        escape_xml(shorten_label_trimmed(label, label_chars)));
  }
  out += line(t.left + static_cast<double>(n) * t.w, t.top, t.left + static_cast<double>(n) * t.w, t.top + t.height);
  out += line(t.left, t.top + t.h, t.left + t.width, t.top + t.h);
  const std::size_t rows = std::size_t{1} << n;
  for (std::size_t r = 0; r < rows; ++r) {
    const double y = t.top + static_cast<double>(r + 1) * t.h;
    const std::vector<int> bits = row_bits(r, n);
    for (std::size_t i = 0; i < n; ++i)
      out += centred_text("qvp-t", t.left + (static_cast<double>(i) + 0.5) * t.w, y + t.baseline, t.font,
                          bits[i] ? "1" : "0");
    for (std::size_t k = 0; k < m; ++k) {
      const double x0 = t.left + static_cast<double>(n + k) * t.w;
      const std::vector<std::optional<double>>& values = columns[k].values;
      // A value list shorter than the row count, or an absent value, shows a dash instead of a
      // box.
      if (r < values.size() && values[r]) {
        const double v = *values[r];
        out += rect(v != 0 ? "qvp-b" : "qvp-b4", x0 + 3, y + 1, t.w - 6, t.h - 2);
        out += centred_text("qvp-bt", x0 + t.w / 2, y + t.baseline, t.font, escape_xml(fs4(v)));
      } else {
        out += centred_text("qvp-t", x0 + t.w / 2, y + t.baseline, t.font, "-");
      }
    }
    // An empty ringed_row never equals r, so no row is outlined; the outline reaches 2 units past
    // each side of the table.
    if (ringed_row == r) out += rect("qvp-k", t.left - 2, y, t.width + 4, t.h);
  }
  return out;
}

}  // namespace qv::figures
