#include "model/model_entry.hpp"

#include "model/manifest_document.hpp"

namespace qv::act {

namespace {

// The manifest belongs to the desktop, whose reader defines its format; the
// entry carries its merged text as compiled in.
const ModelEntry kEntries[] = {
    {"actuarial_science", model_accessor, manifest_document()},
};

}  // namespace

const ModelEntry& actuarial_science_entry() { return kEntries[0]; }

std::span<const ModelEntry> builtin_models() { return kEntries; }

}  // namespace qv::act
