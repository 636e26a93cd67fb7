/*
 * Turns the computed figure images into window textures, each paired with its figure.
 * upload_figure_textures_with walks the figures in order and calls the loader only for an image
 * with a positive width and height. upload_figure_textures supplies load_gl_texture as that
 * loader.
 */
#include "pages/figure_textures.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include "pages/pages.hpp"

namespace qv::app {

std::vector<ShownFigure> upload_figure_textures_with(std::vector<qv::desk::FigureImage> figures,
                                                     const TextureLoader& load) {
  std::vector<ShownFigure> shown;
  shown.reserve(figures.size());
  for (qv::desk::FigureImage& figure : figures) {
    FigureTexture texture;
    // A missing image or a zero dimension leaves a default FigureTexture, which the figures panel
    // shows as a drawing that failed.
    if (figure.image && figure.image->width > 0 && figure.image->height > 0) texture = load(*figure.image);
    shown.push_back(ShownFigure{std::move(figure), std::move(texture)});
  }
  return shown;
}

// The pixels are straight alpha, which is what the window's blending
// (source alpha, one minus source alpha) expects.
FigureTexture load_gl_texture(const qv::desk::RasterImage& image) {
  // Rejects a buffer shorter than width*height*4 bytes; for example, 100x50 needs 20000 bytes.
  if (image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4) return FigureTexture();
  GLint bound = 0;
  // The current binding is saved and restored after the upload, so the caller's bound texture is
  // left as it was.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint name = 0;
  glGenTextures(1, &name);
  // A name of 0 means no texture was made, so an empty texture is returned.
  if (name == 0) return FigureTexture();
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Alignment 1 and row length 0 declare tightly packed rows of width*4 bytes, whatever earlier
  // unpack settings were.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(image.width), static_cast<GLsizei>(image.height), 0,
               GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return FigureTexture(name);
}

std::vector<ShownFigure> upload_figure_textures(std::vector<qv::desk::FigureImage> figures) {
  return upload_figure_textures_with(std::move(figures), load_gl_texture);
}

}  // namespace qv::app
