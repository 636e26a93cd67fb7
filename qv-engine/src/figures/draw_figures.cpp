/*
 * Builds the figures for one request. draw_figures takes a cached answer that solved, calibrating
 * the sampler with its step count, or else makes one sampled solve. It builds the FigureContext
 * from that answer and hands it to Builder. Builder::run asks the figure kinds in a fixed order: a
 * first line plot of the top-ranked sweep candidate, then choice, truth-table and genotype
 * figures, a batch of at most two sweep-free figures, a two-input grid and later line plots.
 * Fallbacks follow while fewer than two figures, or none, are kept. Every kind samples through the
 * one shared FigureSampler, so each solve uses up budget that later kinds see.
 */
#include "figures/draw_figures.hpp"

#include <algorithm>
#include <cmath>

#include "figures/answer_value_figures.hpp"
#include "figures/choice_figures.hpp"
#include "figures/figure_context_builder.hpp"
#include "figures/figure_kinds.hpp"
#include "figures/line_plot.hpp"
#include "figures/sweep_candidates.hpp"

namespace qv::figures {

namespace {

// The primary output of the first procedure with this key; without one, the answer's target, or an
// empty string.
std::string main_output_of(const Pack& pack, const std::string& key, const Answer& base) {
  for (const Procedure& p : pack.procedures)
    if (p.key == key) return p.primary;
  return base.target.value_or("");
}

// Points of a later line plot: max(min(r, 9), 0.6 r), drawn from 5 on.
std::size_t later_plot_points(const FigureSampler& sampler) {
  // Integer arithmetic: r = 20 gives max(9, 12) = 12, and r = 5 gives max(5, 3) = 5.
  const std::uint64_t r = sampler.remaining_samples();
  return static_cast<std::size_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(r, 9), r * 6 / 10));
}

// The builder's fixed order of figure kinds, over one context.
class Builder {
 public:
  // caption_suffix_ reads context_ after the move, which works because context_ is declared, and
  // so initialised, before caption_suffix_.
  Builder(FigureSampler& sampler, FigureContext context, const std::string& key)
      : sampler_(sampler), context_(std::move(context)), slug_base_(slug_base(key)),
        caption_suffix_(caption_suffix(context_.inputs)) {}

  // Every figure goes through push_figure with the same caption suffix and slug base.
  void push(std::optional<FigureContent> content) {
    push_figure(caption_suffix_, slug_base_, figures_, std::move(content));
  }

  std::vector<Figure> run() {
    std::vector<SweepCandidate> ranked =
        rank_sweep_candidates(gather_sweep_candidates(context_, sampler_), sampler_, context_);
    // When the sampler's gates are closed, the ranked candidates are dropped, so no sweep-based
    // figure is tried.
    if (!sampler_.gates_open()) ranked.clear();

    bool first_plot = false;
    if (!ranked.empty()) {
      const std::uint64_t r = sampler_.remaining_samples();
      // The first plot gets min(max(min(r, 9), 0.4 r), 41) points: r = 50 gives 20, r = 200 gives
      // 41, and r = 5 gives 5.
      const std::uint64_t points = std::min<std::uint64_t>(std::max<std::uint64_t>(std::min<std::uint64_t>(r, 9), r * 4 / 10), 41);
      std::optional<FigureContent> plot = line_plot_figure(sampler_, context_, ranked.front(), points);
      // Records whether the first plot drew, so later_line_plots can skip the candidate it already
      // used.
      first_plot = plot.has_value();
      push(std::move(plot));
    }
    push(choice_figure(sampler_, context_));
    push(truth_table_figure(sampler_, context_));
    for (FigureContent& g : genotype_figures(sampler_, context_)) push(std::move(g));
    batch(ranked);
    two_input_grid(ranked);
    later_line_plots(ranked, first_plot);
    // The prefix figures run only while fewer than two figures are kept: a heat map for two texts,
    // a line figure for one.
    if (figures_.size() < 2) {
      const std::size_t texts = prefix_text_count(context_);
      if (texts == 2) push(prefix_heat_map(sampler_, context_));
      if (texts == 1) push(prefix_line_figure(sampler_, context_));
    }
    // The last fallbacks, each only while the figure count is still short.
    if (figures_.size() < 2) push(values_side_by_side_figure(context_, 2));
    if (figures_.empty()) push(object_bar_figure(context_, 1));
    if (figures_.empty()) push(values_side_by_side_figure(context_, 1));
    return std::move(figures_);
  }

