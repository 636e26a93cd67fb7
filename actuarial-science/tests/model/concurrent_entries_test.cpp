// The engine's entries called from several threads at once: computing,
// asking, searching and drawing figures of the worked examples. Each thread
// must get the answers a single thread gets. The thread-sanitizer build
// (tsan/) runs this test to find races on the shared model, its reading
// index and the caches.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "json/json.hpp"
#include "lib/engine_ask.hpp"
#include "lib/engine_compute.hpp"
#include "lib/engine_figures.hpp"
#include "lib/engine_search.hpp"
#include "model/model.hpp"

namespace qv::act {
namespace {

// What one worked example gives at each entry. The figures' samples stop at
// a wall-clock limit too, so a loaded machine may draw fewer of them: they
// are checked for their form, not compared.
struct Replies {
  std::string compute, figures, ask, search;
};

struct Example {
  std::string request, figure_request, question;
};

// A few solved worked examples, spread over the topics. The figure requests
// take a small sample budget.
std::vector<Example> examples(const Pack& pack) {
  constexpr std::size_t kWanted = 6;
  std::vector<Example> out;
  const std::size_t step = pack.forms.size() / kWanted + 1;
  for (std::size_t k = 0; k < pack.forms.size() && out.size() < kWanted; k += step) {
    // The next solved form at or after k.
    for (std::size_t j = k; j < pack.forms.size(); ++j) {
      const JsonValue& form = pack.forms[j];
      const JsonValue* outcome = form.find("outcome");
      const JsonValue* question = form.find("q");
      if (!outcome || !outcome->is_string() || outcome->as_string() != "SOLVED" || !question) continue;
      JsonObject request;
      request.emplace_back("key", *form.find("key"));
      request.emplace_back("inputs", *form.find("inputs"));
      request.emplace_back("target", JsonValue::null());
      JsonObject figure_request = request;
      figure_request.emplace_back("budget", JsonValue::integer(6));
      out.push_back({json_write(JsonValue::object(std::move(request))),
                     json_write(JsonValue::object(std::move(figure_request))), question->as_string()});
      break;
    }
  }
  return out;
}

// A JSON array of figures, each with its slug and SVG text.
bool well_formed_figures(const std::string& text) {
  auto parsed = json_parse(text);
  const JsonValue* array = std::get_if<JsonValue>(&parsed);
  if (!array || !array->is_array()) return false;
  for (const JsonValue& figure : array->as_array()) {
    const JsonValue* slug = figure.find("slug");
    const JsonValue* svg = figure.find("svg");
    if (!slug || !slug->is_string() || !svg || !svg->is_string() || svg->as_string().rfind("<svg", 0) != 0)
      return false;
  }
  return true;
}

Replies replies_of(const Pack& pack, const Example& e) {
  Replies r;
  r.compute = engine_compute(pack, e.request);
  r.figures = engine_figures(pack, e.figure_request);
  r.ask = json_write(engine_ask(pack, e.question));
  r.search = engine_search(pack, e.question, 5);
  return r;
}

TEST(ConcurrentEntries, EveryThreadGetsTheAnswersOfOneThread) {
  const Pack& pack = model_accessor().pack;
  const std::vector<Example> cases = examples(pack);
  ASSERT_GE(cases.size(), 4u);

  constexpr int kThreads = 4;
  // Each thread starts at a different example, so that different entries
  // run at the same moment; the first calls also race to build the shared
  // reading index.
  std::vector<std::vector<Replies>> seen(kThreads, std::vector<Replies>(cases.size()));
  {
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        for (std::size_t n = 0; n < cases.size(); ++n) {
          const std::size_t k = (n + static_cast<std::size_t>(t)) % cases.size();
          seen[t][k] = replies_of(pack, cases[k]);
        }
      });
  }

  std::size_t drawn = 0;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Replies alone = replies_of(pack, cases[k]);
    EXPECT_NE(alone.compute.find("\"SOLVED\""), std::string::npos) << cases[k].request;
    if (alone.figures != "[]") ++drawn;
    for (int t = 0; t < kThreads; ++t) {
      EXPECT_EQ(seen[t][k].compute, alone.compute) << "thread " << t << ": " << cases[k].request;
      EXPECT_TRUE(well_formed_figures(seen[t][k].figures)) << "thread " << t << ": " << seen[t][k].figures;
      EXPECT_EQ(seen[t][k].ask, alone.ask) << "thread " << t << ": " << cases[k].question;
      EXPECT_EQ(seen[t][k].search, alone.search) << "thread " << t << ": " << cases[k].question;
    }
  }
  EXPECT_GT(drawn, 0u);
}

}  // namespace
}  // namespace qv::act
