#pragma once
// A hash of everything a frame draws: vertices, indices, clip rectangles and
// textures. Two frames with the same fingerprint show the same.
#include <cstdint>

struct ImDrawData;

namespace qv::app {

std::uint64_t frame_fingerprint(const ImDrawData& draw);

}  // namespace qv::app