 private:
  // Seven kinds that need no sweep of their own; only the first two that
  // draw are kept.
  void batch(const std::vector<SweepCandidate>& ranked) {
    // Every kind in the batch is still called after two are kept; later results are discarded, but
    // any sampling they do still spends budget.
    std::vector<FigureContent> drawn;
    const auto keep = [&](std::optional<FigureContent> c) {
      if (c && drawn.size() < 2) drawn.push_back(std::move(*c));
    };
    keep(network_figure(context_));
    keep(plane_points_figure(context_));
    // The complex-roots figure gets the top candidate, or nullptr when none was ranked.
    keep(complex_roots_figure(sampler_, context_, ranked.empty() ? nullptr : &ranked.front()));
    keep(computed_values_figure(context_));
    keep(matrix_heat_map(context_));
    keep(object_bar_figure(context_, 2));
    keep(letter_shift_figure(context_));
    for (FigureContent& c : drawn) push(std::move(c));
  }

  void two_input_grid(const std::vector<SweepCandidate>& ranked) {
    // Needs at least two candidates and a display output on the top one; both must then be plain
    // scalars.
    if (ranked.size() < 2 || !ranked[0].display_output) return;
    const SweepCandidate& a = ranked[0];
    const SweepCandidate& b = ranked[1];
    if (!a.is_plain_scalar() || !b.is_plain_scalar()) return;
    push(two_input_grid_figure(sampler_, context_, a, b));
  }

  void later_line_plots(const std::vector<SweepCandidate>& ranked, bool first_plot) {
    // Starts at the second candidate when the first plot drew, and makes no plot once three
    // figures exist.
    std::size_t next = first_plot ? 1 : 0;
    if (next >= ranked.size() || figures_.size() >= 3) return;
    std::size_t n = later_plot_points(sampler_);
    // Fewer than five points makes no plot; more are capped at 29.
    if (n < 5) return;
    std::optional<FigureContent> plot = line_plot_figure(sampler_, context_, ranked[next], std::min<std::size_t>(n, 29));
    const bool drew = plot.has_value();
    push(std::move(plot));
    // A second attempt, on the next candidate, is made only when the first drew nothing and at
    // most two figures exist.
    if (drew || next + 1 >= ranked.size() || figures_.size() > 2) return;
    n = later_plot_points(sampler_);
    if (n >= 5) push(line_plot_figure(sampler_, context_, ranked[next + 1], std::min<std::size_t>(n, 29)));
  }

  // A reference: the sampler must outlive the Builder, as the local in draw_figures does.
  FigureSampler& sampler_;
  FigureContext context_;
  std::string slug_base_;
  std::string caption_suffix_;
  std::vector<Figure> figures_;
};

}  // namespace

std::vector<Figure> draw_figures(const Pack& pack, const std::string& key, const std::vector<NamedInput>& inputs,
                                 const std::optional<std::string>& target, std::optional<std::uint64_t> budget,
                                 std::optional<double> time_ms, const std::optional<CachedAnswer>& cached,
                                 SamplerHooks hooks) {
  FigureSampler sampler(pack, key, target, budget, time_ms, std::move(hooks));
  std::optional<Answer> base;
  // Only a cached Solved outcome is reused; anything else triggers a fresh sampled solve of the
  // inputs.
  if (cached && cached->first.outcome == Outcome::Solved) {
    base = cached->first;
    sampler.calibrate(cached->second);
  } else {
    base = sampler.sample_solve(inputs).answer;
  }
  // No answer, or one with no figure outputs, yields an empty list.
  if (!base) return {};
  FigureContext context;
  context.outputs = figure_outputs(pack, key, *base);
  if (context.outputs.empty()) return {};
  context.main_output = main_output_of(pack, key, *base);
  // Order matters: tracked_refs reads main_output, and answer_summary reads both.
  context.tracked_refs = tracked_refs(context.outputs, context.main_output);
  context.headline_output = headline_output(context.outputs);
  context.answer_summary = answer_summary(context.outputs, context.main_output, context.tracked_refs);
  context.input_specs = figure_input_specs(pack, key);
  context.inputs = inputs;
  return Builder(sampler, std::move(context), key).run();
}

}  // namespace qv::figures
