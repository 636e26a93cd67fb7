/*
 * Turns a figure's SVG text into a straight-alpha RGBA image. render_figure sanitises the geometry
 * numbers, lightens the greys for the dark theme, makes the program's fonts current, and parses
 * the text with librsvg. It then sizes a Cairo ARGB32 surface from the document size times the
 * scale, draws into it, and copies the premultiplied pixels out as straight RGBA. Each call
 * creates and releases its own handle and surface.
 */
#include "compute/figure_rendering.hpp"

#include "compute/svg_sanitize.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "compute/svg_fonts.hpp"

namespace qv::desk {

namespace {

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // Searching resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

struct DocumentSize {
  double width = 0;
  double height = 0;
};

// The document's width and height in user units: its width and height
// attributes, or its viewBox when they are relative or absent.
DocumentSize document_size(RsvgHandle* handle) {
  DocumentSize size;
  if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &size.width, &size.height)) return size;
  gboolean has_width = FALSE, has_height = FALSE, has_viewbox = FALSE;
  RsvgLength width{}, height{};
  RsvgRectangle viewbox{};
  rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &width, &has_height, &height, &has_viewbox, &viewbox);
  if (has_viewbox) return {viewbox.width, viewbox.height};
  // With neither pixel sizes nor a viewBox, the document counts as 100 by 100 user units.
  return {100.0, 100.0};
}

struct HandleDeleter {
  void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Parses the text and builds its tree; nothing when either step fails.
Handle build_tree(const std::string& svg) {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  // A failed parse leaves handle null, so the caller gets an empty Handle; the error is freed, not
  // reported.
  if (error) g_error_free(error);
  return Handle(handle);
}

void draw_tree(RsvgHandle* handle, cairo_surface_t* surface, DocumentSize size, float scale) {
  // A scale that is not a positive finite number leaves the canvas empty.
  if (!(scale > 0.0f) || !std::isfinite(scale)) return;
  cairo_t* cr = cairo_create(surface);
  // Scaling the context maps one user unit to `scale` pixels, so the viewport below stays in user
  // units: at scale 2, a 520 by 340 document fills a 1040 by 680 surface.
  cairo_scale(cr, scale, scale);
  const RsvgRectangle viewport{0.0, 0.0, size.width, size.height};
  GError* error = nullptr;
  // A drawing error leaves what was drawn so far; the image still stands.
  rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (error) g_error_free(error);
  cairo_destroy(cr);
}

RasterImage straight_pixels(cairo_surface_t* surface, std::uint32_t width, std::uint32_t height) {
  // Flushing makes Cairo finish pending drawing before its buffer is read directly. Rows are
  // stepped by the stride, which may be larger than width * 4.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  RasterImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(std::size_t{width} * height * 4);
  std::uint8_t* out = image.pixels.data();
  for (std::uint32_t y = 0; y < height; ++y) {
    const unsigned char* row = data + std::size_t(y) * stride;
    for (std::uint32_t x = 0; x < width; ++x) {
      // ARGB32 is one native-endian 32-bit word per pixel.
      std::uint32_t word;
      std::memcpy(&word, row + std::size_t{x} * 4, 4);
      // Alpha sits in the top byte, then red, green and blue, all premultiplied; each pixel is
      // converted before being written out as R, G, B, A.
      const Rgba p = straight_alpha(std::uint8_t(word >> 16), std::uint8_t(word >> 8), std::uint8_t(word),
                                    std::uint8_t(word >> 24));
      *out++ = p.r;
      *out++ = p.g;
      *out++ = p.b;
      *out++ = p.a;
    }
  }
  return image;
}

}  // namespace

std::string dark_theme_greys(std::string svg) {
  replace_all(svg, "#85828f", "#b4b1bf");
  replace_all(svg, "#7f7c8a", "#b9b6c4");
  replace_all(svg, "#8a8794", "#a19eac");
  return svg;
}

std::uint32_t image_side(double user_units, float scale) {
  const float side = std::ceil(static_cast<float>(user_units) * scale);
  std::uint32_t pixels = 0;
  // NaN and non-positive sides end as 0 and are later raised to 1. Sides at or past 2^32 are set
  // to the maximum before the cast, because converting an out-of-range float to an integer is
  // undefined. Example: 300.2 units at scale 1.5 give 450.3, so 451 pixels; 10000 units at scale 1
  // give 4096.
  if (std::isnan(side) || side <= 0.0f)
    pixels = 0;
  else if (side >= 4294967296.0f)
    pixels = std::numeric_limits<std::uint32_t>::max();
  else
    pixels = static_cast<std::uint32_t>(side);
  if (pixels > kMaxImageSide) pixels = kMaxImageSide;
  return pixels == 0 ? 1 : pixels;
}

Rgba straight_alpha(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (a == 255) return {r, g, b, a};
  if (a == 0) return {0, 0, 0, 0};
  // Dividing by alpha's share undoes premultiplication, and the added 0.5 rounds when truncating:
  // red 64 at alpha 128 gives 64 / 0.502 + 0.5 = 128. A colour larger than its alpha would pass
  // 255 and is cut to 255.
  const double share = a / 255.0;
  auto channel = [share](std::uint8_t c) {
    const double v = c / share + 0.5;
    return static_cast<std::uint8_t>(v > 255.0 ? 255.0 : v);
  };
  return {channel(r), channel(g), channel(b), a};
}

std::optional<RasterImage> render_figure(std::string_view svg_text, bool dark, float scale) {
  if (svg_text.empty()) return std::nullopt;
  // Sanitising comes before the grey swap and the parse, so the renderer only sees clamped or
  // clipped geometry.
  std::string svg = sanitize_svg(svg_text);
  if (dark) svg = dark_theme_greys(std::move(svg));
  // The font set-up is made current before the tree is drawn, so text is laid out with the
  // program's own faces.
  ensure_svg_fonts();
  Handle handle = build_tree(svg);
  if (!handle) return std::nullopt;
  const DocumentSize size = document_size(handle.get());
  const std::uint32_t width = image_side(size.width, scale);
  const std::uint32_t height = image_side(size.height, scale);
  // image_side holds both sides to 1..4096, so the int casts fit. The surface is destroyed only
  // after its pixels are copied.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(width), int(height));
  draw_tree(handle.get(), surface, size, scale);
  RasterImage image = straight_pixels(surface, width, height);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace qv::desk
