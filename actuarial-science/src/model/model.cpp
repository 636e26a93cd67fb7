#include "model/model.hpp"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "model/model_data.hpp"
#include "model/unknown_names.hpp"
#include "pack/load_pack.hpp"
#include "dispatch/native_dispatch.hpp"
#include "py/distance.hpp"

namespace qv::act {

namespace {

[[noreturn]] void stop_on_invalid_data(const std::string& error) {
  const std::string message = "the bundled model data is valid: " + debug_quoted(error) + "\n";
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

Model build_model(std::string_view document) {
  PackLoad loaded = load_pack(document);
  if (const std::string* error = std::get_if<std::string>(&loaded)) stop_on_invalid_data(*error);
  if (const std::optional<std::string> fault = unknown_type_or_comparison(std::get<Pack>(loaded)))
    stop_on_invalid_data(*fault);
  Model model{std::move(std::get<Pack>(loaded)), native_dispatch};
  model.pack.native = native_dispatch;
  return model;
}

const Model& model_accessor() {
  // A function-local static is initialised exactly once, by the first caller,
  // while concurrent callers wait; afterwards reaching it costs one load and
  // test, without a lock. The model is never destroyed: detached workers may
  // still be solving while the process exits.
  static const Model* const model = new Model(build_model(model_data_document()));
  return *model;
}

void init_model() { (void)model_accessor(); }

}  // namespace qv::act
