#pragma once
// Trimming of Unicode white space (the White_Space property) from UTF-8 text.
#include <string_view>

namespace qv::app {

std::string_view trim_white_space(std::string_view text);

}  // namespace qv::app
