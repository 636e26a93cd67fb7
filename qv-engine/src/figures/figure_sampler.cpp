/*
 * Gates and runs the extra engine solves a figure makes, under a per-figure limit on sample count,
 * work steps and wall-clock time. The first sample_solve runs without a work limit and sets cost_
 * from its work steps; calibrate can set cost_ instead from a cached answer. Later samples run
 * under a per-sample work limit set through SamplerHooks. Their spent steps feed used_ and an
 * average that remaining_samples uses to plan. figure_outputs turns an answer into the named
 * outputs the figures draw.
 */
#include "figures/figure_sampler.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/engine_solve.hpp"
#include "engine/outcome.hpp"
#include "num/number_print.hpp"
#include "py/work.hpp"

namespace qv::figures {

namespace {

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// Clamps at kNoLimit instead of wrapping, so c0 plus a huge per-sample share still reads as no
// limit.
std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) { return a > kNoLimit - b ? kNoLimit : a + b; }

std::uint64_t saturating_from_double(double x) {
  // !(x > 0) also catches NaN, which maps to 0. Values of 2^64 and above saturate, since
  // converting such a double to uint64_t is undefined.
  if (!(x > 0)) return 0;
  if (x >= 18446744073709551616.0) return kNoLimit;
  return static_cast<std::uint64_t>(x);
}

}  // namespace

SamplerHooks SamplerHooks::thread_defaults() {
  SamplerHooks h;
  // Microseconds since the steady clock's epoch; only differences from start_ are used.
  h.now_us = [] {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
  };
  h.work_steps = [] { return qv::work_steps(); };
  h.set_work_limit = [](std::uint64_t limit) { qv::set_work_limit(limit); };
  h.clear_work_stop = [] { qv::clear_work_stop(); };
  h.take_work_stop = [] { return qv::take_work_stop(); };
  return h;
}

// A missing, negative or non-finite time_ms counts as none. The budget defaults to 400 and is
// clamped to 1..400, so 0 becomes 1. start_ reads hooks_.now_us, which works because hooks_ is
// declared, and so initialised, before start_.
FigureSampler::FigureSampler(const Pack& pack, std::string key, std::optional<std::string> target,
                             std::optional<std::uint64_t> budget, std::optional<double> time_ms, SamplerHooks hooks)
    : pack_(pack),
      key_(std::move(key)),
      target_(std::move(target)),
      time_ms_(time_ms && std::isfinite(*time_ms) && *time_ms >= 0 ? time_ms : std::nullopt),
      hooks_(std::move(hooks)),
      start_(hooks_.now_us()),
      budget_(std::clamp<std::uint64_t>(budget.value_or(400), 1, 400)) {}

// Costs below 2000 steps are raised to 2000, the same floor the first live solve applies, so work
// shares derived from the cost never start below it.
void FigureSampler::calibrate(std::uint64_t steps) { cost_ = std::max<std::uint64_t>(steps, 2000); }

std::uint64_t FigureSampler::count_limit() const {
  // With a time given and a solve costing at least 20000 steps, the count limit is 400 whatever
  // the budget; otherwise budget_ caps the count.
  return time_ms_ && cost_ && *cost_ >= 20000 ? 400 : budget_;
}

std::uint64_t FigureSampler::total_work() const {
  if (!cost_) return kNoLimit;
  if (time_ms_) {
    // With a time, the total is the cost times 450 / time_ms, capped at 400 (and exactly 400 for
    // time 0). For example, time_ms 90 and cost 5000 give factor 5 and 25000 steps.
    const double factor = *time_ms_ == 0 ? 400.0 : std::min(450.0 / *time_ms_, 400.0);
    return saturating_from_double(factor * static_cast<double>(*cost_));
  }
  const std::uint64_t c = *cost_;
  // Without a time, the total is 1.5 times cost times budget: cost 2000 and budget 400 give
  // 1200000. The two tests keep c * budget_ * 3 within 64 bits; past that, half of kNoLimit is
  // used.
  if (c > kNoLimit / budget_ || c * budget_ > kNoLimit / 3) return kNoLimit >> 1;
  return (c * budget_ * 3) / 2;
}

std::uint64_t FigureSampler::elapsed_us() const {
  const std::uint64_t now = hooks_.now_us();
  // A clock reading before start_ gives 0 elapsed instead of a wrapped-around value.
  return now < start_ ? 0 : now - start_;
}

bool FigureSampler::gates_open() const {
  // Count first, then the work total once calibrated, then the 250 ms window measured from
  // construction.
  if (taken_ >= count_limit()) return false;
  if (cost_ && used_ >= total_work()) return false;
  return elapsed_us() < kSampleTimeUs;
}

