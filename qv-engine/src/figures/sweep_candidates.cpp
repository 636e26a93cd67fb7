/*
 * Finds which entered numbers a line plot can vary, then orders them by how much they move the
 * answer. gather_sweep_candidates reads each declared input by its type into three pools: scalars,
 * list entries and numbers in texts, and matrix entries. It merges them under a cap of ten, drops
 * whole numbers that name edge nodes, and trims the list to the sample budget.
 * rank_sweep_candidates spends that budget: it tries each candidate's probes in order through
 * run_probe, compares the results against the request's outputs held in a Watch, and keeps the
 * candidate at its first probe that moves something.
 */
#include "figures/sweep_candidates.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "coerce/coerce_input.hpp"
#include "figures/figure_labels.hpp"
#include "figures/figure_text_readers.hpp"
#include "figures/figure_values.hpp"
#include "figures/sample_inputs.hpp"
#include "figures/sweep_values.hpp"
#include "text/ascii_digit.hpp"

namespace qv::figures {

namespace {

// Threshold on the relative change: a probe or watched value counts as responding only above it.
constexpr double kResponds = 1e-9;

// The first two whole numbers written in a text: runs of 1 to 6 digits not
// glued to a decimal point.
void text_candidates(const std::string& name, const std::string& t, std::vector<SweepCandidate>& out) {
  // At most two numbers are taken from one text; runs that are rejected do not count towards the
  // two.
  int found = 0;
  for (std::size_t i = 0; i < t.size() && found < 2;) {
    if (!is_ascii_digit(t[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < t.size() && is_ascii_digit(t[end])) ++end;
    // Digits joined to a decimal point are skipped, so in "3.5" neither the 3 nor the 5 becomes a
    // candidate, while "v2" still yields 2.
    const bool after_point = i > 0 && t[i - 1] == '.';
    const bool before_decimals = end + 1 < t.size() && t[end] == '.' && is_ascii_digit(t[end + 1]);
    if (end - i <= 6 && !after_point && !before_decimals) {
      SweepCandidate c;
      c.name = name;
      // stoll cannot overflow here because the run has at most six digits; the value is never
      // negative, hence the lower bound of 0.
      c.value = static_cast<double>(std::stoll(t.substr(i, end - i)));
      c.integer = true;
      c.lower = 0.0;
      // The span [i, end) within t lets sample_text rewrite exactly this run of digits and leave
      // the rest of the text as it was.
      c.text = TextSpot{t, i, end};
      c.label = "the number " + std::to_string(static_cast<long long>(c.value)) + " in " + name + " (" +
                shorten_label(t, 24) + ")";
      out.push_back(std::move(c));
      ++found;
    }
    // The scan jumps past the whole run, so the digits inside a run of seven or more are never
    // read as a shorter number.
    i = end;
  }
}

// The input coerced as its declaration says, kept in the caller's `holder`;
// nullptr when it is not a T.
template <class T>
const T* coerced_as(const FigureInputSpec& spec, const InputValue& value, std::optional<CoercedValue>& holder) {
  // The reset keeps a value from an earlier call from being returned when this coercion fails.
  holder.reset();
  if (!spec.declaration) return nullptr;
  CoerceResult result = coerce_input(*spec.declaration, value);
  if (auto* coerced = std::get_if<CoercedValue>(&result)) holder = std::move(*coerced);
  // The pointer aims into holder, so it is valid only while the caller keeps holder alive and does
  // not reset it.
  return holder ? std::get_if<T>(&holder->data) : nullptr;
}

std::vector<std::string> edge_node_names(const FigureContext& context) {
  std::vector<std::string> names;
  for (const NamedInput& in : context.inputs) {
    const FigureInputSpec* spec = context.spec_of(in.name);
    if (!spec || spec->type != InputType::Edges) continue;
    std::optional<CoercedValue> holder;
    const auto* edges = coerced_as<std::vector<Edge>>(*spec, in.value, holder);
    if (!edges) continue;
    // Only the first 200 edges of each input are read; both ends are collected without duplicates,
    // in the order first seen.
    for (std::size_t i = 0; i < edges->size() && i < 200; ++i)
      for (const std::string* n : {&(*edges)[i].u, &(*edges)[i].v})
        if (std::find(names.begin(), names.end(), *n) == names.end()) names.push_back(*n);
  }
  return names;
}

void gather_text(const NamedInput& in, std::vector<SweepCandidate>& t) {
  const std::optional<std::string> text = input_text(in.value);
  // Texts over 400 bytes, and texts that parse as assignments or as a boolean formula, give no
  // candidates.
  if (!text || text->size() > 400 || parse_assignments(*text) || parse_bool_formula(*text)) return;
  text_candidates(in.name, *text, t);
}

void gather_number(const NamedInput& in, const FigureInputSpec& spec, std::vector<SweepCandidate>& s) {
  const std::optional<std::string> text = input_text(in.value);
  if (!text) return;
  const std::optional<NumberAndUnit> read = split_number_unit(*text);
  if (!read) return;
  SweepCandidate c;
  c.name = in.name;
  c.value = read->number;
  c.lower = spec.lower;
  c.upper = spec.upper;
  c.label = spec.label();
  if (spec.type == InputType::Integer) {
    // A whole-number input is dropped if it has a unit, a fraction, or a magnitude above 1e15.
    // That limit keeps it well inside the range where a double holds every whole number exactly.
    if (!read->unit.empty() || read->number != std::trunc(read->number) || std::fabs(read->number) > 1e15) return;
    c.integer = true;
  } else {
    // written_unit is the unit as typed (empty if none), so the sampled text keeps it;
    // display_unit falls back to the declared unit.
    c.written_unit = read->unit;
    c.display_unit = read->unit.empty() ? spec.unit : read->unit;
  }
  s.push_back(std::move(c));
}

void gather_vector(const NamedInput& in, const FigureInputSpec& spec, std::vector<SweepCandidate>& t) {
  std::optional<CoercedValue> holder;
  const auto* values = coerced_as<std::vector<double>>(spec, in.value, holder);
  // Lists longer than 64 are skipped. Only the first six entries become candidates, each carrying
  // a copy of the whole list so one entry can be rewritten.
  if (!values || values->empty() || values->size() > 64) return;
  for (std::size_t i = 0; i < values->size() && i < 6; ++i) {
    SweepCandidate c;
    c.kind = SweepCandidate::Kind::Entry;
    c.index = i;
    c.name = in.name;
    c.value = (*values)[i];
    c.label = spec.label() + ", entry " + std::to_string(i + 1);
    c.list_values = *values;
    c.display_unit = spec.unit;
    t.push_back(std::move(c));
  }
}

void gather_matrix(const NamedInput& in, const FigureInputSpec& spec, std::vector<SweepCandidate>& m) {
  std::optional<CoercedValue> holder;
  const auto* rows = coerced_as<CoercedValue::Matrix>(spec, in.value, holder);
  if (!rows || rows->empty() || rows->front().empty()) return;
  const std::size_t columns = rows->front().size();
  // rows times columns stays at about 400 or less; with 3 columns, 400 / 3 allows 133 rows.
  if (rows->size() > 400 / columns) return;
  std::vector<double> flat;
  for (const auto& row : *rows) flat.insert(flat.end(), row.begin(), row.end());
  // Only the first four entries in row-major order are used; index i is row i / columns + 1,
  // column i % columns + 1, so with 3 columns i = 3 is row 2, column 1.
  for (std::size_t i = 0; i < flat.size() && i < 4; ++i) {
    SweepCandidate c;
    c.kind = SweepCandidate::Kind::Entry;
    c.index = i;
    c.columns = columns;
    c.name = in.name;
    c.value = flat[i];
    c.label = spec.label() + ", row " + std::to_string(i / columns + 1) + " column " +
              std::to_string(i % columns + 1);
    c.list_values = flat;
    c.display_unit = spec.unit;
    m.push_back(std::move(c));
  }
}

void gather_one(const NamedInput& in, const FigureInputSpec& spec, std::vector<SweepCandidate>& s,
                std::vector<SweepCandidate>& t, std::vector<SweepCandidate>& m) {
  // Every case returns, so only text, integer, number, vector and matrix inputs add candidates,
  // each to its own pool.
  switch (spec.type) {
    case InputType::Text: return gather_text(in, t);
    case InputType::Integer:
    case InputType::Number: return gather_number(in, spec, s);
    case InputType::Vector: return gather_vector(in, spec, t);
    case InputType::Matrix: return gather_matrix(in, spec, m);
    case InputType::Choice:
    case InputType::Boolean:
    case InputType::Edges:
    case InputType::Unknown: return;  // no number of these is swept
  }
}

// What probing watches: numeric values and short categorical texts.
struct Watch {
  // refs and ref_base are parallel, as are texts and text_base; each base is the value in the
  // request's own outputs, against which probes are compared.
  std::vector<OutputRef> refs;
  std::vector<std::optional<double>> ref_base;
  std::vector<std::string> texts;
  std::vector<std::optional<std::string>> text_base;
};

Watch watch_of(const FigureContext& context) {
  Watch w;
  // When the first tracked ref is an entry, all tracked refs are watched. Otherwise up to 12
  // outputs with a finite number are watched whole.
  if (!context.tracked_refs.empty() && context.tracked_refs.front().is_entry()) {
    w.refs = context.tracked_refs;
  } else {
    for (const FigureOutput& o : context.outputs)
      if (finite_number(o.value) && w.refs.size() < 12) w.refs.push_back(OutputRef::whole(o.name));
  }
  for (const OutputRef& r : w.refs) w.ref_base.push_back(value_ref_number(context.outputs, r));
  if (context.headline_output) w.texts.push_back(*context.headline_output);
  for (const FigureOutput& o : context.outputs) {
    if (w.texts.size() >= 4) break;
    // Outputs ending in "_exact" are not watched. The headline comes first, names are not
    // repeated, and at most four texts are kept.
    const bool exact = o.name.size() >= 6 && o.name.compare(o.name.size() - 6, 6, "_exact") == 0;
    if (!choice_text(o.value) || exact) continue;
    if (std::find(w.texts.begin(), w.texts.end(), o.name) == w.texts.end()) w.texts.push_back(o.name);
  }
  for (const std::string& name : w.texts) w.text_base.push_back(entry_value_text(context.outputs, name));
  return w;
}

struct Probe {
  // The style becomes the candidate's wide/log/dense flags in settle_candidate; step is set only
  // for the half-step and unit-step probes.
  enum class Style { Plain, Wide, Log, Dense } style = Style::Plain;
  std::optional<double> step;
  std::vector<double> points;
};

std::vector<Probe> probes_of(const SweepCandidate& c) {
  using S = Probe::Style;
  const double v = c.value;
  std::vector<Probe> probes;
  // Probes are tried from coarse to fine. v = 5 gives {3, 7}, {4.5, 5.5}, {4.95, 5.05}. A zero
  // real value gives ±0.5 and then ±0.05. For integers d = max(round(0.4|v|), 1), so v = 20 gives
  // ±8, then ±1, 2, 3, 4, 6.
  if (!c.integer && v != 0) {
    for (double f : {0.4, 0.1, 0.01}) probes.push_back({S::Plain, std::nullopt, {(1 - f) * v, (1 + f) * v}});
  } else if (!c.integer) {
    probes.push_back({S::Plain, std::nullopt, {-0.5, 0.5}});
    probes.push_back({S::Plain, std::nullopt, {-0.05, 0.05}});
  } else {
    const double d = std::max(std::round(0.4 * std::fabs(v)), 1.0);
    for (double k : {d, 1.0, 2.0, 3.0, 4.0, 6.0}) probes.push_back({S::Plain, std::nullopt, {v - k, v + k}});
  }
  // Plain scalars that are multiples of 0.5 with |v| <= 50, such as 2.5, also get stepped probes,
  // so the sweep can keep to that grid.
  if (!c.integer && std::fabs(v) <= 50 && 2 * v == std::trunc(2 * v) && c.is_plain_scalar()) {
    probes.push_back({S::Plain, 0.5, {v - 0.5, v + 0.5}});
    probes.push_back({S::Plain, 1.0, {v - 1, v + 1}});
  }
  if (!c.integer) {
    // The wide probe spans 2|v| on each side, so v = 4 gives {-4, 12}; at v = 0 it spans ±3.
    const double d = v == 0 ? 3 : 2 * std::fabs(v);
    probes.push_back({S::Wide, std::nullopt, {v - d, v + d}});
    // The log probe is only for positive values that are neither inside a text nor a matrix entry.
    if (v > 0 && !c.in_text() && !(c.is_entry() && c.columns))
      probes.push_back({S::Log, std::nullopt, {v / 10, v * 10, v / 3, v * 3}});
  }
  // The dense probe lists v±1 through v±40, nearest first; run_probe stops it after eight answers,
  // so only the closest valid neighbours are solved.
  if (c.integer && std::fabs(v) >= 10 && c.is_plain_scalar()) {
    Probe dense{S::Dense, std::nullopt, {}};
    for (int k = 1; k <= 40; ++k) {
      dense.points.push_back(v - k);
      dense.points.push_back(v + k);
    }
    probes.push_back(std::move(dense));
  }
  return probes;
}

struct ProbeResponse {
  // score is the largest relative change over the refs, plus 1 when any watched text changed.
  double score = 0;
  std::vector<double> ref_response;  // per watch ref
  std::vector<bool> text_changed;    // per watch text
};

// Solves the probe's points and measures how far the watched values moved.
ProbeResponse run_probe(const Probe& probe, const SweepCandidate& c, double lo, double hi, FigureSampler& sampler,
                        const FigureContext& context, const Watch& watch) {
  ProbeResponse r;
  r.ref_response.assign(watch.refs.size(), 0.0);
  r.text_changed.assign(watch.texts.size(), false);
  int answered = 0;
  for (double p : probe.points) {
    if (probe.style == Probe::Style::Dense) {
      // Dense points are checked only against declared bounds. Other integer probes skip points
      // outside the sweep range and the entered value itself; real-valued probes are not bounded
      // here.
      if (answered >= 8 || sampler.remaining_samples() <= 2) break;
      if ((c.lower && p < *c.lower) || (c.upper && p > *c.upper)) continue;
    } else if (c.integer && (p < lo || p > hi || p == c.value)) {
      continue;
    }
    SampleResult sample = sampler.sample_solve(inputs_with_sample(context.inputs, c, p));
    // A failed solve is skipped and does not count as an answer.
    if (!sample.answer) continue;
    ++answered;
    const std::vector<FigureOutput> outputs = figure_outputs(sampler.pack(), sampler.key(), *sample.answer);
    for (std::size_t k = 0; k < watch.refs.size(); ++k) {
      const std::optional<double> y = value_ref_number(outputs, watch.refs[k]);
      const std::optional<double>& y0 = watch.ref_base[k];
      if (!y || !y0) continue;
      // The change is symmetric and at most 1: y0 = 10, y = 12 gives 2 / 22 ≈ 0.091. The 1e-300
      // gives 0 when both values are zero; NaN results are ignored.
      const double d = std::fabs(*y - *y0) / (std::fabs(*y0) + std::fabs(*y) + 1e-300);
      if (!std::isnan(d)) r.ref_response[k] = std::max(r.ref_response[k], d);
    }
    for (std::size_t k = 0; k < watch.texts.size(); ++k)
      if (entry_value_text(outputs, watch.texts[k]) != watch.text_base[k]) r.text_changed[k] = true;
  }
  for (double d : r.ref_response) r.score = std::max(r.score, d);
  // Because numeric responses never exceed 1, a probe that changes a text always outscores one
  // that only moves numbers.
  if (std::find(r.text_changed.begin(), r.text_changed.end(), true) != r.text_changed.end()) r.score += 1;
  return r;
}

void settle_candidate(SweepCandidate& c, const Probe& probe, const ProbeResponse& r, const FigureContext& context,
                      const Watch& watch) {
  // The flags copy the winning probe's shape, so sweep_range later builds the same kind of range
  // that was shown to respond.
  c.wide = probe.style == Probe::Style::Wide;
  c.log = probe.style == Probe::Style::Log;
  c.dense = probe.style == Probe::Style::Dense;
  c.step = probe.step;
  const std::vector<OutputRef>& tracked = context.tracked_refs;
  bool first_responded = false;
  std::optional<std::size_t> best;
  for (std::size_t k = 0; k < watch.refs.size(); ++k) {
    if (r.ref_response[k] <= kResponds) continue;
    if (!tracked.empty() && watch.refs[k] == tracked.front()) first_responded = true;
    // best is the largest response; ties go to the later ref because of >=.
    if (!best || r.ref_response[k] >= r.ref_response[*best]) best = k;
  }
  // All tracked refs are plotted when the first one responded or is an entry. Otherwise the single
  // strongest ref is plotted; with no responding ref, series stays as it was.
  if (!tracked.empty() && (first_responded || tracked.front().is_entry())) {
    c.series = tracked;
  } else if (best) {
    c.series = {watch.refs[*best]};
  }
  for (std::size_t k = 0; k < watch.texts.size(); ++k)
    if (r.text_changed[k]) {
      c.display_output = watch.texts[k];
      break;
    }
  // The display output is the first watched text that changed, falling back to the headline.
  if (!c.display_output) c.display_output = context.headline_output;
}

void low_budget_points(SweepCandidate& c, std::uint64_t remaining) {
  const double v = c.value;
  // With two or fewer samples left, an integer of at least 16 is sampled at fixed fractions below
  // it. v = 16 gives 8, 4, 12, 2, 6, 1, 14; 0.03125 × 16 rounds to 1 again and is dropped.
  if (c.is_plain_scalar() && c.integer && v >= 16 && remaining <= 2) {
    std::vector<double> points;
    const double floor_bound = c.lower.value_or(0.0);
    for (double f : {0.5, 0.25, 0.75, 0.125, 0.375, 0.0625, 0.875, 0.03125}) {
      const double p = std::round(f * v);
      if (p >= floor_bound && p < v && std::find(points.begin(), points.end(), p) == points.end()) points.push_back(p);
    }
    c.explicit_points = std::move(points);
    c.log = true;
  } else if (!c.integer && v != 0 && remaining <= 5) {
    c.explicit_points = std::vector<double>{0.7 * v, 1.3 * v};
  }
}

}  // namespace

std::vector<SweepCandidate> gather_sweep_candidates(const FigureContext& context, const FigureSampler& sampler) {
  // s holds scalars, t list entries and text numbers, m matrix entries, each in input order.
  std::vector<SweepCandidate> s, t, m;
  for (const NamedInput& in : context.inputs)
    if (const FigureInputSpec* spec = context.spec_of(in.name)) gather_one(in, *spec, s, t, m);
  std::vector<SweepCandidate> list = std::move(s);
  if (list.size() < 10) {
    // At most eight of t are added, and only to fill the list up to ten.
    const std::size_t take = std::min<std::size_t>({10 - list.size(), 8, t.size()});
    list.insert(list.end(), std::make_move_iterator(t.begin()), std::make_move_iterator(t.begin() + take));
  }
  if (list.size() > 10) list.resize(10);
  // Matrix entries are used only when no scalar, list or text candidate exists.
  if (list.empty()) {
    m.resize(std::min<std::size_t>(m.size(), 10));
    list = std::move(m);
  }
  const std::vector<std::string> nodes = edge_node_names(context);
  if (!nodes.empty())
    std::erase_if(list, [&](const SweepCandidate& c) { return !keep_sweep_candidate(nodes, context.input_specs, c); });
  // Each candidate is allowed about ten samples: 45 remaining allows 4 candidates, and fewer than
  // 20 still allows 1.
  const std::size_t limit = std::max<std::uint64_t>(sampler.remaining_samples() / 10, 1);
  if (list.size() > limit) list.resize(limit);
  return list;
}

std::vector<SweepCandidate> rank_sweep_candidates(std::vector<SweepCandidate> candidates, FigureSampler& sampler,
                                                  const FigureContext& context) {
  std::vector<SweepCandidate> ranked;
  if (candidates.empty()) return ranked;
  const Watch watch = watch_of(context);
  const std::uint64_t remaining = sampler.remaining_samples();
  // With nine or fewer samples nothing is probed; the first candidate is used as it is, with the
  // tracked refs as its series.
  if (remaining <= 9) {
    SweepCandidate c = std::move(candidates.front());
    c.series = context.tracked_refs;
    c.display_output = context.headline_output;
    low_budget_points(c, remaining);
    ranked.push_back(std::move(c));
    return ranked;
  }
  std::vector<double> scores;
  for (SweepCandidate& c : candidates) {
    // Candidates reached after the budget drops below three, and candidates whose probes all stay
    // at or below kResponds, are left out of the result.
    if (sampler.remaining_samples() < 3) break;
    const auto [lo, hi] = sweep_range(c);
    for (const Probe& probe : probes_of(c)) {
      if (sampler.remaining_samples() <= 2) break;
      const ProbeResponse r = run_probe(probe, c, lo, hi, sampler, context, watch);
      if (r.score > kResponds) {
        settle_candidate(c, probe, r, context, watch);
        scores.push_back(r.score);
        ranked.push_back(std::move(c));
        break;
      }
    }
  }
  std::vector<std::size_t> order(ranked.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The indices are sorted by score, highest first; stable_sort keeps the gather order among equal
  // scores.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return scores[a] > scores[b]; });
  std::vector<SweepCandidate> sorted;
  for (std::size_t i : order) sorted.push_back(std::move(ranked[i]));
  return sorted;
}

}  // namespace qv::figures
