#pragma once
// Draws a figure's SVG text into an image, without a display and on any
// thread. The fonts come from inside the program.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "compute/raster_image.hpp"

namespace qv::desk {

inline constexpr std::uint32_t kMaxImageSide = 4096;

// None when the text is empty or is not an SVG the renderer can build.
std::optional<RasterImage> render_figure(std::string_view svg, bool dark, float scale);

// The three figure greys lightened for the dark theme: plain, case-sensitive
// text replacement, so an eight-digit colour keeps its transparency.
std::string dark_theme_greys(std::string svg);

// Pixels along one side for a document side in user units: the ceiling of
// the f32 product, held to 1..kMaxImageSide.
std::uint32_t image_side(double user_units, float scale);

// One premultiplied pixel made straight: colour / (alpha / 255) + 0.5, cut
// to 0..255; a transparent pixel becomes all zero.
struct Rgba {
  std::uint8_t r, g, b, a;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};
Rgba straight_alpha(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);

}  // namespace qv::desk
