#pragma once
// The window icon, a 256 x 256 RGBA PNG built into the program.
#include <string_view>

namespace qv::app {

std::string_view window_icon_png();

}  // namespace qv::app
