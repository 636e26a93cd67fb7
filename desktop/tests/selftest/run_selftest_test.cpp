// The self-test's report and verdict, on small fixtures of models,
// catalogue, manifest and engine calls.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "../math/fixed_metrics.hpp"
#include "data/formula_tree.hpp"
#include "selftest/check_formula.hpp"
#include "selftest/run_selftest.hpp"

namespace qv::desk {
namespace {

using math::test_support::FixedMetrics;
using math::test_support::tree;

// The single model the self-test walks; its id matches the fixture's index model, so that model's
// capabilities are examined.
const act::ModelEntry kModels[] = {{"actuarial_science", nullptr, ""}};

// A catalogue of `count` capabilities cap0..capN-1 in one topic, each
// computed by `outcome` of its index.
struct Fixture {
  // One model with one topic holding cap0..capN-1; tests may add capabilities or change the id.
  std::vector<IndexModel> index;
  Manifest manifest;
  FixedMetrics metrics;
  std::ostringstream out, err;
  // By default each capability solves with an explanation, so solved and explained both equal the
  // capability count.
  std::function<ComputeResult(int)> outcome = [](int) {
    ComputeResult r;
    r.outcome = Outcome::Solved;
    r.explanation = "why";
    return r;
  };
  // By default one figure with an image, so each capability contributes one drawn figure.
  std::function<std::vector<FigureImage>(int)> figures = [](int) {
    FigureImage f;
    f.slug = "fig";
    f.image = std::make_shared<const RasterImage>();
    return std::vector<FigureImage>{f};
  };
  // Reported as the thread count; the mapping is exercised in ThreadsAndQuestionCounts.
  unsigned processors = 4;
  bool verbose = false;

  explicit Fixture(int count) {
    IndexModel model;
    model.id = "actuarial_science";
    IndexTopic topic;
    topic.name = "Topic";
    for (int i = 0; i < count; ++i) topic.caps.push_back({"cap" + std::to_string(i), "Cap", "procedure"});
    model.topics.push_back(topic);
    index.push_back(model);
  }

  // The callbacks capture `this`, so the returned env is usable only while this Fixture is alive
  // and in place.
  SelftestEnv env() {
    SelftestEnv e;
    e.models = kModels;
    e.index = [this]() -> const std::vector<IndexModel>& { return index; };
    e.manifest = [this]() -> const Manifest& { return manifest; };
    // Every capability gets a form keyed by its id except "cap_without_form", which reports as
    // missing.
    e.build_form = [](std::string_view cap) -> std::optional<CapabilityForm> {
      if (cap == "cap_without_form") return std::nullopt;
      CapabilityForm f;
      f.key = std::string(cap);
      return f;
    };
    e.compute = [this](const act::ModelEntry&, const CapabilityForm& form) {
      // The index is the number after "cap", e.g. "cap12" gives 12, which selects the test's
      // `outcome`.
      return outcome(std::stoi(form.key.substr(3)));
    };
    // The request text is the form key set by run(), so the same three-character cut recovers the
    // index.
    e.figures = [this](const act::ModelEntry&, std::string_view request) {
      return figures(std::stoi(std::string(request.substr(3))));
    };
    // First word = read capability; "not read" gives `NotRead`. With "alt", the hit moves to
    // "elsewhere" and the one alternative is the text after "alt ", e.g. "x alt cap1" gives cap1.
    e.read_question = [](std::string_view q) -> std::variant<Reading, NotRead> {
      if (q == "not read") return NotRead{};
      Reading r;
      r.hit.model = std::make_shared<const std::string>("actuarial_science");
      r.hit.capability = std::string(q.substr(0, q.find(' ')));
      if (q.find("alt") != std::string_view::npos) {
        r.alternatives.push_back(r.hit);
        r.alternatives[0].capability = std::string(q.substr(q.find("alt") + 4));
        r.hit.capability = "elsewhere";
      }
      return r;
    };
    e.processors = [this] { return processors; };
    e.verbose = verbose;
    e.title = "TELVOR Actuarial Science and Insurance";
    e.fonts = [this]() -> const math::TextMetrics& { return metrics; };
    e.out = &out;
    e.err = &err;
    return e;
  }

