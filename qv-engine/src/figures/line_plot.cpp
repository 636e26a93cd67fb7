/*
 * Plots how the answer's outputs change as one input sweeps its range, with every other input held
 * as entered. A Sweep gathers Samples by asking the FigureSampler to solve at chosen x values.
 * Each Sample keeps one value per series ref and an optional display text. line_plot_figure fills
 * the Sweep in stepping mode for dense candidates and in spread mode otherwise. It then sorts the
 * samples and gives up when too few are informative or when the values are flat with nothing to
 * shade. The survivors become chart series, shaded bands, a marker and the title and description.
 * Sweep keeps references to the sampler, context and candidate, so all three must outlive it.
 */
#include "figures/line_plot.hpp"

#include <algorithm>
#include <cmath>

#include "figures/figure_labels.hpp"
#include "figures/figure_values.hpp"
#include "figures/multi_series_chart.hpp"
#include "figures/sample_inputs.hpp"
#include "figures/svg_numbers.hpp"
#include "figures/sweep_values.hpp"
#include "text/unicode.hpp"

namespace qv::figures {

namespace {

// values[k] belongs to the candidate's series[k]. A sample whose inputs have no answer keeps every
// value empty and has no text.
struct Sample {
  double x = 0;
  std::vector<std::optional<double>> values;  // one per series ref
  std::optional<std::string> text;
  // Only samples with a text or at least one value count toward the informative totals used in
  // every threshold below.
  bool informative() const {
    return text || std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
  }
};

// The samples of one plot and the values that took too long to solve.
class Sweep {
 public:
  // Keeps references only; the caller's sampler, context and candidate must stay alive for the
  // Sweep's whole life.
  Sweep(FigureSampler& sampler, const FigureContext& context, const SweepCandidate& c)
      : sampler_(sampler), context_(context), c_(c) {}

  // Fills values in c_.series order, which keeps the index pairing that line_plot_figure relies on
  // when it builds series k.
  Sample from_outputs(double x, const std::vector<FigureOutput>& outputs) const {
    Sample s{x, {}, std::nullopt};
    for (const OutputRef& ref : c_.series) s.values.push_back(value_ref_number(outputs, ref));
    if (c_.display_output) s.text = entry_value_text(outputs, c_.display_output);
    return s;
  }
  // The base sample at the entered value reuses the outputs already computed for the entered
  // inputs, so it costs no solve.
  void add_base() { samples.push_back(from_outputs(c_.value, context_.outputs)); }

  // One solve at x. A refusal for budget leaves no sample: it says nothing
  // about whether the inputs admit an answer there.
  void solve_at(double x) {
    SampleResult r = sampler_.sample_solve(inputs_with_sample(context_.inputs, c_, x));
    switch (r.stop) {
      case SampleStop::Solved:
        samples.push_back(from_outputs(x, figure_outputs(sampler_.pack(), sampler_.key(), *r.answer)));
        break;
      // A work-limit stop goes into too_long, so visit never retries that x and the description
      // can count it as left out.
      case SampleStop::WorkLimit: too_long.push_back(x); break;
      // A no-answer stop still records x, with one empty value per series, so it counts in the
      // sample total but not as informative.
      case SampleStop::NoAnswer: samples.push_back(Sample{x, std::vector<std::optional<double>>(c_.series.size()), {}});
        break;
      case SampleStop::Budget: break;
    }
  }

  // Walks xs in bisection_order and skips any x already sampled or already too slow, compared with
  // exact equality. While the sampler's gates are closed, only the base point can still be added.
  void visit(const std::vector<double>& xs) {
    // Relative tolerance for matching the entered value, e.g. value 5 gives 5e-12. The 1e-300
    // floor keeps it positive when the value is 0.
    const double tolerance = std::max(std::fabs(c_.value), 1e-300) * 1e-12;
    for (std::size_t i : bisection_order(xs.size())) {
      const double x = xs[i];
      const bool seen = std::any_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.x == x; }) ||
                        std::find(too_long.begin(), too_long.end(), x) != too_long.end();
      if (seen) continue;
      if (std::fabs(x - c_.value) <= tolerance) {
        add_base();
      } else if (sampler_.gates_open()) {
        solve_at(x);
      }
    }
  }

  std::size_t informative() const {
    return static_cast<std::size_t>(std::count_if(samples.begin(), samples.end(), [](const Sample& s) {
      return s.informative();
    }));
  }

  // A stable sort keeps the insertion order of samples that share an x.
  void sort() {
    std::stable_sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.x < b.x; });
  }

  std::vector<Sample> samples;
  std::vector<double> too_long;

 private:
  FigureSampler& sampler_;
  const FigureContext& context_;
  const SweepCandidate& c_;
};

