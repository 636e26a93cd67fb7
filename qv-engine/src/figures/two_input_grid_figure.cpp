/*
 * Shades a grid of one output's displayed value over two swept inputs. The grid side comes from
 * the sampler's remaining budget, and each combination is solved once. The display texts become at
 * most four categories in first-seen order, and each answered cell is drawn as a rectangle
 * reaching halfway to its neighbours. Axes, a ring at the entered inputs, a legend and a caption
 * explaining the blank cells follow. A grid that is too small, a fifth category, fewer than two
 * categories or fewer than eight answered cells decline the figure.
 */
#include <algorithm>
#include <cmath>

#include "figures/figure_kinds.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/plot_frame.hpp"
#include "figures/sample_inputs.hpp"
#include "figures/svg_numbers.hpp"
#include "figures/sweep_values.hpp"

namespace qv::figures {

namespace {

// A cell's column index into xs, row index into ys, and category index into categories.
struct Cell {
  std::size_t column, row, category;
};

// The edges of cell i along values: halfway to each neighbour.
std::pair<double, double> cell_edges(const std::vector<double>& v, std::size_t i) {
  // Inner edges are midpoints, and an end cell extends by half the gap to its neighbour; for v =
  // {1, 2, 4} this gives (0.5, 1.5), (1.5, 3) and (3, 5). A lone value gives a zero-width cell,
  // and v must not be empty, which the caller's check ensures.
  const double lo = i > 0 ? (v[i - 1] + v[i]) / 2 : (v.size() > 1 ? v[0] - (v[1] - v[0]) / 2 : v[0]);
  const std::size_t last = v.size() - 1;
  const double hi = i < last ? (v[i] + v[i + 1]) / 2 : (v.size() > 1 ? v[last] + (v[last] - v[last - 1]) / 2 : v[last]);
  return {lo, hi};
}

// What the blank cells stand for. Only cells that were solved and gave no
// short answer admit no answer; a cell cut short is never said to.
std::string blank_cells_note(std::size_t blank, std::size_t cut_short) {
  // With no cell cut short, every blank is said to admit no answer; blank 5 with 2 cut short
  // instead reads that 2 combinations are left blank and the other blank cells admit no answer.
  if (cut_short == 0) return " Blank cells admit no answer.";
  std::string note = " ";
  note += std::to_string(cut_short);
  note += cut_short == 1 ? " combination that would take too long to compute here is left blank"
                         : " combinations that would take too long to compute here are left blank";
  note += blank > cut_short ? "; the other blank cells admit no answer." : ".";
  return note;
}

}  // namespace

std::optional<FigureContent> two_input_grid_figure(FigureSampler& sampler, const FigureContext& context,
                                                   const SweepCandidate& a, const SweepCandidate& b) {
  const std::uint64_t n = sampler.remaining_samples();
  // The number of solves to spend is the smaller of 25 and the budget, raised to 60 % of the
  // budget and capped at 121. A budget of 30 gives 25 (side 5), 100 gives 60 (side 7) and 300
  // gives 121 (side 11). A budget of 20 gives 20 and side 4, so the figure declines.
  const std::uint64_t m = std::min<std::uint64_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(n, 25), n * 6 / 10), 121);
  const auto side = static_cast<std::size_t>(std::min(std::floor(std::sqrt(static_cast<double>(m))), 11.0));
  if (side < 5) return std::nullopt;
  const std::vector<double> xs = subsample_evenly(sweep_values(a, side - 1), side);
  const std::vector<double> ys = subsample_evenly(sweep_values(b, side - 1), side);
  if (xs.empty() || ys.empty()) return std::nullopt;

  std::vector<std::string> categories;
  std::vector<Cell> cells;
  std::size_t cut_short = 0;
  // Rows run over ys in the outer loop, so cells are stored row by row.
  for (std::size_t j = 0; j < ys.size(); ++j) {
    for (std::size_t i = 0; i < xs.size(); ++i) {
      SampleResult r = sampler.sample_solve(inputs_with_sample(inputs_with_sample(context.inputs, a, xs[i]), b, ys[j]));
      // A cell cut short by the budget or the work limit stays blank too, but
      // is counted apart: it says nothing about whether the inputs admit an
      // answer there.
      if (r.stop == SampleStop::Budget || r.stop == SampleStop::WorkLimit) ++cut_short;
      if (!r.answer) continue;
      const std::optional<std::string> text =
          entry_value_text(figure_outputs(sampler.pack(), sampler.key(), *r.answer), a.display_output);
      if (!text) continue;
      auto it = std::find(categories.begin(), categories.end(), *text);
      if (it == categories.end()) {
        // A fifth distinct text ends the whole figure at once, without solving the remaining
        // cells.
        if (categories.size() >= 4) return std::nullopt;
        categories.push_back(*text);
        it = categories.end() - 1;
      }
      cells.push_back({i, j, static_cast<std::size_t>(it - categories.begin())});
    }
  }
  if (categories.size() < 2 || cells.size() < 8) return std::nullopt;

  const auto [x0, x1] = widen_range(xs.front(), xs.back(), true);
  const auto [y0, y1] = widen_range(ys.front(), ys.back(), true);
  const AxisScale x = AxisScale::x_axis(x0, x1), y = AxisScale::y_axis(y0, y1);
  std::string out;
  for (const Cell& c : cells) {
    const auto [l, r] = cell_edges(xs, c.column);
    const auto [lo, hi] = cell_edges(ys, c.row);
    const double left = std::max(x.position(l), kPlotLeft), right = std::min(x.position(r), kPlotRight);
    // The higher value maps to the top edge; both edges are clipped to the plot box.
    const double top = std::max(y.position(hi), kPlotTop), bottom = std::min(y.position(lo), kPlotBottom);
    // Cells clipped to nothing, including zero-width ones, are skipped; the negated tests also
    // reject NaN edges.
    if (!(right > left) || !(bottom > top)) continue;
    out += "<rect class=\"" + shade_class("qvp-b", c.category) + "\" x=\"" + fixed1(left) + "\" y=\"" + fixed1(top) +
           "\" width=\"" + fixed1(right - left) + "\" height=\"" + fixed1(bottom - top) + "\"/>";
  }
  draw_axes(out, x, y, sweep_axis_title(a), sweep_axis_title(b), context.answer_summary);
  const std::string cx = fixed1(x.position(a.value)), cy = fixed1(y.position(b.value));
  out += "<circle class=\"qvp-k\" cx=\"" + cx + "\" cy=\"" + cy + "\" r=\"8\"/><circle class=\"qvp-m\" cx=\"" + cx +
         "\" cy=\"" + cy + "\" r=\"4\"/>";
  std::vector<LegendEntry> legend;
  // Legend entries use the same shade classes by index as the cells, so the colours match.
  for (std::size_t k = 0; k < categories.size(); ++k) legend.push_back({categories[k], shade_class("qvp-b", k)});
  legend_swatches(out, legend);

  const std::string target = capitalize_first(display_name(context.outputs, a.display_output.value_or("")));
  FigureContent content;
  content.body = std::move(out);
  content.title = shorten_label_trimmed(target, 50) + " over " + sweep_label(a) + " and " + sweep_label(b);
  content.description = target + " for " + std::to_string(cells.size()) + " " + std::to_string(xs.size()) + " x " +
                        std::to_string(ys.size()) + " combinations of " + sweep_label(a) + " and " + sweep_label(b) +
                        " around your inputs (the other inputs as entered); the ring marks your inputs, which give " +
                        entry_value_text(context.outputs, a.display_output).value_or("") + "." +
                        blank_cells_note(xs.size() * ys.size() - cells.size(), cut_short);
  return content;
}

}  // namespace qv::figures
