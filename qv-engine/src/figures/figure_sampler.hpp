#pragma once
// The one gate of every extra solve a figure makes: a count of samples, a
// total of work steps and 250 ms of wall-clock time from the start of the
// figure request. It also turns an answer into the figures' output list.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/answer.hpp"
#include "engine/named_input.hpp"
#include "figures/figure_context.hpp"
#include "pack/pack.hpp"

namespace qv::figures {

// The clock and the work-step counter the sampler reads. The defaults are the
// steady clock and the calling thread's counter; tests hand in their own so
// that budgets run out deterministically.
struct SamplerHooks {
  std::function<std::uint64_t()> now_us;  // monotonic microseconds
  std::function<std::uint64_t()> work_steps;
  std::function<void(std::uint64_t)> set_work_limit;  // the largest value means no limit
  std::function<void()> clear_work_stop;
  std::function<bool()> take_work_stop;  // reads and clears the stop flag

  static SamplerHooks thread_defaults();
};

// Why a sample gave no answer. A stop for budget says nothing about the
// inputs, so no figure may show it as a value the inputs do not admit.
enum class SampleStop : std::uint8_t {
  Solved,     // an answer came back
  Budget,     // refused before solving: count, work total or time used up
  WorkLimit,  // the solve ran past its per-sample work limit
  NoAnswer,   // solved, and the capability gave no answer at these inputs
};

struct SampleResult {
  std::optional<Answer> answer;
  SampleStop stop = SampleStop::NoAnswer;
};

inline constexpr std::uint64_t kSampleTimeUs = 250000;

class FigureSampler {
 public:
  FigureSampler(const Pack& pack, std::string key, std::optional<std::string> target,
                std::optional<std::uint64_t> budget, std::optional<double> time_ms,
                SamplerHooks hooks = SamplerHooks::thread_defaults());

  // One solve with these inputs; the answer only when it is SOLVED.
  SampleResult sample_solve(const std::vector<NamedInput>& inputs);
  // How many more samples a figure may plan for now.
  std::uint64_t remaining_samples() const;
  // The three refusal tests of sample_solve: count, work total, time.
  bool gates_open() const;
  // Marks the sampler calibrated from a cached answer's work steps.
  void calibrate(std::uint64_t steps);

  bool hit() const { return hit_; }
  std::uint64_t taken() const { return taken_; }
  std::uint64_t budget() const { return budget_; }
  std::optional<std::uint64_t> cost() const { return cost_; }
  std::uint64_t used() const { return used_; }
  std::uint64_t count_limit() const;
  std::uint64_t total_work() const;  // only meaningful once calibrated
  std::uint64_t elapsed_us() const;
  const Pack& pack() const { return pack_; }
  const std::string& key() const { return key_; }

 private:
  const Pack& pack_;
  std::string key_;
  std::optional<std::string> target_;
  std::optional<double> time_ms_;
  std::optional<std::uint64_t> cost_;
  SamplerHooks hooks_;
  std::uint64_t start_ = 0;
  std::uint64_t taken_ = 0;
  std::uint64_t budget_ = 400;
  std::uint64_t limited_work_ = 0;
  std::uint64_t limited_count_ = 0;
  std::uint64_t used_ = 0;
  bool hit_ = false;
};

// The answer's outputs as the figures see them: the "values" of a procedure
// with their declared meanings, or the one value of a formula capability.
std::vector<FigureOutput> figure_outputs(const Pack& pack, const std::string& key, const Answer& answer);

}  // namespace qv::figures
