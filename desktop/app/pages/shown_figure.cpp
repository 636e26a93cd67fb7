/*
 * Frees the figure's OpenGL texture once, then leaves its name zero.
 */
#include "pages/shown_figure.hpp"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

namespace qv::app {

void FigureTexture::release() {
  if (name_ == 0) return;
  const GLuint name = name_;
  glDeleteTextures(1, &name);
  name_ = 0;
}

}  // namespace qv::app
