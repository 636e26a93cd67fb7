#pragma once
// A figure of the open answer as the window shows it: the figure with its
// drawn image and the texture made from that image.
#include <imgui.h>

#include <cstdint>
#include <utility>

#include "compute/figure_image.hpp"

namespace qv::app {

// An OpenGL texture name owned by one shown figure; dropping the figure
// frees the texture. Zero means no texture (a figure that could not be drawn,
// or a figure made without a window).
class FigureTexture {
 public:
  FigureTexture() = default;
  explicit FigureTexture(unsigned gl_name) : name_(gl_name) {}
  FigureTexture(FigureTexture&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  FigureTexture& operator=(FigureTexture&& other) noexcept {
    if (this != &other) {
      release();
      name_ = std::exchange(other.name_, 0);
    }
    return *this;
  }
  FigureTexture(const FigureTexture&) = delete;
  FigureTexture& operator=(const FigureTexture&) = delete;
  ~FigureTexture() { release(); }

  unsigned gl_name() const { return name_; }
  bool present() const { return name_ != 0; }
  ImTextureID id() const { return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(name_)); }

 private:
  void release();  // glDeleteTextures on the window thread (shown_figure.cpp)
  unsigned name_ = 0;
};

struct ShownFigure {
  qv::desk::FigureImage figure;
  FigureTexture texture;  // absent when the figure has no image
};

}  // namespace qv::app
