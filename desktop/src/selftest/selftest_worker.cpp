/*
 * Runs the self-test over env.models on any number of threads: each worker claims the next model
 * index from the shared atomic counter, checks that model, and appends its ModelReport under the
 * shared mutex. check_model walks the capabilities listed for the model in the index, timing each
 * one and the model as a whole. check_capability builds a capability's form, computes it and draws
 * its figures, reducing the attempt to one of three outcomes. record then tallies that outcome
 * into the report.
 */
#include "selftest/selftest_worker.hpp"

#include <chrono>
#include <exception>

namespace qv::desk {
namespace {

using Clock = std::chrono::steady_clock;

// Elapsed steady-clock time as a fractional millisecond count, so capabilities faster than a
// millisecond can still be ranked as slowest.
double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Kind defaults to Crashed, so resetting to a fresh CapabilityCheck after an exception marks a
// crash and drops any partial result or figures.
struct CapabilityCheck {
  enum class Kind { Crashed, NoForm, Computed } kind = Kind::Crashed;
  ComputeResult result;
  std::vector<FigureImage> figures;
};

CapabilityCheck check_capability(const act::ModelEntry& model, const std::string& capability, const SelftestEnv& env,
                                  const std::string& label) {
  CapabilityCheck check;
  try {
    auto form = env.build_form(capability);
    if (!form) {
      check.kind = CapabilityCheck::Kind::NoForm;
      return check;
    }
    check.result = env.compute(model, *form);
    // Figures are only drawn for a solved result, from the request that the computation returned.
    if (check.result.solved()) check.figures = env.figures(model, check.result.request);
    check.kind = CapabilityCheck::Kind::Computed;
  } catch (const std::exception& e) {
    if (env.verbose) *env.err << "failure in " << label << ": " << e.what() << "\n";
    // A throw can come after result was already assigned, for example from env.figures; resetting
    // makes the capability count as crashed rather than computed.
    check = CapabilityCheck{};
  } catch (...) {
    if (env.verbose) *env.err << "failure in " << label << "\n";
    check = CapabilityCheck{};
  }
  return check;
}

// Each check lands in exactly one of crashed, not_answered or solved. Explanation and figure
// counts grow only for solved checks.
void record(ModelReport& report, const std::string& label, CapabilityCheck& check) {
  switch (check.kind) {
    case CapabilityCheck::Kind::Crashed: report.crashed.push_back(label); return;
    case CapabilityCheck::Kind::NoForm: report.not_answered.push_back(label + ": not in the model's data"); return;
    case CapabilityCheck::Kind::Computed: break;
  }
  if (!check.result.solved()) {
    report.not_answered.push_back(label + ": " + std::string(check.result.outcome.text()) + " " +
                                  check.result.message);
    return;
  }
  ++report.solved;
  if (check.result.explanation) ++report.explained;
  // caps_with_figures counts capabilities, while figures counts single figures. A figure without a
  // raster image is listed as label#slug.
  if (check.figures.empty()) return;
  ++report.caps_with_figures;
  for (const auto& figure : check.figures) {
    ++report.figures;
    if (!figure.image) report.figures_not_drawn.push_back(label + "#" + figure.slug);
  }
}

// A model absent from the index gives a report with only its index set, zero caps, and model_ms
// left at its default.
ModelReport check_model(std::uint64_t index, const act::ModelEntry& model, const SelftestEnv& env) {
  ModelReport report;
  report.index = index;
  const auto model_start = Clock::now();
  const auto* entry = find_index_model(env.index(), model.id);
  if (entry == nullptr) return report;
  for (const auto& topic : entry->topics) {
    for (const auto& cap : topic.caps) {
      const std::string label = std::string(model.id) + "/" + cap.id;
      ++report.caps;
      const auto start = Clock::now();
      auto check = check_capability(model, cap.id, env, label);
      const double ms = ms_since(start);
      // The strict comparison keeps the first of equally slow capabilities as the slowest.
      if (ms > report.slowest_ms) {
        report.slowest_ms = ms;
        report.slowest = label;
      }
      record(report, label, check);
    }
  }
  report.model_ms = ms_since(model_start);
  return report;
}

}  // namespace

void selftest_worker(SelftestShared& shared, const SelftestEnv& env) {
  for (;;) {
    // fetch_add gives each index to one worker only. Increments past the end are harmless because
    // those workers just return.
    const std::uint64_t i = shared.next_model.fetch_add(1);
    if (i >= env.models.size()) return;
    const auto& model = env.models[i];
    if (env.verbose) *env.err << "start " << model.id << "\n";
    ModelReport report = check_model(i, model, env);
    // The lock covers only the push. Reports arrive in completion order rather than model order,
    // so report.index records which model each one is.
    std::lock_guard guard(shared.lock);
    shared.reports.push_back(std::move(report));
  }
}

}  // namespace qv::desk
