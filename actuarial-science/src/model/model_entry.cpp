#include "model/model_entry.hpp"

namespace qv::act {

namespace {

// The manifest belongs to the desktop, whose reader defines its format; until
// the desktop's manifest exists the entry carries an empty object.
constexpr std::string_view kManifest = "{}";

constexpr ModelEntry kEntries[] = {
    {"actuarial_science", model_accessor, kManifest},
};

}  // namespace

const ModelEntry& actuarial_science_entry() { return kEntries[0]; }

std::span<const ModelEntry> builtin_models() { return kEntries; }

}  // namespace qv::act
