/*
 * Two fixed palettes, each built once on first call from 0xRRGGBB values and returned by reference
 * for the rest of the run.
 */
#include "palette.hpp"

namespace qv::app {
namespace {

// Splits 0xRRGGBB into channels with full alpha, e.g. 0x102030 gives 16, 32, 48, 255.
constexpr Colour hex(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
          255};
}

}  // namespace

const Palette& dark_palette() {
  static const Palette p{hex(0x121117), hex(0x17161d), hex(0x1d1c25), hex(0x302e3b), hex(0xe8e6ef),
                         hex(0xa09dac), hex(0xff5c93), hex(0x3dd69b), hex(0xff8a7a), hex(0x14131a)};
  return p;
}

const Palette& light_palette() {
  static const Palette p{hex(0xf5f4f8), hex(0xeeecf3), hex(0xffffff), hex(0xe0dee8), hex(0x1d1b26),
                         hex(0x6b6878), hex(0xe0306f), hex(0x128a5e), hex(0xb43a2a), hex(0xfaf9fc)};
  return p;
}

}  // namespace qv::app