// Adds the base, then tries whole-number offsets below and then above the entered value: ±1, ±2
// and so on, up to ±400. It stops at 16 informative samples, when the gates close or after
// max_tries solves. Fewer than 24 points count as 24, so points 10 allows 96 tries and points 50
// allows 200. An x outside the candidate's bounds is skipped and does not use up a try.
void stepping_mode(Sweep& sweep, FigureSampler& sampler, const SweepCandidate& c, std::size_t points) {
  sweep.add_base();
  const std::size_t max_tries = 4 * std::max<std::size_t>(points, 24);
  std::size_t tries = 0;
  for (int k = 1; k <= 400; ++k) {
    for (double x : {c.value - k, c.value + k}) {
      if (sweep.informative() >= 16 || !sampler.gates_open() || tries >= max_tries) return;
      if ((c.lower && x < *c.lower) || (c.upper && x > *c.upper)) continue;
      sweep.solve_at(x);
      ++tries;
    }
  }
}

// Samples the spread of sweep values, with at least 3 points. Only for a plain candidate (no step,
// no explicit points, not integer) where at least one sample is informative but fewer than half
// are, and at least 8 samples remain in the budget, does it add a finer pass around the
// informative stretch.
void spread_mode(Sweep& sweep, FigureSampler& sampler, const SweepCandidate& c, std::size_t points) {
  sweep.visit(sweep_values(c, std::max<std::size_t>(points, 3)));
  sweep.sort();
  const bool plain = !c.step && !c.explicit_points && !c.integer;
  const std::size_t informative = sweep.informative();
  if (!plain || informative == 0 || 2 * informative >= sweep.samples.size() || sampler.remaining_samples() < 8) return;
  // f and l become the first and last informative indices of the sorted samples. The guard above
  // ensures at least one exists.
  std::size_t f = 0, l = 0;
  bool found = false;
  for (std::size_t i = 0; i < sweep.samples.size(); ++i)
    if (sweep.samples[i].informative()) {
      if (!found) f = i;
      l = i;
      found = true;
    }
  // The refined range reaches one sample past each end of the informative stretch, into the
  // uninformative neighbours, and is clamped at the ends of the list.
  const double lo = sweep.samples[f == 0 ? 0 : f - 1].x;
  const double hi = sweep.samples[l + 1 < sweep.samples.size() ? l + 1 : l].x;
  const std::uint64_t n = sampler.remaining_samples();
  // m = min(max(min(n, 8), n/2), 25). For example n 10 gives 8, n 40 gives 20 and n 100 gives 25.
  const std::uint64_t m = std::min<std::uint64_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(n, 8), n / 2), 25);
  if (m < 2) return;
  std::vector<double> xs;
  // j runs from 1 to m-1, giving m-1 points strictly between lo and hi; m 8 gives 7 points.
  for (std::uint64_t j = 1; j < m; ++j)
    xs.push_back(lo + (hi - lo) * static_cast<double>(j) / static_cast<double>(m));
  sweep.visit(xs);
}

// An empty unit or "1" adds nothing; any other unit is appended after a space.
std::string unit_suffix(const SweepCandidate& c) {
  return c.display_unit.empty() || c.display_unit == "1" ? "" : " " + c.display_unit;
}

// series_count is the number of series actually kept, not the candidate's count. The unit comes
// from the output named by the first ref. With one series, the full label is used if it is under
// 35 code points, otherwise the display name plus any unit. With several, the label is "Value",
// with the unit only when the first ref is not an entry.
std::string y_axis_label(const FigureContext& context, const SweepCandidate& c, std::size_t series_count) {
  if (series_count == 0) return std::string();
  // A nonzero series_count implies c.series is non-empty, because kept series are built from it.
  const OutputRef& first = c.series.front();
  const FigureOutput* out = nullptr;
  for (const FigureOutput& o : context.outputs)
    if (o.name == first.name) {
      out = &o;
      break;
    }
  const bool has_unit = out && !out->unit.empty() && out->unit != "1";
  if (c.series.size() == 1 || series_count == 1) {
    const std::string label = value_ref_label(context.outputs, first);
    if (utf8_length(label) < 35) return label;
    return ref_display_name(first) + (has_unit ? " (" + out->unit + ")" : std::string());
  }
  if (!first.is_entry() && has_unit) return "Value (" + out->unit + ")";
  return "Value";
}

}  // namespace

