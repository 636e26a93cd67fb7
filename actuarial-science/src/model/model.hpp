#pragma once
// The loaded model: the Pack of the built-in model data with the native
// procedure entry. Built once, on first use, then read-only and shared by
// every thread.
#include <optional>
#include <string_view>

#include "pack/native.hpp"
#include "pack/pack.hpp"

namespace qv::act {

struct Model {
  // The loaded model data; its native entry is set to native_dispatch too,
  // so that the solver, which sees only the Pack, can run the procedures.
  Pack pack;
  std::optional<NativeFn> native_entry;  // always native_dispatch
};

// The Model, loaded by the first caller while any others wait; later calls
// only test that it is there.
const Model& model_accessor();

// Loads the Model if no caller has yet; for callers that need it ready but
// use nothing it returns.
void init_model();

// The Model of a model data document. A document the loader refuses, or
// one with an input type or a comparison the engine does not know, is a
// defect of the build: the program stops with "the bundled model data is
// valid: " and the fault's text, quoted.
Model build_model(std::string_view document);

}  // namespace qv::act
