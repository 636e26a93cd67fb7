#pragma once
// The model's manifest, compiled into the program: the desktop's
// data/manifest.json with every topic's capability records
// (data/manifest/<topic>.json), completed from the model data, merged in at
// build time.
#include <string_view>

namespace qv::act {

std::string_view manifest_document();

}  // namespace qv::act
