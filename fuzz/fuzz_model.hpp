#pragma once
// The built-in model for the fuzz targets of the engine's entries, loaded
// once before the first input (LLVMFuzzerInitialize) so that its one-time
// cost is not charged to an input.
#include "model/model.hpp"

namespace qv::fuzz {

inline const Pack& model() { return act::model_accessor().pack; }

}  // namespace qv::fuzz
