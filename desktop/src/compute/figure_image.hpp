#pragma once
// One figure of an answer, with its drawn image.
#include <memory>
#include <string>

#include "compute/raster_image.hpp"

namespace qv::desk {

struct FigureImage {
  std::string slug;
  std::string title;
  std::string caption;
  std::string svg;  // kept to draw the figure again for the other theme
  std::shared_ptr<const RasterImage> image;  // null when drawing failed
};

}  // namespace qv::desk
