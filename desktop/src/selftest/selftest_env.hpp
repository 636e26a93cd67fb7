#pragma once
// Everything the self-test reaches outside itself. The program uses the
// engine's; the tests put in small fixtures and failing calls.
#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "compute/compute_result.hpp"
#include "compute/figure_image.hpp"
#include "data/catalogue_index.hpp"
#include "data/input_form.hpp"
#include "data/manifest.hpp"
#include "math/text_metrics.hpp"
#include "model/model_entry.hpp"
#include "search/read_question.hpp"

namespace qv::desk {

struct SelftestEnv {
  std::span<const act::ModelEntry> models;
  std::function<const std::vector<IndexModel>&()> index;
  std::function<const Manifest&()> manifest;  // the first model's
  std::function<std::optional<CapabilityForm>(std::string_view capability)> build_form;
  std::function<ComputeResult(const act::ModelEntry&, const CapabilityForm&)> compute;
  std::function<std::vector<FigureImage>(const act::ModelEntry&, std::string_view request)> figures;
  std::function<std::variant<Reading, NotRead>(std::string_view question)> read_question;
  std::function<unsigned()> processors;  // 0 when unknown
  bool verbose = false;
  std::string title;  // the application title
  // The fonts of an off-screen toolkit context, made when the formulas are
  // measured (after the computing).
  std::function<const math::TextMetrics&()> fonts;
  std::ostream* out = nullptr;
  std::ostream* err = nullptr;
};

// The engine's: every built-in model, the catalogue, the manifest, forms,
// computations and figures at scale 1 in the light theme. `fonts` and
// `title` are the caller's.
SelftestEnv engine_selftest_env();

}  // namespace qv::desk
