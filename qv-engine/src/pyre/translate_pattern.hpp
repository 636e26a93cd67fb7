#pragma once
// Python's regular-expression syntax rewritten for the engine where the two
// differ: \Z, $, literal braces, {,n} and brackets inside classes.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace qv {

Result<std::string> translate_pattern(std::string_view pattern, std::int64_t flags);

}  // namespace qv
