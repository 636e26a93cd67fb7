#pragma once
// The registration of the built-in model, as the desktop lists it.
#include <span>
#include <string_view>

#include "model/model.hpp"

namespace qv::act {

struct ModelEntry {
  std::string_view id;             // "actuarial_science", the model data's "model"
  const Model& (*accessor)();      // model_accessor
  std::string_view manifest;       // the desktop's manifest document of the model
};

// The actuarial model's entry.
const ModelEntry& actuarial_science_entry();

// Every built-in model: this one entry.
std::span<const ModelEntry> builtin_models();

}  // namespace qv::act
