/*
 * Runs the self-test in a fixed order: worker threads compute every model through selftest_worker
 * on one shared state, the reports are put back into model order and printed as a table with
 * totals, then the first model's example questions are read back and its formulas typeset. A
 * SUMMARY line ends the report; it says PASS only when every capability was solved, none crashed,
 * every figure was drawn and no formula failed, so the question counts never change the exit code.
 * All output goes to env.out through print.
 */
#include "selftest/run_selftest.hpp"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>

#include "selftest/check_formula.hpp"
#include "selftest/selftest_worker.hpp"
#include "threads/worker_thread.hpp"

namespace qv::desk {
namespace {

using Clock = std::chrono::steady_clock;

// printf-style formatting into the report stream.
void print(std::ostream& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Measures the text with a copy of the argument list, since one vsnprintf consumes a va_list,
// allocates room for the terminator, formats, then cuts the terminator off; a negative length
// prints nothing.
void print(std::ostream& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text(static_cast<std::size_t>(std::max(n, 0)) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, args);
  va_end(args);
  text.resize(static_cast<std::size_t>(std::max(n, 0)));
  out << text;
}

struct Totals {
  std::uint64_t caps = 0, solved = 0, figures = 0, caps_with_figures = 0, explained = 0;
  std::vector<std::string> not_answered, crashed, figures_not_drawn;
  double slowest_ms = 0.0;
  std::string slowest;
};

// Each thread runs selftest_worker on the same SelftestShared; the end of the vector's scope joins
// them before the reports are read. A thread that cannot start ends the process with code 101.
// Reports arrive in finishing order and are sorted back by model index.
std::vector<ModelReport> run_workers(const SelftestEnv& env, unsigned threads) {
  SelftestShared shared;
  {
    std::vector<JoinableThread> workers(threads);
    for (auto& worker : workers) {
      if (!worker.start([&] { selftest_worker(shared, env); })) {
        std::fprintf(stderr, "a self-test thread starts\n");
        std::exit(101);
      }
    }
  }  // all joined here
  auto reports = std::move(shared.reports);
  std::stable_sort(reports.begin(), reports.end(),
                   [](const ModelReport& a, const ModelReport& b) { return a.index < b.index; });
  return reports;
}

Totals print_table(const SelftestEnv& env, const std::vector<ModelReport>& reports) {
  std::ostream& out = *env.out;
  print(out, "%-26s %5s %7s %8s %8s %9s\n", "model", "caps", "solved", "figures", "explain", "ms");
  Totals t;
  for (const auto& r : reports) {
    // r.index picks the model's id from env.models, so it must lie within that list.
    const std::string id(env.models[r.index].id);
    print(out, "%-26s %5llu %7llu %8llu %8llu %9.0f\n", id.c_str(), static_cast<unsigned long long>(r.caps),
          static_cast<unsigned long long>(r.solved), static_cast<unsigned long long>(r.figures),
          static_cast<unsigned long long>(r.explained), r.model_ms);
    t.caps += r.caps;
    t.solved += r.solved;
    t.figures += r.figures;
    t.caps_with_figures += r.caps_with_figures;
    t.explained += r.explained;
    t.not_answered.insert(t.not_answered.end(), r.not_answered.begin(), r.not_answered.end());
    t.crashed.insert(t.crashed.end(), r.crashed.begin(), r.crashed.end());
    t.figures_not_drawn.insert(t.figures_not_drawn.end(), r.figures_not_drawn.begin(), r.figures_not_drawn.end());
    // Strictly greater, so a tie keeps the earlier model's slowest capability.
    if (r.slowest_ms > t.slowest_ms) {
      t.slowest_ms = r.slowest_ms;
      t.slowest = r.slowest;
    }
  }
  // Not-answered and figure lines stop at 40 each while every crash is printed; the totals still
  // count every entry.
  for (std::size_t i = 0; i < t.not_answered.size() && i < 40; ++i)
    print(out, "  not answered: %s\n", t.not_answered[i].c_str());
  for (const auto& line : t.crashed) print(out, "  crashed: %s\n", line.c_str());
  for (std::size_t i = 0; i < t.figures_not_drawn.size() && i < 40; ++i)
    print(out, "  figure not drawn: %s\n", t.figures_not_drawn[i].c_str());
  return t;
}

// For each manifest capability with a question, a reading whose own hit names that capability
// counts as own and top six, one naming it only among the alternatives counts as top six only, and
// a NotRead counts as a question alone.
void print_questions(const SelftestEnv& env) {
  const auto* entry = find_index_model(env.index(), "actuarial_science");
  // The catalogue's id when it lists the model, else the literal id.
  const std::string model_id = entry != nullptr ? entry->id : std::string("actuarial_science");
  std::uint64_t questions = 0, own = 0, top6 = 0;
  for (const auto& [key, data] : env.manifest().caps) {
    if (data.question.empty()) continue;
    ++questions;
    auto read = env.read_question(data.question);
    const auto* reading = std::get_if<Reading>(&read);
    if (reading == nullptr) continue;
    const std::string& capability = key;
    auto names_own = [&](const SearchHit& hit) {
      return hit.model && *hit.model == model_id && hit.capability == capability;
    };
    if (names_own(reading->hit)) {
      ++own;
      ++top6;
    } else if (std::any_of(reading->alternatives.begin(), reading->alternatives.end(), names_own)) {
      ++top6;
    }
  }
  // At least 1, so zero questions print 0.0% instead of dividing by zero.
  const double base = static_cast<double>(std::max<std::uint64_t>(questions, 1));
  print(*env.out, "ASK example_questions=%llu read_as_own_capability=%llu (%.1f%%) own_in_top6=%llu (%.1f%%)\n",
        static_cast<unsigned long long>(questions), static_cast<unsigned long long>(own), own * 100.0 / base,
        static_cast<unsigned long long>(top6), top6 * 100.0 / base);
}

// The number of formula failures.
std::size_t print_formulas(const SelftestEnv& env) {
  const math::TextMetrics& fonts = env.fonts();
  const std::string model_id = "actuarial_science";
  std::uint64_t formulas = 0, typeset = 0, conditions = 0, conditions_typeset = 0;
  std::vector<std::string> failures;
  for (const auto& [key, data] : env.manifest().caps) {
    // A formula is equation text or a math tree, but only trees are typeset, so shown_as_text
    // covers text-only formulas and failed trees: 10 formulas with 8 trees of which 1 fails give
    // typeset 7 and shown_as_text 3.
    if (!data.eq.empty() || data.math) ++formulas;
    if (data.math) {
      auto checked = check_formula(fonts, *data.math, 21.0f);
      if (auto* fault = std::get_if<std::string>(&checked))
        failures.push_back(model_id + "/" + key + ": " + *fault);
      else
        ++typeset;
    }
    // Every condition is counted; only those with a non-null tree are typeset.
    conditions += data.conditions.size();
    for (const auto& tree : data.cond_math) {
      if (!tree) continue;
      auto checked = check_formula(fonts, *tree, 15.5f);
      if (auto* fault = std::get_if<std::string>(&checked))
        failures.push_back(model_id + "/" + key + " (condition): " + *fault);
      else
        ++conditions_typeset;
    }
  }
  // At most 20 failure lines are printed; failed= still reports the whole count.
  for (std::size_t i = 0; i < failures.size() && i < 20; ++i)
    print(*env.out, "  formula not typeset: %s\n", failures[i].c_str());
  const double base = static_cast<double>(std::max<std::uint64_t>(formulas, 1));
  print(*env.out,
        "MATH formulas=%llu typeset=%llu (%.2f%%) shown_as_text=%llu conditions=%llu "
        "conditions_with_typeset_math=%llu failed=%zu\n",
        static_cast<unsigned long long>(formulas), static_cast<unsigned long long>(typeset), typeset * 100.0 / base,
        static_cast<unsigned long long>(formulas - typeset), static_cast<unsigned long long>(conditions),
        static_cast<unsigned long long>(conditions_typeset), failures.size());
  return failures.size();
}

}  // namespace

// 16 processors give 8 threads, 4 give 4, and an unknown 0 gives 2.
unsigned selftest_threads(unsigned processors) {
  if (processors == 0) return 2;
  return std::min(processors, 8u);
}

int run_selftest(const SelftestEnv& env) {
  const auto start = Clock::now();
  std::ostream& out = *env.out;
  print(out, "%s 1.2.0 self-test: %zu models\n", env.title.c_str(), env.models.size());
  // Flushed so the header shows before the long computing starts.
  out.flush();
  const unsigned threads = selftest_threads(env.processors());
  const auto reports = run_workers(env, threads);
  const Totals t = print_table(env, reports);
  print_questions(env);
  const std::size_t formula_failures = print_formulas(env);
  const bool pass =
      t.solved == t.caps && t.crashed.empty() && t.figures_not_drawn.empty() && formula_failures == 0;
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  print(out,
        "SUMMARY models=%zu capabilities=%llu solved=%llu not_answered=%zu crashed=%zu figures=%llu "
        "(capabilities with figures %llu) figures_not_drawn=%zu explained=%llu slowest=%.0fms (%s) total=%.1fs "
        "threads=%u => %s\n",
        env.models.size(), static_cast<unsigned long long>(t.caps), static_cast<unsigned long long>(t.solved),
        t.not_answered.size(), t.crashed.size(), static_cast<unsigned long long>(t.figures),
        static_cast<unsigned long long>(t.caps_with_figures), t.figures_not_drawn.size(),
        static_cast<unsigned long long>(t.explained), t.slowest_ms, t.slowest.c_str(), seconds, threads,
        pass ? "PASS" : "FAIL");
  out.flush();
  return pass ? 0 : 1;
}

}  // namespace qv::desk
