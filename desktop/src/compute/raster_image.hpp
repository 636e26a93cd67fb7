#pragma once
// A drawn figure: straight-alpha RGBA rows, top to bottom.
#include <cstdint>
#include <vector>

namespace qv::desktop {

struct RasterImage {
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A
  std::uint32_t width = 0;            // 1..4096
  std::uint32_t height = 0;           // 1..4096
};

}  // namespace qv::desktop