std::optional<FigureContent> line_plot_figure(FigureSampler& sampler, const FigureContext& context,
                                              const SweepCandidate& c, std::size_t points) {
  if (c.series.empty() && !c.display_output) return std::nullopt;
  Sweep sweep(sampler, context, c);
  if (c.dense) {
    stepping_mode(sweep, sampler, c, points);
  } else {
    spread_mode(sweep, sampler, c, points);
  }
  sweep.sort();
  std::vector<Sample>& samples = sweep.samples;
  const std::size_t informative = sweep.informative();
  // Integer or stepped sweeps need 2 informative samples; continuous sweeps need 3.
  if (informative < (c.integer || c.step ? 2u : 3u)) return std::nullopt;

  double lo = INFINITY, hi = -INFINITY, xmin = INFINITY, xmax = -INFINITY;
  std::vector<std::string> texts;
  for (const Sample& s : samples) {
    if (!s.informative()) continue;
    xmin = std::min(xmin, s.x);
    xmax = std::max(xmax, s.x);
    for (const auto& v : s.values)
      if (v) {
        lo = std::min(lo, *v);
        hi = std::max(hi, *v);
      }
    if (s.text) texts.push_back(*s.text);
  }
  // Flat covers the case of no values at all, where lo stays +INFINITY above hi, and a spread
  // within 1e-12 of the larger magnitude.
  const bool flat = lo > hi || hi - lo <= 1e-12 * std::max(std::fabs(hi), std::fabs(lo));
  std::vector<std::string> distinct;
  for (const std::string& t : texts)
    if (std::find(distinct.begin(), distinct.end(), t) == distinct.end()) distinct.push_back(t);
  // Shading needs between 2 and 4 distinct display texts; 1 or 5 or more gives none.
  const bool shading = distinct.size() >= 2 && distinct.size() <= 4;
  if (flat && !shading) return std::nullopt;

  // The x range spans the informative samples and the entered value. Uninformative samples beyond
  // it are dropped, so they are neither plotted nor counted as empty.
  const double xlo = std::min(xmin, c.value), xhi = std::max(xmax, c.value);
  std::erase_if(samples, [&](const Sample& s) { return s.x < xlo || s.x > xhi; });

  std::vector<ChartSeries> series;
  if (!flat) {
    // Each series gets one point per remaining sample, with a gap wherever the value is absent. A
    // series with fewer than 2 values is dropped.
    for (std::size_t k = 0; k < c.series.size(); ++k) {
      ChartSeries cs{ref_display_name(c.series[k]), {}};
      std::size_t present = 0;
      for (const Sample& s : samples) {
        if (s.values[k]) {
          cs.points.emplace_back(std::pair{s.x, *s.values[k]});
          ++present;
        } else {
          cs.points.emplace_back(std::nullopt);
        }
      }
      if (present >= 2) series.push_back(std::move(cs));
    }
  }
  std::vector<XBand> bands;
  // One band per sample. A sample without text has no label, and write_bands leaves it unshaded.
  if (shading)
    for (const Sample& s : samples) bands.push_back({s.x, s.text});

  const std::string y_label = y_axis_label(context, c, series.size());
  std::optional<HighlightedPoint> marker;
  std::optional<double> y0;
  // The marker's y is the first series' value at the entered inputs. No marker is drawn on a flat
  // plot.
  if (!c.series.empty()) y0 = value_ref_number(context.outputs, c.series.front());
  if (y0 && !flat)
    marker = HighlightedPoint{c.value, *y0,
                              ref_display_name(c.series.front()) + " = " + fs4(*y0) + " at " + sweep_label(c) + " = " +
                                  fs4(c.value)};

  FigureContent content;
  // Integer or stepped sweeps ask the chart to mark each point.
  content.body = multi_series_chart(series, bands, xlo, xhi, sweep_axis_title(c), y_label, marker,
                                    context.answer_summary, c.integer || c.step.has_value(), c.log);
  std::string subject;
  if (!c.series.empty() && !flat) {
    subject = value_ref_label(context.outputs, c.series.front());
  } else if (c.display_output) {
    subject = display_name(context.outputs, *c.display_output);
  }
  content.title = capitalize_first(shorten_label(strip_paren_suffix(subject), 60)) + " as " +
                  lowercase_first_word(shorten_label(c.label, 50)) + " varies";

  std::string& d = content.description;
  d = capitalize_first(strip_paren_suffix(subject)) + " as " + sweep_label(c) + " runs from " + fs4(xmin) + " to " +
      fs4(xmax) + unit_suffix(c) + ", every other input as you entered it (" + std::to_string(informative) +
      " solutions).";
  // Counts the uninformative samples still inside the plotted x range.
  const std::size_t empty = static_cast<std::size_t>(
      std::count_if(samples.begin(), samples.end(), [](const Sample& s) { return !s.informative(); }));
  if (empty > 0)
    d += " Values in this range where the inputs admit no answer (" + std::to_string(empty) + " of " +
         std::to_string(samples.size()) + ") are left out.";
  // Counts only too-slow values that fall inside the plotted x range.
  const std::size_t slow = static_cast<std::size_t>(
      std::count_if(sweep.too_long.begin(), sweep.too_long.end(), [&](double x) { return x >= xlo && x <= xhi; }));
  if (slow > 0) {
    d += ' ';
    d += std::to_string(slow) + (slow == 1 ? " value" : " values") + " that would take too long to compute here " +
         (slow == 1 ? "is" : "are") + " left out.";
  }
  if (marker)
    d += " Marked: your " + sweep_label(c) + " = " + fs4(c.value) + unit_suffix(c) + " gives " +
         ref_display_name(c.series.front()) + " = " + fs4(*y0) + ".";
  // Shading implies some sample had a text, which only happens when c.display_output is set, so
  // the dereference below has a value.
  if (shading) {
    std::string joined;
    for (std::size_t i = 0; i < distinct.size(); ++i) joined += (i ? ", " : "") + distinct[i];
    d += " Shaded by " + lowercase_first_word(display_name(context.outputs, *c.display_output)) + ": " + joined + ".";
  }
  return content;
}

}  // namespace qv::figures
