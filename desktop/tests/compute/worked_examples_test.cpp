/*
 * Runs every procedure's worked example through compute_capability and then build_figures, with a
 * stub renderer standing in for drawing. example_form fills each form from the manifest when it
 * holds the record, else from the model data's documented inputs. The remaining tests check that
 * figures keep their texts when nothing can be drawn and how read_figures treats malformed arrays.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "compute/build_figures.hpp"
#include "compute/compute_capability.hpp"
#include "data/input_form.hpp"
#include "data/manifest.hpp"
#include "model/model.hpp"
#include "model/model_entry.hpp"

namespace qv::desk {
namespace {

// The documented form of a procedure: the model data's worked question.
const JsonValue* documented_inputs(const Pack& pack, const std::string& key) {
  // The first model-data form whose key matches supplies the inputs; nullptr when none does.
  for (const auto& form : pack.forms) {
    const JsonValue* k = form.find("key");
    if (k && k->is_string() && k->as_string() == key) return form.find("inputs");
  }
  return nullptr;
}

// Strings stay bare and any other JSON is written out, so the number 0.05 fills a field as "0.05".
std::string value_text(const JsonValue& v) { return v.is_string() ? v.as_string() : json_write(v); }

// The form filled with the worked example: the manifest's when it has the
// record, else the model data's documented form.
CapabilityForm example_form(const Pack& pack, const std::string& key) {
  auto form = build_form(key);
  EXPECT_TRUE(form) << key;
  if (!form) return {};
  // A manifest record means build_form already filled the example, so the form is used as it is.
  if (find_cap(load_manifest(0), key)) return *form;
  const JsonValue* inputs = documented_inputs(pack, key);
  EXPECT_NE(inputs, nullptr) << key;
  if (!inputs || !inputs->is_object()) return *form;
  for (auto& f : form->fields) {
    if (const JsonValue* v = inputs->find(f.name)) f.value = value_text(*v);
  }
  return *form;
}

TEST(WorkedExamples, EveryCapabilityComputesAndHandsOverItsFigures) {
  const Pack& pack = act::model_accessor().pack;
  std::atomic<int> drawn{0};
  // Each call must receive the light theme and scale 1 passed to build_figures below, and gets
  // back a one-pixel image.
  FigureRenderer renderer = [&](std::string_view svg, bool dark, float scale) -> std::optional<RasterImage> {
    EXPECT_FALSE(svg.empty());
    EXPECT_FALSE(dark);
    EXPECT_EQ(scale, 1.0f);
    ++drawn;
    return RasterImage{{0, 0, 0, 255}, 1, 1};
  };
  std::size_t with_figures = 0;
  for (const auto& proc : pack.procedures) {
    SCOPED_TRACE(proc.key);
    CapabilityForm form = example_form(pack, proc.key);
    ComputeResult r = compute_capability(act::actuarial_science_entry(), form);
    EXPECT_EQ(r.outcome, Outcome::Solved) << r.message;
    if (!r.solved()) continue;
    EXPECT_FALSE(r.rows.empty());
    const int before = drawn.load();
    auto figures = build_figures(act::model_accessor, r.request, false, 1.0f, renderer);
    // Exactly one renderer call per returned figure.
    EXPECT_EQ(drawn.load() - before, static_cast<int>(figures.size()));
    for (const auto& f : figures) {
      EXPECT_FALSE(f.slug.empty());
      EXPECT_NE(f.svg.find("<svg"), std::string::npos);
      ASSERT_NE(f.image, nullptr);
      EXPECT_EQ(f.image->width, 1u);
    }
    with_figures += figures.empty() ? 0 : 1;
  }
  // At least one procedure has figures, so the drawing checks above cannot all pass vacuously.
  EXPECT_GT(with_figures, 0u);
}

TEST(FigureHandOff, UndrawableFiguresKeepTheirTexts) {
  CapabilityForm form = example_form(act::model_accessor().pack, "act_accumulated_value");
  ComputeResult r = compute_capability(act::actuarial_science_entry(), form);
  ASSERT_TRUE(r.solved());
  // A renderer that never draws still leaves every figure in the list, with a null image and its
  // title.
  auto figures = build_figures(act::model_accessor, r.request, true, 2.0f,
                               [](std::string_view, bool, float) { return std::optional<RasterImage>(); });
  ASSERT_FALSE(figures.empty());
  for (const auto& f : figures) {
    EXPECT_EQ(f.image, nullptr);
    EXPECT_FALSE(f.title.empty());
  }
  // Request text that is not JSON gives no figures, even with no renderer at all.
  EXPECT_TRUE(build_figures(act::model_accessor, "not json", false, 1.0f, nullptr).empty());
}

TEST(FigureHandOff, ReadsTheFigureArray) {
  // A missing caption reads as empty and a slug that is not a string as ""; input that is not an
  // array, or has text after it, gives an empty list.
  auto figures = read_figures(R"([{"slug":"s","title":"t","svg":"<svg/>"},{"slug":5}])", false, 1.0f, nullptr);
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].caption, "");
  EXPECT_EQ(figures[0].svg, "<svg/>");
  EXPECT_EQ(figures[1].slug, "");
  EXPECT_TRUE(read_figures("[]", false, 1.0f, nullptr).empty());
  EXPECT_TRUE(read_figures("{}", false, 1.0f, nullptr).empty());
  EXPECT_TRUE(read_figures("[] x", false, 1.0f, nullptr).empty());
}

}  // namespace
}  // namespace qv::desk
