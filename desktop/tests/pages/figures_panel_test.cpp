/*
 * Checks the figure column count, the shown image size, and how upload_figure_textures_with pairs
 * each figure with a texture from an injected loader, keeping the figures in order.
 */
#include "pages/figures_panel.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "pages/figure_textures.hpp"

namespace qv::app {
namespace {

// NaN and zero fall back to one column.
TEST(FigureColumns, TwoFrom900Points) {
  EXPECT_EQ(figure_columns(900.0f), 2);
  EXPECT_EQ(figure_columns(1000.0f), 2);
  EXPECT_EQ(figure_columns(899.9f), 1);
  EXPECT_EQ(figure_columns(0.0f), 1);
  EXPECT_EQ(figure_columns(std::numeric_limits<float>::quiet_NaN()), 1);
}

// Four fifths of 1040 × 680 pixels is 832 × 544, which fits a 1000 column. A 416 column caps the
// width, and the height follows the aspect ratio: 416 × 680 / 1040 = 272.
TEST(ShownImageSize, AtMostFourFifthsOfThePixelsAndTheColumn) {
  const ShownSize wide = shown_image_size(1000.0f, 1040.0f, 680.0f);
  EXPECT_FLOAT_EQ(wide.width, 832.0f);
  EXPECT_FLOAT_EQ(wide.height, 544.0f);
  const ShownSize narrow = shown_image_size(416.0f, 1040.0f, 680.0f);
  EXPECT_FLOAT_EQ(narrow.width, 416.0f);
  EXPECT_FLOAT_EQ(narrow.height, 272.0f);
}

qv::desk::FigureImage figure(const char* slug, bool drawn) {
  qv::desk::FigureImage f;
  f.slug = slug;
  f.title = std::string("title of ") + slug;
  if (drawn) {
    auto image = std::make_shared<qv::desk::RasterImage>();
    image->width = 2;
    image->height = 1;
    // Eight bytes for the 2 by 1 image.
    image->pixels.assign(8, 0xff);
    f.image = image;
  }
  return f;
}

// The textures here are stand-ins: names the test hands out. Freeing them
// without a current GL context does nothing.
TEST(UploadFigureTextures, FiguresWithoutImageGetNoTextureAndKeepTheirPlace) {
  std::vector<qv::desk::FigureImage> figures;
  figures.push_back(figure("a", true));
  figures.push_back(figure("b", false));
  figures.push_back(figure("c", true));
  const qv::desk::RasterImage* first_image = figures[0].image.get();
  std::vector<const qv::desk::RasterImage*> loaded;
  unsigned next = 0;
  // The loader runs once per figure with an image, in order, handing out names 1 and 2. "b" keeps
  // its place and title but gets no texture.
  std::vector<ShownFigure> shown = upload_figure_textures_with(std::move(figures), [&](const qv::desk::RasterImage& i) {
    loaded.push_back(&i);
    return FigureTexture(++next);
  });
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].figure.slug, "a");
  EXPECT_EQ(shown[0].texture.gl_name(), 1u);
  EXPECT_EQ(shown[1].figure.slug, "b");
  EXPECT_FALSE(shown[1].texture.present());
  EXPECT_EQ(shown[1].figure.title, "title of b");
  EXPECT_EQ(shown[2].texture.gl_name(), 2u);
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_EQ(loaded[0], first_image);  // the pixels are not copied on the way
  EXPECT_EQ(shown[0].figure.image.get(), first_image);
}

// With no figures the loader is never called.
TEST(UploadFigureTextures, NoFiguresLoadNothing) {
  int loads = 0;
  const auto shown = upload_figure_textures_with({}, [&](const qv::desk::RasterImage&) {
    ++loads;
    return FigureTexture();
  });
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(loads, 0);
}

}  // namespace
}  // namespace qv::app