  // Wraps compute so each result carries its form key as the request, which the figures callback
  // parses.
  int run() {
    // The request names the capability, so figures know whose they are.
    auto e = env();
    auto compute = e.compute;
    e.compute = [compute](const act::ModelEntry& m, const CapabilityForm& f) {
      auto r = compute(m, f);
      r.request = f.key;
      return r;
    };
    return run_selftest(e);
  }
  std::vector<std::string> lines() const {
    std::vector<std::string> v;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) v.push_back(line);
    return v;
  }
  // Needs at least one line of output, since it takes the last line.
  std::string summary() const { return lines().back(); }
};

// Finds " key=" and returns the text up to the next blank. For example, key "crashed" in "...
// crashed=1 figures=3" starts 9 characters after the space and gives "1". The last field runs to
// the end, and a missing key gives "(absent)".
std::string field(const std::string& summary, const std::string& key) {
  const auto at = summary.find(" " + key + "=");
  if (at == std::string::npos) return "(absent)";
  const auto start = at + key.size() + 2;
  return summary.substr(start, summary.find(' ', start) - start);
}

// Three solved capabilities, one example question, one formula and two conditions, one of them
// with math, must pass with exactly six lines.
TEST(RunSelftest, PassingReportLineByLine) {
  Fixture f(3);
  f.manifest.caps["cap0"].question = "cap0 question";
  f.manifest.caps["cap0"].math = tree(R"(["i","x"])");
  f.manifest.caps["cap0"].eq = {{"x", 0}};
  f.manifest.caps["cap0"].conditions = {JsonValue::string("c1"), JsonValue::string("c2")};
  // Only the first condition has a tree, hence conditions_with_typeset_math=1.
  f.manifest.caps["cap0"].cond_math = {tree(R"(["n","1"])"), std::nullopt};
  EXPECT_EQ(f.run(), 0);
  const auto lines = f.lines();
  ASSERT_EQ(lines.size(), 6u) << f.out.str();
  EXPECT_EQ(lines[0], "TELVOR Actuarial Science and Insurance 1.2.0 self-test: 1 models");
  EXPECT_EQ(lines[1], "model                       caps  solved  figures  explain        ms");
  // Only the first 59 characters and the length are fixed; the rest of the row is left unchecked.
  EXPECT_EQ(lines[2].substr(0, 59), "actuarial_science              3       3        3        3 ");
  EXPECT_EQ(lines[2].size(), 68u);
  EXPECT_EQ(lines[3], "ASK example_questions=1 read_as_own_capability=1 (100.0%) own_in_top6=1 (100.0%)");
  EXPECT_EQ(lines[4],
            "MATH formulas=1 typeset=1 (100.00%) shown_as_text=0 conditions=2 conditions_with_typeset_math=1 failed=0");
  EXPECT_EQ(lines[5].rfind("SUMMARY models=1 capabilities=3 solved=3 not_answered=0 crashed=0 figures=3 "
                           "(capabilities with figures 3) figures_not_drawn=0 explained=3 slowest=",
                           0),
            0u)
      << lines[5];
  // Four processors yield threads=4 here.
  EXPECT_NE(lines[5].find(" threads=4 => PASS"), std::string::npos) << lines[5];
}

// A thrown compute is listed and counted as crashed, not as unanswered, and fails the run.
// Diagnostics reach err only when verbose.
TEST(RunSelftest, CrashIsCountedQuietlyUnlessVerbose) {
  for (bool verbose : {false, true}) {
    Fixture f(3);
    f.verbose = verbose;
    f.outcome = [](int i) -> ComputeResult {
      if (i == 1) throw std::runtime_error("overflow in the engine");
      ComputeResult r;
      r.outcome = Outcome::Solved;
      return r;
    };
    EXPECT_EQ(f.run(), 1);
    EXPECT_NE(f.out.str().find("\n  crashed: actuarial_science/cap1\n"), std::string::npos) << f.out.str();
    EXPECT_EQ(field(f.summary(), "crashed"), "1");
    EXPECT_EQ(field(f.summary(), "not_answered"), "0");
    EXPECT_EQ(field(f.summary(), "capabilities"), "3");
    EXPECT_NE(f.summary().find("=> FAIL"), std::string::npos);
    if (verbose) {
      EXPECT_NE(f.err.str().find("start actuarial_science\n"), std::string::npos);
      EXPECT_NE(f.err.str().find("overflow in the engine"), std::string::npos);
    } else {
      EXPECT_EQ(f.err.str(), "");
    }
  }
}

// All 45 capabilities fail and 25 formulas fail, but the listings stop at 40 and 20 lines while
// the summary counts stay whole.
TEST(RunSelftest, ListsAreCutButCountsAreWhole) {
  Fixture f(45);
  f.outcome = [](int i) {
    ComputeResult r;
    r.outcome = Outcome::InvalidInput;
    r.message = "bad " + std::to_string(i);
    return r;
  };
  for (int i = 0; i < 25; ++i) f.manifest.caps[std::string("k").append(std::to_string(i))].math = tree(R"(["g",[]])");
  EXPECT_EQ(f.run(), 1);
  const std::string out = f.out.str();
  auto count = [&](const std::string& needle) {
    std::size_t n = 0;
    for (auto at = out.find(needle); at != std::string::npos; at = out.find(needle, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("\n  not answered: "), 40u);
  EXPECT_NE(out.find("  not answered: actuarial_science/cap0: INVALID_INPUT bad 0\n"), std::string::npos);
  EXPECT_EQ(count("\n  formula not typeset: "), 20u);
  // With FixedMetrics the empty ["g",[]] tree measures 0 by 0 with 0+0, which is reported as empty
  // or not finite.
  EXPECT_NE(out.find(": empty or not finite: 0 x 0+0\n"), std::string::npos) << out;
  EXPECT_NE(out.find("MATH formulas=25 typeset=0 (0.00%) shown_as_text=25 conditions=0 "
                     "conditions_with_typeset_math=0 failed=25\n"),
            std::string::npos);
  EXPECT_EQ(field(f.summary(), "not_answered"), "45");
  EXPECT_EQ(field(f.summary(), "solved"), "0");
  EXPECT_EQ(field(f.summary(), "figures"), "0");  // unsolved: no figures drawn
}

// Two figures per solved capability, with no image, make 4 figures, all 4 not drawn. The
// capability without a form is reported as not in the model's data.
TEST(RunSelftest, FiguresWithoutImagesAndMissingForms) {
  Fixture f(2);
  f.index[0].topics[0].caps.push_back({"cap_without_form", "X", "procedure"});
  f.figures = [](int) {
    std::vector<FigureImage> figs(2);
    figs[0].slug = "a";
    figs[1].slug = "b";
    return figs;
  };
  EXPECT_EQ(f.run(), 1);
  const std::string out = f.out.str();
  EXPECT_NE(out.find("  not answered: actuarial_science/cap_without_form: not in the model's data\n"),
            std::string::npos);
  EXPECT_NE(out.find("  figure not drawn: actuarial_science/cap0#a\n  figure not drawn: actuarial_science/cap0#b\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(field(f.summary(), "figures_not_drawn"), "4");
  EXPECT_EQ(field(f.summary(), "figures"), "4");
  EXPECT_NE(f.summary().find("(capabilities with figures 2)"), std::string::npos);
}

// Threads per the cases: 0 processors give 2, 1 gives 1, 12 gives 8 and 8 gives 8. With no
// manifest questions the ASK counts are all zero.
TEST(RunSelftest, ThreadsAndQuestionCounts) {
  struct Case {
    unsigned processors;
    const char* threads;
  } cases[] = {{0, "2"}, {1, "1"}, {12, "8"}, {8, "8"}};
  for (const auto& c : cases) {
    Fixture f(1);
    f.processors = c.processors;
    f.run();
    EXPECT_EQ(field(f.summary(), "threads"), c.threads) << c.processors;
    EXPECT_NE(f.out.str().find("ASK example_questions=0 read_as_own_capability=0 (0.0%) own_in_top6=0 (0.0%)"),
              std::string::npos);
  }
  // Manifest questions count even for capabilities absent from the index. cap0 reads as itself,
  // cap1 appears only as an alternative, cap2 is not read, and cap3 reads as "other". That gives 1
  // of 4 read as own and 2 of 4 in the top six.
  Fixture f(1);
  f.manifest.caps["cap0"].question = "cap0 q";
  f.manifest.caps["cap1"].question = "x alt cap1";
  f.manifest.caps["cap2"].question = "not read";
  f.manifest.caps["cap3"].question = "other q";
  f.run();
  EXPECT_NE(f.out.str().find("ASK example_questions=4 read_as_own_capability=1 (25.0%) own_in_top6=2 (50.0%)"),
            std::string::npos)
      << f.out.str();
}

// The index model no longer matches the listed model, so nothing is examined. The run passes with
// an empty slowest entry.
TEST(RunSelftest, NoCatalogueEntryExaminesNothing) {
  Fixture f(0);
  f.index[0].id = "physics";
  EXPECT_EQ(f.run(), 0);  // nothing failed
  EXPECT_EQ(field(f.summary(), "capabilities"), "0");
  EXPECT_NE(f.summary().find("slowest=0ms () total="), std::string::npos) << f.summary();
}

// A valid tree yields its measured size (width 10 under FixedMetrics at size 20). An invalid one
// yields exactly the message from `validate_math_tree`.
TEST(CheckFormula, SizesAndFaults) {
  FixedMetrics metrics;
  auto ok = check_formula(metrics, tree(R"(["i","x"])"), 20.0f);
  ASSERT_TRUE(std::holds_alternative<FormulaSize>(ok));
  EXPECT_FLOAT_EQ(std::get<FormulaSize>(ok).width, 10.0f);
  auto invalid = check_formula(metrics, tree(R"(["zz"])"), 20.0f);
  ASSERT_TRUE(std::holds_alternative<std::string>(invalid));
  EXPECT_EQ(std::get<std::string>(invalid), *validate_math_tree(tree(R"(["zz"])")));
}

// Numbers are written without an exponent, e.g. 1e20f as 21 digits and 1e-7f as "0.0000001".
// Negative zero keeps its sign, and infinities and NaN are spelled out.
TEST(CheckFormula, ShortestPositionalNumbers) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {{0.0f, "0"},         {1.5f, "1.5"},     {0.1f, "0.1"},   {1e-7f, "0.0000001"},
               {1e20f, "100000000000000000000"},       {-2.25f, "-2.25"}, {16777216.0f, "16777216"},
               {123.456f, "123.456"},           {-0.0f, "-0"},
               {std::numeric_limits<float>::infinity(), "inf"},
               {-std::numeric_limits<float>::infinity(), "-inf"},
               {std::numeric_limits<float>::quiet_NaN(), "NaN"}};
  for (const auto& c : cases) EXPECT_EQ(shortest_positional(c.v), c.text);
}

}  // namespace
}  // namespace qv::desk
