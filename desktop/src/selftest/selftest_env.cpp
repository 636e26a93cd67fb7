/*
 * Fills a SelftestEnv with the engine's own calls: built-in models, catalogue, manifest, forms,
 * computations, figures, question reading, processor count and the standard streams; fonts, title
 * and verbose stay as the caller sets them.
 */
#include "selftest/selftest_env.hpp"

#include <iostream>
#include <thread>

#include "compute/build_figures.hpp"
#include "compute/compute_capability.hpp"
#include "compute/figure_rendering.hpp"

namespace qv::desk {

SelftestEnv engine_selftest_env() {
  SelftestEnv env;
  env.models = act::builtin_models();
  env.index = []() -> const std::vector<IndexModel>& { return load_index(); };
  // Manifest 0, the first model's, as the field expects.
  env.manifest = []() -> const Manifest& { return load_manifest(0); };
  env.build_form = [](std::string_view capability) { return build_form(capability); };
  env.compute = [](const act::ModelEntry& entry, const CapabilityForm& form) {
    return compute_capability(entry, form);
  };
  // The light theme at the figures' own size.
  env.figures = [](const act::ModelEntry& entry, std::string_view request) {
    return build_figures(entry.accessor, request, false, 1.0f,
                         [](std::string_view svg, bool dark, float scale) { return render_figure(svg, dark, scale); });
  };
  env.read_question = [](std::string_view question) { return qv::desk::read_question(question); };
  // hardware_concurrency may report 0, which selftest_threads turns into 2.
  env.processors = [] { return std::thread::hardware_concurrency(); };
  env.out = &std::cout;
  env.err = &std::cerr;
  return env;
}

}  // namespace qv::desk
