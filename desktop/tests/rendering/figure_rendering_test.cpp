/*
 * Tests render_figure, which turns SVG text into an RGBA raster at a given scale or into nothing.
 * The file also tests the helpers beside it: image_side for each side's pixel count,
 * dark_theme_greys for the dark theme's colour swaps, and straight_alpha for undoing
 * premultiplication. Other tests check which face each font family gets and that worker threads
 * draw the same image. Rasters are read back through pixel_at.
 */
#include "compute/figure_rendering.hpp"

#include <gtest/gtest.h>
#include <pthread.h>

#include <string>
#include <vector>

namespace qv::desk {
namespace {

// Wraps a body in an svg root that carries the given size attributes. Every test document is built
// this way.
std::string svg_of(std::string_view size, std::string_view body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + std::string(size) + ">" + std::string(body) + "</svg>";
}

const std::string kFigureSize = "width=\"520\" height=\"340\" viewBox=\"0 0 520 340\"";

// Rows are stored one after another, four bytes per pixel, so pixel (x, y) starts at (y * width +
// x) * 4. y is widened to size_t first so the product is not computed in 32 bits.
Rgba pixel_at(const RasterImage& image, std::uint32_t x, std::uint32_t y) {
  const std::size_t at = (std::size_t{y} * image.width + x) * 4;
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

TEST(FigureRendering, ImageSizeFollowsTheScale) {
  const std::string svg = svg_of(kFigureSize, "<rect x=\"0\" y=\"0\" width=\"520\" height=\"340\" fill=\"#fff\"/>");
  struct Case {
    float scale;
    std::uint32_t width, height;
  };
  // At scale 2 each side doubles, so 520 by 340 becomes 1040 by 680. A white bottom-right pixel
  // shows that the drawing fills the larger image.
  for (const Case c : {Case{2.0f, 1040, 680}, Case{1.0f, 520, 340}}) {
    const auto image = render_figure(svg, false, c.scale);
    ASSERT_TRUE(image) << c.scale;
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    EXPECT_EQ(image->pixels.size(), std::size_t{c.width} * c.height * 4);
    EXPECT_EQ(pixel_at(*image, c.width - 1, c.height - 1), (Rgba{255, 255, 255, 255}));
  }
}

// A side is the document size times the scale, held between 1 and 4096. For example, 520 at 2
// gives 1040, while 5000.5 at 1 and 1e300 are held to 4096. Zero, negative, fractional or NaN
// results give 1.
TEST(FigureRendering, SidesAreHeldToOneThroughTheCap) {
  EXPECT_EQ(image_side(0.3, 1.0f), 1u);
  EXPECT_EQ(image_side(5000.5, 1.0f), 4096u);
  EXPECT_EQ(image_side(0.0, 2.0f), 1u);
  EXPECT_EQ(image_side(-5.0, 2.0f), 1u);
  EXPECT_EQ(image_side(1e300, 2.0f), 4096u);
  EXPECT_EQ(image_side(520.0, 2.0f), 1040u);
  EXPECT_EQ(image_side(340.0, std::numeric_limits<float>::quiet_NaN()), 1u);
}

TEST(FigureRendering, TinyAndHugeDocumentsKeepTheCap) {
  const auto tiny = render_figure(svg_of("width=\"0.3\" height=\"0.3\"", "<rect width=\"1\" height=\"1\"/>"), false, 1.0f);
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->width, 1u);
  EXPECT_EQ(tiny->height, 1u);

  // Even an empty document of size zero gives a 1 by 1 image rather than none.
  const auto zero = render_figure(svg_of("width=\"0\" height=\"0\"", ""), false, 2.0f);
  ASSERT_TRUE(zero);
  EXPECT_EQ(zero->width, 1u);
  EXPECT_EQ(zero->height, 1u);

  // The left part of a too-wide drawing is kept, not shrunk to fit.
  const auto wide = render_figure(
      svg_of("width=\"5000.5\" height=\"10\"",
             "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
             "<rect x=\"10\" y=\"0\" width=\"4990.5\" height=\"10\" fill=\"#0000ff\"/>"),
      false, 1.0f);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->width, 4096u);
  EXPECT_EQ(wide->height, 10u);
  // Pixel 2 falls in the red rectangle and pixel 4095 in the blue one. This shows the image is the
  // drawing's left 4096 points at full scale.
  EXPECT_EQ(pixel_at(*wide, 2, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(pixel_at(*wide, 4095, 5), (Rgba{0, 0, 255, 255}));
}

TEST(FigureRendering, DarkThemeLightensTheThreeGreysAsText) {
  // Only these three lowercase six-digit texts are replaced, wherever they stand, even in an
  // attribute that is not a colour. An uppercase spelling is left alone.
  EXPECT_EQ(dark_theme_greys("stroke=\"#85828f\" fill=\"#7f7c8a\" x=\"#8a8794\""),
            "stroke=\"#b4b1bf\" fill=\"#b9b6c4\" x=\"#a19eac\"");
  EXPECT_EQ(dark_theme_greys("#85828F"), "#85828F");
  // In an eight-digit form, the last two digits stay after the replaced six.
  EXPECT_EQ(dark_theme_greys(".qvp-g{stroke:#8a879455}"), ".qvp-g{stroke:#a19eac55}");

  const std::string svg = svg_of(kFigureSize,
                                 "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#85828f\"/>"
                                 "<rect x=\"10\" y=\"0\" width=\"10\" height=\"10\" fill=\"#85828F\"/>");
  const auto dark = render_figure(svg, true, 1.0f);
  const auto light = render_figure(svg, false, 1.0f);
  ASSERT_TRUE(dark && light);
  // In the dark theme the lowercase spelling is drawn replaced and the uppercase one unchanged.
  // The light theme keeps the original.
  EXPECT_EQ(pixel_at(*dark, 5, 5), (Rgba{0xb4, 0xb1, 0xbf, 255}));
  EXPECT_EQ(pixel_at(*dark, 15, 5), (Rgba{0x85, 0x82, 0x8f, 255}));
  EXPECT_EQ(pixel_at(*light, 5, 5), (Rgba{0x85, 0x82, 0x8f, 255}));
}

TEST(FigureRendering, EightDigitGreyKeepsItsTransparencyInTheDark) {
  const auto image =
      render_figure(svg_of(kFigureSize, "<rect width=\"20\" height=\"20\" fill=\"#8a879455\"/>"), true, 1.0f);
  ASSERT_TRUE(image);
  const Rgba p = pixel_at(*image, 10, 10);
  EXPECT_EQ(p.a, 0x55);
  // An alpha of 0x55 keeps colours to within 2 through premultiplication.
  EXPECT_NEAR(p.r, 0xa1, 2);
  EXPECT_NEAR(p.g, 0x9e, 2);
  EXPECT_NEAR(p.b, 0xac, 2);
}

// An empty text, an unclosed group, non-XML text and mismatched tags each make render_figure
// return nothing.
TEST(FigureRendering, UndrawableTextsGiveNoImage) {
  const std::vector<std::string> bad = {
      "",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><g>",
      "not xml at all",
      "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect></svg>",
  };
  for (const std::string& text : bad) EXPECT_FALSE(render_figure(text, false, 1.0f)) << text;
}

TEST(FigureRendering, DeeplyNestedDocumentDoesNotCrash) {
  std::string body;
  for (int i = 0; i < 10000; ++i) body += "<g>";
  body += "<rect width=\"5\" height=\"5\"/>";
  for (int i = 0; i < 10000; ++i) body += "</g>";
  const auto image = render_figure(svg_of(kFigureSize, body), false, 1.0f);
  // The only failure here is a crash. Refusing the nesting and returning nothing passes; if an
  // image is drawn, it keeps the document's width.
  if (image) {
    EXPECT_EQ(image->width, 520u);
  }
}

// Each channel is divided by alpha/255 and rounded. At alpha 128, 128 gives 255, 64 gives 128 and
// 1 gives 2. Alpha 0 gives all zeros, and alpha 255 leaves the channels as they are.
TEST(FigureRendering, PremultipliedPixelsBecomeStraight) {
  EXPECT_EQ(straight_alpha(128, 0, 0, 128), (Rgba{255, 0, 0, 128}));
  EXPECT_EQ(straight_alpha(10, 20, 30, 255), (Rgba{10, 20, 30, 255}));
  EXPECT_EQ(straight_alpha(10, 20, 30, 0), (Rgba{0, 0, 0, 0}));
  EXPECT_EQ(straight_alpha(64, 32, 1, 128), (Rgba{128, 64, 2, 128}));
}

// Text drawn under one family, as pixels, to compare faces.
std::vector<std::uint8_t> text_pixels(std::string_view family_attribute) {
  const std::string body = "<text x=\"10\" y=\"60\" font-size=\"40\" " + std::string(family_attribute) +
                           ">Wide iiii 0123 qy</text>";
  const auto image = render_figure(svg_of("width=\"520\" height=\"100\"", body), false, 1.0f);
  return image ? image->pixels : std::vector<std::uint8_t>{};
}

// Faces are compared by identical pixels. Every family named here draws exactly as either DejaVu
// Sans or DejaVu Sans Mono, and no family at all draws as the sans face.
TEST(FigureRendering, FamiliesResolveToTheProgramsFaces) {
  const auto sans = text_pixels("font-family=\"DejaVu Sans\"");
  const auto mono = text_pixels("font-family=\"DejaVu Sans Mono\"");
  ASSERT_FALSE(sans.empty());
  ASSERT_NE(sans, mono);
  EXPECT_EQ(text_pixels(""), sans);
  EXPECT_EQ(text_pixels("font-family=\"sans-serif\""), sans);
  EXPECT_EQ(text_pixels("font-family=\"serif\""), sans);
  EXPECT_EQ(text_pixels("font-family=\"system-ui\""), sans);
  EXPECT_EQ(text_pixels("font-family=\"monospace\""), mono);
  EXPECT_EQ(text_pixels("font-family=\"ui-monospace\""), mono);
  // The system's own serif face is never loaded.
  EXPECT_EQ(text_pixels("font-family=\"DejaVu Serif\""), sans);
  // A bold weight must change the pixels of the sans face.
  const auto bold = text_pixels("font-family=\"DejaVu Sans\" font-weight=\"bold\"");
  EXPECT_NE(bold, sans);
}

// A pthread entry point. It writes into the vector passed as its argument, one per thread, so the
// threads share no output.
void* render_on_worker(void* out) {
  auto* pixels = static_cast<std::vector<std::uint8_t>*>(out);
  *pixels = text_pixels("font-family=\"monospace\"");
  return nullptr;
}

TEST(FigureRendering, WorkerThreadsDrawTheSameImage) {
  const auto expected = text_pixels("font-family=\"monospace\"");
  std::vector<std::vector<std::uint8_t>> results(4);
  std::vector<pthread_t> threads(results.size());
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // Each worker gets a 64 MiB stack, set through the attributes passed to pthread_create.
  pthread_attr_setstacksize(&attr, 64u << 20);
  for (std::size_t i = 0; i < threads.size(); ++i)
    ASSERT_EQ(pthread_create(&threads[i], &attr, render_on_worker, &results[i]), 0);
  // All threads are joined before any result is read. Each must equal the image drawn on the
  // test's own thread.
  for (pthread_t t : threads) pthread_join(t, nullptr);
  pthread_attr_destroy(&attr);
  for (const auto& r : results) EXPECT_EQ(r, expected);
}

}  // namespace
}  // namespace qv::desk