SampleResult FigureSampler::sample_solve(const std::vector<NamedInput>& inputs) {
  // hit_ reports only the latest sample, so it is cleared before any refusal.
  hit_ = false;
  if (!gates_open()) return {std::nullopt, SampleStop::Budget};
  ++taken_;
  const std::uint64_t c0 = hooks_.work_steps();
  Answer answer;
  // The uncalibrated first solve runs without a work limit. Its steps, floored at 2000, become
  // both the cost and the first entry of used_.
  if (!cost_) {
    answer = engine_solve(pack_, key_, inputs, target_);
    cost_ = std::max<std::uint64_t>(hooks_.work_steps() - c0, 2000);
    used_ = *cost_;
  } else {
    const std::uint64_t total = total_work();
    const std::uint64_t remaining = used_ >= total ? 0 : total - used_;
    // A sample may use the larger of an eighth of the total and 1.5 times the cost, but never more
    // than is left. With total 1200000 and cost 2000, that is 150000 steps unless fewer remain.
    std::uint64_t per_sample = std::min(std::max(total / 8, *cost_ + *cost_ / 2), remaining);
    if (per_sample == 0) per_sample = 1;
    // The limit is an absolute step count, so it is the counter now plus the share. The stop flag
    // is cleared before the solve, so an earlier stop cannot be read as this sample's. The limit
    // goes back to none right after.
    hooks_.set_work_limit(saturating_add(c0, per_sample));
    hooks_.clear_work_stop();
    answer = engine_solve(pack_, key_, inputs, target_);
    hooks_.set_work_limit(kNoLimit);
    hit_ = hooks_.take_work_stop();
    // Steps are counted even when the solve stops at the limit, so used_ and the per-sample
    // average include stopped runs.
    const std::uint64_t spent = hooks_.work_steps() - c0;
    used_ = saturating_add(used_, spent);
    limited_work_ = saturating_add(limited_work_, spent);
    ++limited_count_;
    // A stop at the limit reports WorkLimit and no answer, whatever the engine returned.
    if (hit_) return {std::nullopt, SampleStop::WorkLimit};
  }
  if (answer.outcome != Outcome::Solved) return {std::nullopt, SampleStop::NoAnswer};
  return {std::move(answer), SampleStop::Solved};
}

std::uint64_t FigureSampler::remaining_samples() const {
  const std::uint64_t limit = count_limit();
  // Three caps apply. The first is the count left. The second is the work left divided by the
  // average steps of limited samples, or by the cost before any. The third is the time left
  // divided by the average time per sample, so 100 ms over 10 samples leaves room for 15 in the
  // remaining 150 ms.
  std::uint64_t by_count = taken_ >= limit ? 0 : limit - taken_;
  if (cost_) {
    const std::uint64_t average =
        limited_count_ == 0 ? *cost_ : std::max<std::uint64_t>(limited_work_ / limited_count_, 1);
    const std::uint64_t total = total_work();
    const std::uint64_t by_work = (used_ >= total ? 0 : total - used_) / average;
    by_count = std::min(by_count, by_work);
  }
  const std::uint64_t elapsed = elapsed_us();
  if (elapsed >= kSampleTimeUs) return 0;
  if (taken_ == 0) return by_count;
  // per is floored at 1 microsecond so the division never divides by zero.
  const std::uint64_t per = std::max<std::uint64_t>(elapsed / taken_, 1);
  return std::min((kSampleTimeUs - elapsed) / per, by_count);
}

std::vector<FigureOutput> figure_outputs(const Pack& pack, const std::string& key, const Answer& answer) {
  std::vector<FigureOutput> out;
  // The first procedure with this key decides the result. Each answer value takes the meaning of
  // the output with the same symbol, or an empty meaning when none matches.
  for (const Procedure& p : pack.procedures) {
    if (p.key != key) continue;
    for (const OutputValue& v : answer.values) {
      std::string meaning;
      for (const OutputSpec& o : p.outputs)
        if (o.symbol == v.symbol) {
          meaning = o.meaning;
          break;
        }
      out.push_back({v.symbol, v.unit, std::move(meaning), v.value});
    }
    return out;
  }
  // With no matching procedure, only the answer's single value is listed. Without a value the list
  // is empty.
  if (!answer.value) return out;
  const std::string name = answer.target.value_or("");
  std::string meaning;
  // The meaning comes from the first relation with this key only; later relations with the same
  // key are not searched.
  for (const Relation& r : pack.relations) {
    if (r.key != key) continue;
    for (const RelationSymbol& s : r.symbols)
      if (s.name == name) {
        meaning = s.desc;
        break;
      }
    break;
  }
  const double v = *answer.value;
  // A finite value is stored as its float_repr text, a non-finite one as JSON null.
  JsonValue value = std::isfinite(v) ? JsonValue::number_text(float_repr(v)) : JsonValue::null();
  out.push_back({name, answer.unit.value_or(""), std::move(meaning), std::move(value)});
  return out;
}

}  // namespace qv::figures
