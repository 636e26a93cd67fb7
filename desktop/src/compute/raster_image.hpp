#pragma once
// A drawn figure: straight-alpha RGBA pixels, rows top to bottom.
#include <cstdint>
#include <vector>

namespace qv::desk {

struct RasterImage {
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

}  // namespace qv::desk
