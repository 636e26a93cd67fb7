#pragma once
// Turning the drawn figures of an answer into textures of the window.
#include <functional>
#include <string>
#include <vector>

#include "compute/figure_image.hpp"
#include "pages/shown_figure.hpp"

namespace qv::app {

// Makes one texture from straight-alpha RGBA pixels.
using TextureLoader = std::function<FigureTexture(const qv::desk::RasterImage&)>;

// The figures in order, each with a texture made by `load` when it has an
// image and none when its drawing failed.
std::vector<ShownFigure> upload_figure_textures_with(std::vector<qv::desk::FigureImage> figures,
                                                     const TextureLoader& load);

// An OpenGL texture of the image: linear filtering both ways, edges
// clamped, no mipmaps. The window's thread only, with its GL context current.
FigureTexture load_gl_texture(const qv::desk::RasterImage& image);

}  // namespace qv::app
